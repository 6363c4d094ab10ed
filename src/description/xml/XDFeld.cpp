/*
 * Supplies the field element, with name and format reference bound by its bases.
 */
#include "description/xml/XDFeld.h"

XDFeld::XDFeld(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDFeld::~XDFeld() {}

XMLConfigObject* XDFeld::allocate(std::string& tagName, void*) { return new XDFeld(tagName); }
