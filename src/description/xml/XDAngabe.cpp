/*
 * Builds an element whose two bases bind its name and format reference.
 */
#include "description/xml/XDAngabe.h"

XDAngabe::XDAngabe(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDAngabe::~XDAngabe() {}

XMLConfigObject* XDAngabe::allocate(std::string& tagName, void*) { return new XDAngabe(tagName); }
