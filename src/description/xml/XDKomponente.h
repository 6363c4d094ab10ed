// Tag class of "komponente": one component of a configuration, created by
// class name (string attribute "klassenname"); its "variable" children and
// its attributes are the component's parameters.
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDKomponente : public XDBase {
public:
    explicit XDKomponente(const std::string& tagName);
    ~XDKomponente() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // The "klassenname" value; "" when absent.
    virtual std::string getClassname();
    virtual bool isClassnameSetup();

private:
    std::string m_classname;
    bool m_classnameSet;
};
