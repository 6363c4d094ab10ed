// Tag class of "alternativen". List of the alternatives of a conditional template.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class XDAlternativen : public XDBase {
public:
    explicit XDAlternativen(const std::string& tagName);
    ~XDAlternativen() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
