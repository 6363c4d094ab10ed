#include "description/xml/XDVorlage.h"

XDVorlage::XDVorlage(const std::string& tagName) : XMLConfigObject(tagName) {}

XDVorlage::~XDVorlage() {}

XMLConfigObject* XDVorlage::allocate(std::string& tagName, void*) { return new XDVorlage(tagName); }
