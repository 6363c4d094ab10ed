// Condition: the local variable scope holds a variable named by "varname"
// (any type; only the local context itself counts, not its parents).
//
// Contract: no local scope -> fatal line, false; no "varname" -> error line,
// false. Never throws of its own.
#pragma once

#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

class Bedingung_istGesetzt : public FormatConditionalAssignmentPredicate {
public:
    static const std::string XML_ATTRIBUTE_variable; // "varname"

    Bedingung_istGesetzt();
    ~Bedingung_istGesetzt() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_istGesetzt : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
