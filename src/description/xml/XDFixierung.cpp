/*
 * Creates a plain container that binds no attribute, not even a name.
 */
#include "description/xml/XDFixierung.h"

XDFixierung::XDFixierung(const std::string& tagName) : XMLConfigObject(tagName) {}

XDFixierung::~XDFixierung() {}

XMLConfigObject* XDFixierung::allocate(std::string& tagName, void*) { return new XDFixierung(tagName); }
