// Fixation of the EUER printouts: exactly the exports of the income-tax
// fixation, which it runs itself.
//
// Contract: created by class name for one fixation call; evaluate() needs
// the data-set service (without it only the lookup's FATAL line), then runs
// a local EStVorbereitung on the same arguments and map. Exceptions of that
// run pass to the caller. No state; finalize() only traces.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace euer {
namespace fixations {

class EUERVorbereitung : public FormatFixationExternalClass {
public:
    EUERVorbereitung();
    ~EUERVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorEUERVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new EUERVorbereitung(); }
};

} // namespace fixations
} // namespace euer
} // namespace businesslogic
} // namespace print
} // namespace vemo
