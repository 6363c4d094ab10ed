/*
 * Looks up the data service first and runs EStVorbereitung only when that succeeds, handing the
 * service back for the caller's own exports. KStVorbereitung does not go through here, because it
 * runs EStVorbereitung before its lookup.
 */
#include "businesslogic/shared/fixations/EStVorlauf.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "formatting/fixations/FormatFixationExternalClass.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace shared {

bool EStVorlauf::starte(FormatFixationExternalClass& fixation, FormatState* state, const std::list<std::string>& args,
                        SimplyTypedMap* in, SimplyTypedMap* out,
                        BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service) {
    if (!fixation.getDataSetService(state, service)) {
        return false;
    }
    EStVorbereitung est;
    est.evaluate(state, args, in, out);
    return true;
}

} // namespace shared
} // namespace businesslogic
} // namespace print
} // namespace vemo
