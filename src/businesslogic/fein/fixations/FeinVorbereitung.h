// Fixation of the Fein printouts: the income-tax exports, then the Fein
// adviser data (by Unterfallart 90 or 95), telephone number, postcode with
// place and, for an unsigned case, the second signature line.
//
// Contract: created by class name for one fixation call; evaluate() needs
// the data-set service (without it only the lookup's FATAL line) and runs a
// local EStVorbereitung on the same arguments and map first. Without a case
// its own steps are skipped (the leave trace is still written). Missing
// fields and input variables leave earlier values; exceptions pass to the
// caller. No state; finalize() only traces.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

class FeinVorbereitung : public FormatFixationExternalClass {
public:
    FeinVorbereitung();
    ~FeinVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorFeinVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FeinVorbereitung(); }
};
