// Turns the variable declarations of a page-description element into a
// SimplyTypedMap of string variables: its "variable" (value "varstringwert")
// and "textvariable" children (value: the text content), optionally the
// element's own attributes, optionally with "${...}" substituted.
//
// Contract:
// - The map-returning operations return a new map with count 0: the caller
//   takes it over by wrapping it in a BaseIntrusivePtr at once. Never null.
// - The indexed forms fill the caller's map (int "wert" of each "index" child
//   -> its variables); entries under other numbers stay.
// - Faults in the declarations are logged and skipped; a value whose
//   substitution fails is stored as written. Exceptions of the lookup pass.
// - Last writer wins: later children over earlier ones, the element itself
//   over its children, attributes (never substituted) over all variables.
// - No state; one instance may serve any number of calls.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/SimplyTypedMap.h"
#include "util/StringFormatMap.h"

#include <map>

class XDAbstractVariable;
class XDBase;

class XDVariableInterpreter : public BaseObject {
public:
    typedef std::map<int, BaseIntrusivePtr<SimplyTypedMap>> indexed_variables_t;

    XDVariableInterpreter();
    ~XDVariableInterpreter() override;

    // Without substitution; quiet suppresses the error line for non-variable children.
    SimplyTypedMap* getVariables(XDBase* element, bool withAttributes, bool quiet);
    // With substitution through lookup (may be null: no substitution); not quiet.
    SimplyTypedMap* getVariablesWithSubstitutation(XDBase* element, BaseIntrusivePtr<StringFormatMap>& lookup,
                                                   bool withAttributes);
    void getIndexedVariables(XDBase* element, indexed_variables_t& out, bool withAttributes);
    void getIndexedVariablesWithSubstitution(XDBase* element, indexed_variables_t& out,
                                             BaseIntrusivePtr<StringFormatMap>& lookup, bool withAttributes);
    SimplyTypedMap* extractVariables(XDBase* element, BaseIntrusivePtr<StringFormatMap>& lookup, bool withAttributes,
                                     bool quiet);
    // Stores one variable into target (substituted when lookup is not null).
    void handleVariables(XDAbstractVariable* variable, BaseIntrusivePtr<StringFormatMap>& lookup,
                         BaseIntrusivePtr<SimplyTypedMap>& target);
};
