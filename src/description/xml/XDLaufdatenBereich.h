// Tag class of "laufdatenbereich". A placed run-data area ("xpos", "ypos", "breite", "hoehe").
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDBasePlaceable.h"

#include <string>

class XDLaufdatenBereich : public XDBase, public XDBasePlaceable {
public:
    explicit XDLaufdatenBereich(const std::string& tagName);
    ~XDLaufdatenBereich() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
