// Tag class of "ueberschrift" and "text": a heading whose text content is
// printed; it defines a variable only when it carries a "varname".
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDContentVariable.h"
#include "description/xml/XDFormatable.h"

#include <string>

class XDUeberschrift : public XDContentVariable, public XDFormatable {
public:
    explicit XDUeberschrift(const std::string& tagName);
    ~XDUeberschrift() override;

    using XDContentVariable::dump;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // True when the varname is not empty (the text alone defines no variable).
    bool isTextVarSetUp() override;
};
