/*
 * Binds the attribute that names the attendant class and hands back its text and set flag; no
 * check is made here that such a class exists.
 */
#include "description/xml/XDBeobachter.h"

#include "description/xml/XDTagNames.h"

XDBeobachter::XDBeobachter(const std::string& tagName) : XDBase(tagName), m_classNameSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_klasse, PARAMETER_TYPE_STRING, &m_className, &m_classNameSet);
}

XDBeobachter::~XDBeobachter() {}

XMLConfigObject* XDBeobachter::allocate(std::string& tagName, void*) { return new XDBeobachter(tagName); }

std::string XDBeobachter::getClassName() { return m_className; }

bool XDBeobachter::isClassNameSet() { return m_classNameSet; }
