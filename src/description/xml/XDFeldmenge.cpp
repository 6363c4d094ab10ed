/*
 * Binds the id list as plain text and splits it only when getIds first asks for it.
 */
#include "description/xml/XDFeldmenge.h"

#include "description/xml/XDTagNames.h"
#include "util/PrintUtil.h"

XDFeldmenge::XDFeldmenge(const std::string& tagName) : XDFeld(tagName), m_idsSet(false), m_idListBuilt(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_ids, PARAMETER_TYPE_STRING, &m_ids, &m_idsSet);
}

XDFeldmenge::~XDFeldmenge() {}

XMLConfigObject* XDFeldmenge::allocate(std::string& tagName, void*) { return new XDFeldmenge(tagName); }

std::vector<std::string> XDFeldmenge::getIds() {
    // A flag of its own marks the split as done, because an empty list is also a valid result.
    if (!m_idListBuilt) {
        PrintUtil_splitString(m_ids, ",", m_idList);
        m_idListBuilt = true;
    }
    return m_idList;
}
