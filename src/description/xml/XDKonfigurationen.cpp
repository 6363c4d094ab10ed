#include "description/xml/XDKonfigurationen.h"

XDKonfigurationen::XDKonfigurationen(const std::string& tagName) : XMLConfigObject(tagName) {}

XDKonfigurationen::~XDKonfigurationen() {}

XMLConfigObject* XDKonfigurationen::allocate(std::string& tagName, void*) { return new XDKonfigurationen(tagName); }
