/*
 * Creates a conditional template that takes its attribute bindings from XDVorlage and adds none
 * itself.
 */
#include "description/xml/XDBedingteVorlage.h"

XDBedingteVorlage::XDBedingteVorlage(const std::string& tagName) : XDVorlage(tagName) {}

XDBedingteVorlage::~XDBedingteVorlage() {}

XMLConfigObject* XDBedingteVorlage::allocate(std::string& tagName, void*) { return new XDBedingteVorlage(tagName); }
