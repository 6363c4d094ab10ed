// Tag class of "variable": a string variable; value in "varstringwert",
// bool attribute "substitute" (false by default, not consulted by the
// variable interpreter).
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDAbstractVariable.h"

#include <string>

class XDVariable : public XDAbstractVariable {
public:
    explicit XDVariable(const std::string& tagName);
    ~XDVariable() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    std::string getVarstringwert() const { return m_varstringwert; }
    bool isVarstringwertSet() const { return m_varstringwertSet; }
    bool isSubstitute() const { return m_substitute; }

private:
    std::string m_varstringwert;
    bool m_varstringwertSet;
    bool m_substitute;
};
