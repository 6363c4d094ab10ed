/*
 * Passes the context behind the view to the base class, which does the lookups; a null view
 * becomes an empty context.
 */
#include "businesslogic/FormatStateVariablesAsStringFormatMap.h"

#include "formatting/FormatContext.h"

FormatStateVariablesAsStringFormatMap::FormatStateVariablesAsStringFormatMap(
    BaseIntrusivePtr<FormatStateVariables> variables)
    : FormatContextAsStringFormatMap(variables ? variables->context : BaseIntrusivePtr<FormatContext>()) {}

FormatStateVariablesAsStringFormatMap::~FormatStateVariablesAsStringFormatMap() {}
