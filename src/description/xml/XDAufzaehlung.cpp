/*
 * Builds an element whose bindings, the name and the format reference, both come from its bases.
 */
#include "description/xml/XDAufzaehlung.h"

XDAufzaehlung::XDAufzaehlung(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDAufzaehlung::~XDAufzaehlung() {}

XMLConfigObject* XDAufzaehlung::allocate(std::string& tagName, void*) { return new XDAufzaehlung(tagName); }
