// The input of one artefact that variable substitution may multiply, in
// bytes: the case's field values and string parameters, the artefact's
// string parameters and the name of the case's tax office (from the host's
// data service). The page description's bytes are added by the caller.
//
// Contract: reads the case and the artefact, changes neither; a field value
// the host cannot hand out ends the count of the field values (the data walk
// reports it).
#pragma once

#include <cstdint>

namespace vemo {
namespace data {
class VEmOSteuerFallBase;
}
namespace print {
class Artefact;
}
} // namespace vemo

class PrintRequestInput {
public:
    static uint64_t bytesOf(const vemo::data::VEmOSteuerFallBase& steuerfall, const vemo::print::Artefact& artefact);
};
