// Entity resolver of XMLConfig: refuses every external entity and DTD.
//
// Contract: resolveEntity never returns; it throws IncorrectXMLException
// "Externe Entitaet wird nicht geladen: <system id>", which ends the parse.
#pragma once

#include <xercesc/sax/EntityResolver.hpp>

class XMLConfigEntityResolver : public xercesc::EntityResolver {
public:
    XMLConfigEntityResolver();
    ~XMLConfigEntityResolver() override;
    xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;
};
