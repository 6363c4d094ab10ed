/*
 * Binds the attribute that names the condition class and keeps it as text; the class is neither
 * looked up nor created here.
 */
#include "description/xml/XDBedingung.h"

#include "description/xml/XDTagNames.h"

XDBedingung::XDBedingung(const std::string& tagName) : XDBase(tagName), m_auswertenSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_auswerten, PARAMETER_TYPE_STRING, &m_auswerten, &m_auswertenSet);
}

XDBedingung::~XDBedingung() {}

XMLConfigObject* XDBedingung::allocate(std::string& tagName, void*) { return new XDBedingung(tagName); }
