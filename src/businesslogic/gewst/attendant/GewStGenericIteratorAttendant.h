// Attendant of the trade-tax printouts: the income-tax attendant, whose
// value formatting shows field "4000501" as its legal-form text and formats
// every other field by its field format (no religion texts).
//
// Contract: created by class name for one run; hooks as of
// EStGenericIteratorAttendant. Holds no state.
#pragma once

#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "util/ObjectAllocator.h"

class GewStGenericIteratorAttendant : public EStGenericIteratorAttendant {
public:
    GewStGenericIteratorAttendant();
    ~GewStGenericIteratorAttendant() override;

    void formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& wert,
                         std::string& kzwert) override;
};

class AllocatorGewStGenericIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new GewStGenericIteratorAttendant(); }
};
