// Tag class of "dateniterator". Section of the data iterator; its "beobachter" children name attendants.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDDatenIterator : public XDBase {
public:
    explicit XDDatenIterator(const std::string& tagName);
    ~XDDatenIterator() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
