/*
 * Binds the format reference on the owning element, whose XMLConfigObject part must already be
 * constructed because the constructor calls a method on it.
 */
#include "description/xml/XDFormatable.h"

#include "description/xml/XDTagNames.h"
#include "util/XMLConfigObject.h"

XDFormatable::XDFormatable(XMLConfigObject* owner) : m_formatSet(false) {
    owner->addAttributeParameter(XD_TAG_ATTRIBUTE_vorlageref, XMLConfigObject::PARAMETER_TYPE_STRING, &m_format,
                                 &m_formatSet);
}

XDFormatable::~XDFormatable() {}

std::string XDFormatable::getFormat() const { return m_format; }

bool XDFormatable::isFormatSet() const { return m_formatSet; }
