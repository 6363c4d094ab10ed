// Fixation of the trade-tax apportionment printouts: everything of the
// trade-tax fixation, which it runs itself, then for an unsigned case the
// apportionment's signature date with place, and its adviser data.
//
// Contract: created by class name for one fixation call; evaluate() needs
// the data-set service (without it only the lookup's FATAL line) and runs a
// local GewStVorbereitung on the same arguments and map first. Exceptions of
// that run (no case) pass to the caller. No state; finalize() only traces.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

class GewStZerVorbereitung : public FormatFixationExternalClass {
public:
    GewStZerVorbereitung();
    ~GewStZerVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorGewStZerVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new GewStZerVorbereitung(); }
};
