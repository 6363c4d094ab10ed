#include "description/xml/XDStatischerInhalt.h"

XDStatischerInhalt::XDStatischerInhalt(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDStatischerInhalt::~XDStatischerInhalt() {}

XMLConfigObject* XDStatischerInhalt::allocate(std::string& tagName, void*) { return new XDStatischerInhalt(tagName); }
