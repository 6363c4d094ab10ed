// Substitutes "${name}" references inside all string values of an EntryMap.
//
// Contract: entries are walked in name order; each string value is tried
// first against the values already changed in this walk, then against the
// caller's lookup. Changed values replace their entries after the walk.
// Literal entries (text from the tax case) are left as they are.
// Returns true when no value failed; stopAtFirstFailure ends the walk at the
// first failing value. Exceptions of the lookup propagate (entries unchanged).
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/EntryMap.h"
#include "util/StringFormat.h"
#include "util/StringFormatMap.h"

#include <string>
#include <vector>

class EntryMapStringSubstitution : public BaseObject {
public:
    EntryMapStringSubstitution();
    ~EntryMapStringSubstitution() override;
    virtual bool substituteVariables(BaseIntrusivePtr<EntryMap>& entries, BaseIntrusivePtr<StringFormatMap>& lookup,
                                     bool stopAtFirstFailure);

private:
    // A value with every name unknown: outcome, text and the names asked for.
    struct unresolved_t {
        BaseIntrusivePtr<AbstractMapEntry> entry;
        bool ok;
        std::string text;
        std::vector<std::string> names;
    };
    // The outcome for entry's value (remembered), or null when too many are.
    const unresolved_t* unresolved(AbstractMapEntry* entry, const std::string& value);

    StringFormat m_format;
    BaseIntrusivePtr<StringFormatMap> m_noValues;
    std::vector<unresolved_t> m_unresolved;
};
