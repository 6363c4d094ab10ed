#include "description/xml/XDLaufdaten.h"

XDLaufdaten::XDLaufdaten(const std::string& tagName) : XDBase(tagName) {}

XDLaufdaten::~XDLaufdaten() {}

XMLConfigObject* XDLaufdaten::allocate(std::string& tagName, void*) { return new XDLaufdaten(tagName); }
