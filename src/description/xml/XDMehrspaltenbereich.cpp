#include "description/xml/XDMehrspaltenbereich.h"

XDMehrspaltenbereich::XDMehrspaltenbereich(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDMehrspaltenbereich::~XDMehrspaltenbereich() {}

XMLConfigObject* XDMehrspaltenbereich::allocate(std::string& tagName, void*) {
    return new XDMehrspaltenbereich(tagName);
}
