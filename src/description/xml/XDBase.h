// Base of the page-description tag classes: an XMLConfigObject that binds
// the optional string attribute "name".
//
// Contract: created by the parser through a tag's allocate function and held
// by boost::shared_ptr from then on (never by BaseIntrusivePtr). Read only
// after the parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

class XDBase : public XMLConfigObject {
public:
    explicit XDBase(const std::string& tagName);
    ~XDBase() override;

    std::string getName() const { return m_name; }
    bool isNameSet() const { return m_nameSet; }

private:
    std::string m_name;
    bool m_nameSet;
};
