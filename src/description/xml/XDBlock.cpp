/*
 * Combines XDBase and XDFormatable, whose constructors do all the binding.
 */
#include "description/xml/XDBlock.h"

XDBlock::XDBlock(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDBlock::~XDBlock() {}

XMLConfigObject* XDBlock::allocate(std::string& tagName, void*) { return new XDBlock(tagName); }
