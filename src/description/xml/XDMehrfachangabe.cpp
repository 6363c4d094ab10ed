#include "description/xml/XDMehrfachangabe.h"

XDMehrfachangabe::XDMehrfachangabe(const std::string& tagName) : XDBase(tagName), XDFormatable(this) {}

XDMehrfachangabe::~XDMehrfachangabe() {}

XMLConfigObject* XDMehrfachangabe::allocate(std::string& tagName, void*) { return new XDMehrfachangabe(tagName); }
