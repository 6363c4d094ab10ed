// Condition: the local string variable "varname" has exactly the value
// "varstringwert" (byte for byte); "negiert" with the yes word "ja" (any
// letter case) negates every outcome, the error cases included.
//
// Contract: no local scope -> fatal line, false (never negated). A missing
// parameter or variable -> error line, base result false. A variable of
// another type than string makes the typed map throw IllegalArgumentException,
// which passes to the caller.
#pragma once

#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

class Bedingung_variablenWert : public FormatConditionalAssignmentPredicate {
public:
    static const std::string XML_ATTRIBUTE_variable; // "varname"
    static const std::string XML_ATTRIBUTE_wert;     // "varstringwert"
    static const std::string XML_ATTRIBUTE_negiert;  // "negiert"
    static const std::string VALUE_ja;               // "ja"

    Bedingung_variablenWert();
    ~Bedingung_variablenWert() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_variablenWert : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
