/*
 * Gets a fixation the data service and, through it, the tax case, stopping at the first one
 * missing.
 */
#include "businesslogic/shared/fixations/SteuerfallZugriff.h"

#include "data/DataSetServiceVEmODataImpl.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace shared {

bool SteuerfallZugriff::lese(FormatFixationExternalClass& fixation, FormatState* state,
                             BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service,
                             const vemo::data::VEmOSteuerFallBase*& fall) {
    if (!fixation.getDataSetService(state, service)) {
        return false;
    }
    // The case stays the service's, so the caller must hold service while using fall. If the
    // service lookup fails, fall keeps the caller's value, so initialise it.
    fall = service->getSteuerFall();
    if (fall == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(
            "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht funktionsfaehig!"));
        return false;
    }
    return true;
}

} // namespace shared
} // namespace businesslogic
} // namespace print
} // namespace vemo
