// Substitution lookup over the string variables of a FormatStateVariables
// view: the string entries of the viewed context only, exactly as
// FormatContextAsStringFormatMap. An empty view answers false for every name.
#pragma once

#include "businesslogic/FormatStateVariables.h"
#include "formatting/FormatContextAsStringFormatMap.h"

class FormatStateVariablesAsStringFormatMap : public FormatContextAsStringFormatMap {
public:
    explicit FormatStateVariablesAsStringFormatMap(BaseIntrusivePtr<FormatStateVariables> variables);
    ~FormatStateVariablesAsStringFormatMap() override;
};
