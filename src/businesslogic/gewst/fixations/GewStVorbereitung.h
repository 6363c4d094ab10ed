// Fixation of the trade-tax printouts: the income-tax exports, then the
// trade-tax adviser data and, for an unsigned case, the signature date with
// place and the second signature line.
//
// Contract: created by class name for one fixation call (or run locally by
// the apportionment fixation); evaluate() needs the data-set service
// (without it only the lookup's FATAL line) and runs a local EStVorbereitung
// on the same arguments and map first. Without a case the signed check
// throws PrintException, which passes to the caller. No state; finalize()
// only traces.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

class GewStVorbereitung : public FormatFixationExternalClass {
public:
    GewStVorbereitung();
    ~GewStVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorGewStVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new GewStVorbereitung(); }
};
