// Attendant of the wage-tax registration printouts: labels the fields "64",
// "68" and "70" by the region of the case's tax office (tax-office number
// divided by 100) through the local variable "feldtext".
//
// Contract: as BasicIteratorAttendant, except that its beginField sets only
// "feldtext" (when a label applies) and none of the base field variables.
// Without data-set service, tax case or local scope nothing is set.
#pragma once

#include "businesslogic/BasicIteratorAttendant.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace anmst {
namespace attendant {

class LStAIteratorAttendant : public BasicIteratorAttendant {
public:
    LStAIteratorAttendant();
    ~LStAIteratorAttendant() override;

    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;
};

class AllocatorLStAIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new LStAIteratorAttendant(); }
};

} // namespace attendant
} // namespace anmst
} // namespace businesslogic
} // namespace print
} // namespace vemo
