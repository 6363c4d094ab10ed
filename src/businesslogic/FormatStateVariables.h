// View on the variables of one context, as FormatState hands it out for a
// scope.
//
// Contract: every operation acts on the own map of the viewed context only;
// parents are never consulted. Reading an entry as the wrong type throws
// IllegalArgumentException (from the typed map). The view keeps its context
// alive; what is written through it after the context was closed reaches no
// later reader. A view without context reads nothing and ignores writes.
// getVariableMap gives the context's typed map itself (shared,
// not copied), for writes of other types than string.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/SimplyTypedMap.h"

#include <ostream>
#include <string>

class FormatContext;
class FormatStateVariablesAsStringFormatMap;

class FormatStateVariables : public BaseObject {
public:
    explicit FormatStateVariables(BaseIntrusivePtr<FormatContext> context);
    ~FormatStateVariables() override;

    // "**Dump of class: FormatStateVariables , instance at: ...**" + the context's dump.
    std::ostream& dump(std::ostream& out) const override;
    // Whether an entry of that name exists, of any type.
    virtual bool hasEntry(std::string name);

    // Stores a string entry, replacing an entry of that name of any type.
    void setStringVariable(const std::string& name, std::string value);
    // The same for text from the tax case, printed literally (SimplyTypedMap).
    void setLiteralStringVariable(const std::string& name, std::string value);
    // True and out = the value for a string entry; false, out unchanged, when missing.
    bool getStringVariable(std::string name, std::string& out);
    // The same, out being the text as printed (SimplyTypedMap::getPrintedStringVariable).
    bool getPrintedStringVariable(const std::string& name, std::string& out);
    // The same for an int entry.
    bool getIntVariable(std::string name, int& out);
    // Like getIntVariable, but an entry of another type counts as missing
    // (one ERROR line naming the variable) instead of throwing.
    bool findIntVariable(const std::string& name, int& out);
    // The viewed context's own variable map.
    BaseIntrusivePtr<SimplyTypedMap> getVariableMap() const;

private:
    friend class FormatStateVariablesAsStringFormatMap;
    BaseIntrusivePtr<FormatContext> context;
};
