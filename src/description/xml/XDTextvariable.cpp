#include "description/xml/XDTextvariable.h"

XDTextvariable::XDTextvariable(const std::string& tagName) : XDAbstractVariable(tagName), m_textSet(false) {
    addTextBody(&m_text, &m_textSet);
}

XDTextvariable::~XDTextvariable() {}

XMLConfigObject* XDTextvariable::allocate(std::string& tagName, void*) { return new XDTextvariable(tagName); }

std::string XDTextvariable::getTextVar() { return m_text; }

bool XDTextvariable::isTextVarSetUp() { return m_textSet; }
