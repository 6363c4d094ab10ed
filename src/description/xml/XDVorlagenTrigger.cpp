#include "description/xml/XDVorlagenTrigger.h"

XDVorlagenTrigger::XDVorlagenTrigger(const std::string& tagName) : XDBlock(tagName) {}

XDVorlagenTrigger::~XDVorlagenTrigger() {}

XMLConfigObject* XDVorlagenTrigger::allocate(std::string& tagName, void*) { return new XDVorlagenTrigger(tagName); }
