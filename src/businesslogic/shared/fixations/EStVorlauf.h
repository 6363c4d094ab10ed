// The common start of the fixations that run the income-tax fixation first:
// the data service of the state, then EStVorbereitung on in and out.
//
// Contract: starte answers false when the state has no data service (the
// failed lookup is logged, nothing runs); otherwise service holds it and
// EStVorbereitung has run (its exceptions pass through). Nothing is kept.
#pragma once

#include "util/BaseIntrusivePtr.h"

#include <list>
#include <string>

class DataSetServiceVEmODataImpl;
class FormatFixationExternalClass;
class FormatState;
class SimplyTypedMap;

namespace vemo {
namespace print {
namespace businesslogic {
namespace shared {

class EStVorlauf {
public:
    static bool starte(FormatFixationExternalClass& fixation, FormatState* state, const std::list<std::string>& args,
                       SimplyTypedMap* in, SimplyTypedMap* out,
                       BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service);
};

} // namespace shared
} // namespace businesslogic
} // namespace print
} // namespace vemo
