// Tag class of "vorlagentrigger". A block that triggers its format template.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBlock.h"

#include <string>

class XDVorlagenTrigger : public XDBlock {
public:
    explicit XDVorlagenTrigger(const std::string& tagName);
    ~XDVorlagenTrigger() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
