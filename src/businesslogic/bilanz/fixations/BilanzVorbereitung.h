// Fixation of balance-sheet printouts: the common exports of BaseFixation,
// the taxpayers' names, the tax office's name, the period text, the tax
// number (identifier kind "S" only) and the data supplier as sender block 1.
//
// Contract: as FormatFixationExternalClass. evaluate() throws PrintException
// before any export without data-set service, case or global variables and
// for a case that is not a declaration case. Exceptions of the host or of
// BaseFixation pass through; exports written before them stay. No state.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

#include <list>
#include <string>

class SimplyTypedMap;

namespace vemo {
namespace print {
namespace businesslogic {
namespace bilanz {
namespace fixations {

class BilanzVorbereitung : public FormatFixationExternalClass {
public:
    BilanzVorbereitung();
    ~BilanzVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    // Does nothing.
    void finalize(FormatState* state) override;
};

class AllocatorBilanzVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new BilanzVorbereitung(); }
};

} // namespace fixations
} // namespace bilanz
} // namespace businesslogic
} // namespace print
} // namespace vemo
