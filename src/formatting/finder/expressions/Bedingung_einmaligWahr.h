// Condition that holds once per lock: the first evaluation for the lock
// variable "sperrVariable" in the scope "sperrBereich" (LOKAL, VATER or
// GLOBAL, any letter case; default and fallback GLOBAL) is true and sets the
// lock (int 1); every later one in that scope is false.
//
// Contract: the lock lives in the chosen scope's context, not in the
// instance. No variables for the scope -> fatal line, false. An invalid scope
// word warns and uses GLOBAL. Without "sperrVariable" the empty name is used.
#pragma once

#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

class Bedingung_einmaligWahr : public FormatConditionalAssignmentPredicate {
public:
    static const std::string XML_ATTRIBUTE_sperrVariable; // "sperrVariable"
    static const std::string XML_ATTRIBUTE_sperrBereich;  // "sperrBereich"
    static const std::string SCOPE_LOKAL;                 // "LOKAL"
    static const std::string SCOPE_VATER;                 // "VATER"
    static const std::string SCOPE_GLOBAL;                // "GLOBAL"

    Bedingung_einmaligWahr();
    ~Bedingung_einmaligWahr() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_einmaligWahr : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
