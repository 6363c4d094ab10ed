/*
 * Binds the section's type and returns it as plain text, without checking it against allowed
 * values. The section derives from XMLConfigObject directly, so no name is bound.
 */
#include "description/xml/XDFormatVorlagen.h"

#include "description/xml/XDTagNames.h"

XDFormatVorlagen::XDFormatVorlagen(const std::string& tagName) : XMLConfigObject(tagName), m_typeSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_typ, PARAMETER_TYPE_STRING, &m_type, &m_typeSet);
}

XDFormatVorlagen::~XDFormatVorlagen() {}

XMLConfigObject* XDFormatVorlagen::allocate(std::string& tagName, void*) { return new XDFormatVorlagen(tagName); }

std::string XDFormatVorlagen::getType() { return m_type; }

bool XDFormatVorlagen::isTypeSetup() { return m_typeSet; }
