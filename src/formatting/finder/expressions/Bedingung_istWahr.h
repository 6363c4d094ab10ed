// Condition that always holds: the catch-all last alternative.
//
// Contract: evaluate() is true whatever the parameters and the state; it
// reads nothing and logs nothing.
#pragma once

#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

class Bedingung_istWahr : public FormatConditionalAssignmentPredicate {
public:
    Bedingung_istWahr();
    ~Bedingung_istWahr() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_istWahr : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
