// Common base of the variable elements: the variable's name (string
// attribute "varname").
//
// Contract: created only through its subclasses; read only after the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDAbstractVariable : public XDBase {
public:
    explicit XDAbstractVariable(const std::string& tagName);
    ~XDAbstractVariable() override;

    std::string getVarname() const { return m_varname; }
    bool isVarnameSet() const { return m_varnameSet; }

private:
    std::string m_varname;
    bool m_varnameSet;
};
