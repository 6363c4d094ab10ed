// Fixation of wage-data printouts: exports the common variables of every
// fixation (BaseFixation) and nothing of its own.
//
// Contract: created by class name for one run; holds nothing between
// calls. evaluate() throws PrintException when the data-set service or the
// case is missing (before any export); exceptions of BaseFixation pass
// through. finalize() does nothing.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace tlo2 {
namespace fixations {

class TLo2Vorbereitung : public FormatFixationExternalClass {
public:
    TLo2Vorbereitung();
    ~TLo2Vorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

class AllocatorTLo2Vorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace fixations
} // namespace tlo2
} // namespace businesslogic
} // namespace print
} // namespace vemo
