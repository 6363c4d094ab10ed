/*
 * Binds the variable's name on top of what XDBase binds, so a subclass adds only its value.
 */
#include "description/xml/XDAbstractVariable.h"

#include "description/xml/XDTagNames.h"

XDAbstractVariable::XDAbstractVariable(const std::string& tagName) : XDBase(tagName), m_varnameSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_varname, PARAMETER_TYPE_STRING, &m_varname, &m_varnameSet);
}

XDAbstractVariable::~XDAbstractVariable() {}
