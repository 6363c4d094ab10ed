// Tag class of "beobachter": names an attendant class (string attribute
// "klasse").
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDBeobachter : public XDBase {
public:
    explicit XDBeobachter(const std::string& tagName);
    ~XDBeobachter() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // The "klasse" value; "" when absent.
    virtual std::string getClassName();
    virtual bool isClassNameSet();

private:
    std::string m_className;
    bool m_classNameSet;
};
