// Condition: integer comparison of "wert1" and "wert2" by "operation", one of
// GROESSER, KLEINER, GLEICH, UNGLEICH (any letter case). Operands are decimal
// integers (optional sign) or texts whose "${name}" placeholders are resolved
// against the local string variables.
//
// Contract: no local scope -> false, silently. A missing or unsupported
// operation, a missing operand, a failed substitution or a non-numeric or
// out-of-range operand -> error line, false. Words of the keyword table that
// are no comparison words are rejected like unknown words. A placeholder
// naming a non-string variable makes the lookup throw IllegalArgumentException,
// which passes to the caller. The instance keeps only the StringFormat of its
// latest evaluation; one instance must not be evaluated re-entrantly.
#pragma once

#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"

class StringFormat;
class StringFormatMap;

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

class Bedingung_arithmetisch : public FormatConditionalAssignmentPredicate {
public:
    static const std::string XML_ATTRIBUTE_operation; // "operation"
    static const std::string XML_ATTRIBUTE_wert1;     // "wert1"
    static const std::string XML_ATTRIBUTE_wert2;     // "wert2"

    Bedingung_arithmetisch();
    ~Bedingung_arithmetisch() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;

    // value = the attribute's value after substitution, when it is a number.
    bool getIntValue(std::string name, int& value, BaseIntrusivePtr<StringFormatMap> lookup);

private:
    BaseIntrusivePtr<StringFormat> stringFormat;
};

class AllocatorBedingung_arithmetisch : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
