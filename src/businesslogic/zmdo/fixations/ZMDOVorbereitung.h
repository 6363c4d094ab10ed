// Fixation of the ZMDO printouts (advance-return cases): the common exports
// of BaseFixation, the unformatted tax number, the sender block of the
// company, the signature-area texts, the registration type and period.
//
// Contract: created by class name for one fixation call; evaluate() throws
// PrintException without data-set service or case; a case that is not an
// advance-return case logs FATAL and exports nothing. Exceptions of the base
// fixation pass to the caller. No state; finalize() does nothing.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace zmdo {
namespace fixations {

class ZMDOVorbereitung : public FormatFixationExternalClass {
public:
    ZMDOVorbereitung();
    ~ZMDOVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in, SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorZMDOVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new ZMDOVorbereitung(); }
};

} // namespace fixations
} // namespace zmdo
} // namespace businesslogic
} // namespace print
} // namespace vemo
