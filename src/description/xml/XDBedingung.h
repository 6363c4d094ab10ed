// Tag class of "bedingung": names the condition class to evaluate (string
// attribute "auswerten"); all its attributes stay in its attribute map.
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDBedingung : public XDBase {
public:
    explicit XDBedingung(const std::string& tagName);
    ~XDBedingung() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    std::string getAuswerten() const { return m_auswerten; }
    bool isAuswertenSet() const { return m_auswertenSet; }

private:
    std::string m_auswerten;
    bool m_auswertenSet;
};
