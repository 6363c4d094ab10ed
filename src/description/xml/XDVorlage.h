// Tag class of "vorlage". A format template, named by its ID; its children are the template's content.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

class XDVorlage : public XMLConfigObject {
public:
    explicit XDVorlage(const std::string& tagName);
    ~XDVorlage() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
