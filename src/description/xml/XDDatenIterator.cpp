/*
 * Creates the section element, which binds nothing itself beyond the name from XDBase.
 */
#include "description/xml/XDDatenIterator.h"

XDDatenIterator::XDDatenIterator(const std::string& tagName) : XDBase(tagName) {}

XDDatenIterator::~XDDatenIterator() {}

XMLConfigObject* XDDatenIterator::allocate(std::string& tagName, void*) { return new XDDatenIterator(tagName); }
