// Tag class of "laufdaten". Section of the run-data templates.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDLaufdaten : public XDBase {
public:
    explicit XDLaufdaten(const std::string& tagName);
    ~XDLaufdaten() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
