/*
 * Stops a parse at an external entity by logging the refused system id and then throwing, so no
 * InputSource is handed back.
 */
#include "util/XMLConfigEntityResolver.h"

#include "util/IncorrectXMLException.h"
#include "util/PrintLog.h"
#include "util/PrintXMLUtil.h"

XMLConfigEntityResolver::XMLConfigEntityResolver() {}

XMLConfigEntityResolver::~XMLConfigEntityResolver() {}

xercesc::InputSource* XMLConfigEntityResolver::resolveEntity(const XMLCh* const /*publicId*/,
                                                            const XMLCh* const systemId) {
    // Built once, so that the log line and the exception carry the same text.
    const std::string reason = vemo::util::getFormattedString(
        1024, "Externe Entitaet wird nicht geladen: %s", PrintXMLUtil::XercesCHToInternalString(systemId).c_str());
    VEMOPRINT_LOGTEXT_ERROR(reason);
    throw IncorrectXMLException(reason, __FILE__, __LINE__);
}
