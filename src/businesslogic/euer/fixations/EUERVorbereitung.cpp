/*
 * Delegates the whole evaluation to EStVorlauf::starte(), which the Fein fixation also uses as its
 * first step, and adds no exports of its own.
 */
#include "businesslogic/euer/fixations/EUERVorbereitung.h"

#include "businesslogic/shared/fixations/EStVorlauf.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace euer {
namespace fixations {

EUERVorbereitung::EUERVorbereitung() {}

EUERVorbereitung::~EUERVorbereitung() {}

void EUERVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                                SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("EUERVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    // starte() also fills service, which is not used further here. The result only decides whether
    // the leave trace is written, so a missing leave line in the trace marks a run that was
    // refused.
    if (!vemo::print::businesslogic::shared::EStVorlauf::starte(*this, state, args, in, out, service)) {
        return;
    }
    VEMOPRINT_TRACE_LEAVE("EUERVorbereitung::evaluate");
}

void EUERVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("EUERVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("EUERVorbereitung::finalize");
}

} // namespace fixations
} // namespace euer
} // namespace businesslogic
} // namespace print
} // namespace vemo
