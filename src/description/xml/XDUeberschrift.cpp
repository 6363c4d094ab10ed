#include "description/xml/XDUeberschrift.h"

XDUeberschrift::XDUeberschrift(const std::string& tagName) : XDContentVariable(tagName), XDFormatable(this) {}

XDUeberschrift::~XDUeberschrift() {}

XMLConfigObject* XDUeberschrift::allocate(std::string& tagName, void*) { return new XDUeberschrift(tagName); }

bool XDUeberschrift::isTextVarSetUp() { return !getVarname().empty(); }
