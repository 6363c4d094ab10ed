// Fixation of the Anlage 34a printout: the common exports of BaseFixation,
// then the tax office's name, Telenummer, Vorgang, the period as a year, the
// tax number or Ordnungsbegriff and the manufacturer id, in this order.
//
// Contract: as FormatFixationExternalClass. evaluate() exports nothing
// (FATAL line) without data-set service, case or global variables and for a
// case that is not a declaration case; it throws nothing of its own.
// Exceptions of the host or of BaseFixation pass through. No state.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/ObjectAllocator.h"

#include <list>
#include <string>

class SimplyTypedMap;

namespace vemo {
namespace print {
namespace businesslogic {
namespace anlage34a {
namespace fixations {

class Anlage34aVorbereitung : public FormatFixationExternalClass {
public:
    Anlage34aVorbereitung();
    ~Anlage34aVorbereitung() override;

    void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    // Does nothing.
    void finalize(FormatState* state) override;
};

class AllocatorAnlage34aVorbereitung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new Anlage34aVorbereitung(); }
};

} // namespace fixations
} // namespace anlage34a
} // namespace businesslogic
} // namespace print
} // namespace vemo
