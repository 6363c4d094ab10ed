#include "description/xml/XDStatischerBlock.h"

XDStatischerBlock::XDStatischerBlock(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDStatischerBlock::~XDStatischerBlock() {}

XMLConfigObject* XDStatischerBlock::allocate(std::string& tagName, void*) { return new XDStatischerBlock(tagName); }
