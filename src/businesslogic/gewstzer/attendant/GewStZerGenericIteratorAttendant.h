// Attendant of the trade-tax apportionment printouts: the income-tax
// attendant with plain formatting by field format for every field.
//
// Contract: created by class name for one run; hooks as of
// EStGenericIteratorAttendant. Holds no state.
#pragma once

#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "util/ObjectAllocator.h"

class GewStZerGenericIteratorAttendant : public EStGenericIteratorAttendant {
public:
    GewStZerGenericIteratorAttendant();
    ~GewStZerGenericIteratorAttendant() override;

    void formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& wert,
                         std::string& kzwert) override;
};

class AllocatorGewStZerGenericIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new GewStZerGenericIteratorAttendant(); }
};
