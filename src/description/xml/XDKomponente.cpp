/*
 * Binds the attribute holding the component's class name and returns its text and set flag;
 * whether that class exists is not checked here, nor is an object of it created.
 */
#include "description/xml/XDKomponente.h"

#include "description/xml/XDTagNames.h"

XDKomponente::XDKomponente(const std::string& tagName) : XDBase(tagName), m_classnameSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_classname, PARAMETER_TYPE_STRING, &m_classname, &m_classnameSet);
}

XDKomponente::~XDKomponente() {}

XMLConfigObject* XDKomponente::allocate(std::string& tagName, void*) { return new XDKomponente(tagName); }

std::string XDKomponente::getClassname() { return m_classname; }

bool XDKomponente::isClassnameSetup() { return m_classnameSet; }
