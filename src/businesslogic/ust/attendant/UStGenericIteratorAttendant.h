// Attendant of the VAT printouts: the basic attendant, which in addition
// counts the fields with a Kennzahl in the global int variable
// "context.feldmitkz.nummer" (read by Bedingung_hatKennzahl_istErstesFeld).
//
// Contract: created by class name for one run. beginField ignores a null
// field; without a global scope it logs FATAL and does nothing else. The
// counter is never reset or lowered. Holds no state of its own.
#pragma once

#include "businesslogic/BasicIteratorAttendant.h"
#include "util/ObjectAllocator.h"

class UStGenericIteratorAttendant : public BasicIteratorAttendant {
public:
    UStGenericIteratorAttendant();
    ~UStGenericIteratorAttendant() override;

    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;
};

class AllocatorUStGenericIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new UStGenericIteratorAttendant(); }
};
