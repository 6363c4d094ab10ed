// Tag class of "block". A block of run-data templates with an optional format reference.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"

#include <string>

class XDBlock : public XDBase, public XDFormatable {
public:
    explicit XDBlock(const std::string& tagName);
    ~XDBlock() override;

    using XDBase::dump;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
