/*
 * Binds the element's text body instead of a further attribute, while the variable's name still
 * comes from XDAbstractVariable.
 */
#include "description/xml/XDContentVariable.h"

XDContentVariable::XDContentVariable(const std::string& tagName) : XDAbstractVariable(tagName), m_textSet(false) {
    addTextBody(&m_text, &m_textSet);
}

XDContentVariable::~XDContentVariable() {}

std::string XDContentVariable::getTextVar() { return m_text; }

bool XDContentVariable::isTextVarSetUp() { return m_textSet; }
