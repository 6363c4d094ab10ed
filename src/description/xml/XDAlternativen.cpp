/*
 * Creates the list element, which adds no attribute to the name bound by XDBase.
 */
#include "description/xml/XDAlternativen.h"

XDAlternativen::XDAlternativen(const std::string& tagName) : XDBase(tagName) {}

XDAlternativen::~XDAlternativen() {}

XMLConfigObject* XDAlternativen::allocate(std::string& tagName, void*) { return new XDAlternativen(tagName); }
