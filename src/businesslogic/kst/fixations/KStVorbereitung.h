// Fixation of the corporate-tax printouts: the income-tax exports, then the
// corporate-tax adviser data from the field family of the case's
// Unterfallart (30 or 31, 32, 33).
//
// Contract: created by class name for one fixation call; evaluate() runs a
// local EStVorbereitung on the same arguments and map first, before it looks
// for the data-set service and the case (each missing: a FATAL line, no own
// exports). Another Unterfallart logs an ERROR line. Exceptions pass to the
// caller. No state; finalize() only traces.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

class KStVorbereitung : public FormatFixationExternalClass {
public:
    KStVorbereitung();
    ~KStVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorKStVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new KStVorbereitung(); }
};
