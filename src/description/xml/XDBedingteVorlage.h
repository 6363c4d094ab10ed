// Tag class of "bedingtevorlage". A conditional format template; its "alternativen" child lists the alternatives.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "description/xml/XDVorlage.h"

#include <string>

class XDBedingteVorlage : public XDVorlage {
public:
    explicit XDBedingteVorlage(const std::string& tagName);
    ~XDBedingteVorlage() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
