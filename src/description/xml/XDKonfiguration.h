// Tag class of "konfiguration": one component configuration, for an output
// type (string attribute "typ") and a client kind ("klienten").
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDKonfiguration : public XDBase {
public:
    explicit XDKonfiguration(const std::string& tagName);
    ~XDKonfiguration() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // The "typ" value; "" when absent.
    virtual std::string getOutputType();
    virtual bool isOutputTypeSetup();
    // The "klienten" value as written; "" when absent.
    virtual std::string getClients();
    virtual bool isClientsSetup();

private:
    std::string m_outputType;
    bool m_outputTypeSet;
    std::string m_clients;
    bool m_clientsSet;
};
