// Tag class of "angabe". An entry template with an optional format reference.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"

#include <string>

class XDAngabe : public XDBase, public XDFormatable {
public:
    explicit XDAngabe(const std::string& tagName);
    ~XDAngabe() override;

    using XDBase::dump;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
