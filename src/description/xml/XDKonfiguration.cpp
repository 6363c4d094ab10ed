#include "description/xml/XDKonfiguration.h"

#include "description/xml/XDTagNames.h"

XDKonfiguration::XDKonfiguration(const std::string& tagName)
    : XDBase(tagName), m_outputTypeSet(false), m_clientsSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_typ, PARAMETER_TYPE_STRING, &m_outputType, &m_outputTypeSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_klienten, PARAMETER_TYPE_STRING, &m_clients, &m_clientsSet);
}

XDKonfiguration::~XDKonfiguration() {}

XMLConfigObject* XDKonfiguration::allocate(std::string& tagName, void*) { return new XDKonfiguration(tagName); }

std::string XDKonfiguration::getOutputType() { return m_outputType; }

bool XDKonfiguration::isOutputTypeSetup() { return m_outputTypeSet; }

std::string XDKonfiguration::getClients() { return m_clients; }

bool XDKonfiguration::isClientsSetup() { return m_clientsSet; }
