// Tag class of "textvariable": a string variable whose value is the
// element's text content.
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDAbstractVariable.h"

#include <string>

class XDTextvariable : public XDAbstractVariable {
public:
    explicit XDTextvariable(const std::string& tagName);
    ~XDTextvariable() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // The text content; "" when there was none.
    virtual std::string getTextVar();
    // Whether the element had text content.
    virtual bool isTextVarSetUp();

private:
    std::string m_text;
    bool m_textSet;
};
