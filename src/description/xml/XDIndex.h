// Tag class of "index": a numbered variable block (int attribute "wert",
// -1 and unset by default).
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDIndex : public XDBase {
public:
    explicit XDIndex(const std::string& tagName);
    ~XDIndex() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    int getWert() const { return m_wert; }
    bool isWertSet() const { return m_wertSet; }

private:
    int m_wert;
    bool m_wertSet;
};
