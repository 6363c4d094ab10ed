// Fixation of the VAT printouts: the income-tax exports, then for an
// unsigned case the signature date of field "3002901", and the VAT adviser
// data.
//
// Contract: created by class name for one fixation call; evaluate() needs
// the data-set service (without it only the lookup's FATAL line) and runs a
// local EStVorbereitung on the same arguments and map first. Without a case
// the signed check throws PrintException, which passes to the caller. No
// state; finalize() only traces.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

class UStVorbereitung : public FormatFixationExternalClass {
public:
    UStVorbereitung();
    ~UStVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorUStVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new UStVorbereitung(); }
};
