// Tag class of "konfigurationen". Container of the component configurations ("konfiguration" children).
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

class XDKonfigurationen : public XMLConfigObject {
public:
    explicit XDKonfigurationen(const std::string& tagName);
    ~XDKonfigurationen() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
};
