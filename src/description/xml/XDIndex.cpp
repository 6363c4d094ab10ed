/*
 * Binds the block's number as an int that starts at -1, so a missing attribute does not look like
 * index 0.
 */
#include "description/xml/XDIndex.h"

#include "description/xml/XDTagNames.h"

XDIndex::XDIndex(const std::string& tagName) : XDBase(tagName), m_wert(-1), m_wertSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_wert, PARAMETER_TYPE_INT, &m_wert, &m_wertSet);
}

XDIndex::~XDIndex() {}

XMLConfigObject* XDIndex::allocate(std::string& tagName, void*) { return new XDIndex(tagName); }
