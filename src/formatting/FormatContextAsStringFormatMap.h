// Substitution lookup over the string variables of one context.
//
// Contract: only the context's own entries are consulted, never its parents.
// A string entry answers true with its value; a missing name false with the
// output unchanged; an entry of another type throws IllegalArgumentException
// (from the typed map). The adapter keeps the context alive.
#pragma once

#include "formatting/FormatContext.h"
#include "util/BaseIntrusivePtr.h"
#include "util/StringFormatMap.h"

#include <string>

class FormatContextAsStringFormatMap : public StringFormatMap {
public:
    explicit FormatContextAsStringFormatMap(BaseIntrusivePtr<FormatContext> context);
    ~FormatContextAsStringFormatMap() override;

    bool getStringEntryFor(const std::string& name, std::string& out) override;
    bool hasEntryFor(const std::string& name) override;
    bool getValueFor(const std::string& name, std::string& out, bool& literal) override;

protected:
    BaseIntrusivePtr<FormatContext> context;
};
