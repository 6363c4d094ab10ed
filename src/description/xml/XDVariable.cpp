#include "description/xml/XDVariable.h"

#include "description/xml/XDTagNames.h"

XDVariable::XDVariable(const std::string& tagName)
    : XDAbstractVariable(tagName), m_varstringwertSet(false), m_substitute(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_varstringwert, PARAMETER_TYPE_STRING, &m_varstringwert, &m_varstringwertSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_substitute, PARAMETER_TYPE_BOOL, &m_substitute, nullptr);
}

XDVariable::~XDVariable() {}

XMLConfigObject* XDVariable::allocate(std::string& tagName, void*) { return new XDVariable(tagName); }
