#include "description/xml/XDLaufdatenBereich.h"

XDLaufdatenBereich::XDLaufdatenBereich(const std::string& tagName) : XDBase(tagName), XDBasePlaceable(this) {}

XDLaufdatenBereich::~XDLaufdatenBereich() {}

XMLConfigObject* XDLaufdatenBereich::allocate(std::string& tagName, void*) { return new XDLaufdatenBereich(tagName); }
