// Lookup interface for variable substitution ("${name}").
//
// Contract: getStringEntryFor sets value and returns true when the name is
// known; hasEntryFor tells the same without the value. getValueFor also tells
// whether the value is literal (text from the tax case, never to be scanned
// for references); lookups that know no literal values answer false. Lookups
// are held by BaseIntrusivePtr.
#pragma once

#include "util/BaseObject.h"

#include <string>

class StringFormatMap : public BaseObject {
public:
    ~StringFormatMap() override {}
    virtual bool getStringEntryFor(const std::string& name, std::string& value) = 0;
    virtual bool hasEntryFor(const std::string& name) = 0;
    virtual bool getValueFor(const std::string& name, std::string& value, bool& literal) {
        literal = false;
        return getStringEntryFor(name, value);
    }
};
