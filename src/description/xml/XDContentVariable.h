// Common base of the heading elements: a variable whose value is the
// element's text content.
//
// Contract: created only through its subclasses; read only after the parse.
#pragma once

#include "description/xml/XDAbstractVariable.h"

#include <string>

class XDContentVariable : public XDAbstractVariable {
public:
    explicit XDContentVariable(const std::string& tagName);
    ~XDContentVariable() override;

    // The text content; "" when there was none.
    virtual std::string getTextVar();
    // Whether the element had text content.
    virtual bool isTextVarSetUp();

private:
    std::string m_text;
    bool m_textSet;
};
