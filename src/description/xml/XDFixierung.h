// Tag class of "fixierungen". Container of the fixation elements, in document order.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

class XDFixierung : public XMLConfigObject {
public:
    explicit XDFixierung(const std::string& tagName);
    ~XDFixierung() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
