/*
 * Creates an element that binds nothing beyond the name taken over from XDBase.
 */
#include "description/xml/XDAlternative.h"

XDAlternative::XDAlternative(const std::string& tagName) : XDBase(tagName) {}

XDAlternative::~XDAlternative() {}

XMLConfigObject* XDAlternative::allocate(std::string& tagName, void*) { return new XDAlternative(tagName); }
