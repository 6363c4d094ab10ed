// Tag class of "mehrfachangabe". A multiple entry with an optional format reference.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"

#include <string>

class XDMehrfachangabe : public XDBase, public XDFormatable {
public:
    explicit XDMehrfachangabe(const std::string& tagName);
    ~XDMehrfachangabe() override;

    using XDBase::dump;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
