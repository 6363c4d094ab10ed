// The data-set service and its tax case, as the fixations look them up
// before they export anything.
//
// Contract: lese answers true with both; false without service (only the
// lookup's FATAL line) or without a case (a FATAL line of its own). The case
// is the service's (not owned); nothing is kept.
#pragma once

#include "util/BaseIntrusivePtr.h"

class DataSetServiceVEmODataImpl;
class FormatFixationExternalClass;
class FormatState;

namespace vemo {
namespace data {
class VEmOSteuerFallBase;
} // namespace data
} // namespace vemo

namespace vemo {
namespace print {
namespace businesslogic {
namespace shared {

class SteuerfallZugriff {
public:
    static bool lese(FormatFixationExternalClass& fixation, FormatState* state,
                     BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service,
                     const vemo::data::VEmOSteuerFallBase*& fall);
};

} // namespace shared
} // namespace businesslogic
} // namespace print
} // namespace vemo
