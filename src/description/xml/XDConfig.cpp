/*
 * Creates the root element, which derives from XMLConfigObject directly and binds no attribute.
 */
#include "description/xml/XDConfig.h"

XDConfig::XDConfig(const std::string& tagName) : XMLConfigObject(tagName) {}

XDConfig::~XDConfig() {}

XMLConfigObject* XDConfig::allocate(std::string& tagName, void*) { return new XDConfig(tagName); }
