// Mix-in of formattable elements: the format reference "vorlageRef", bound on
// the owning element (so it is also in the owner's attribute map).
//
// Contract: constructed by the owning tag class after its XDBase part, with
// the owner's address. Readers reach it by a cross-cast from the element.
#pragma once

#include "util/BaseObject.h"

#include <string>

class XMLConfigObject;

class XDFormatable : public BaseObject {
public:
    explicit XDFormatable(XMLConfigObject* owner);
    ~XDFormatable() override;

    // The format reference; "" when absent.
    virtual std::string getFormat() const;
    virtual bool isFormatSet() const;

private:
    XDFormatable(const XDFormatable&) = delete;
    XDFormatable& operator=(const XDFormatable&) = delete;

    std::string m_format;
    bool m_formatSet;
};
