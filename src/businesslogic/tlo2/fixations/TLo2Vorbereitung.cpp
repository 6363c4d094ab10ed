#include "businesslogic/tlo2/fixations/TLo2Vorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintException.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace tlo2 {
namespace fixations {

TLo2Vorbereitung::TLo2Vorbereitung() {}

TLo2Vorbereitung::~TLo2Vorbereitung() {}

void TLo2Vorbereitung::evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                                SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("TLo2Vorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("Kein Zugriff auf den DataSetService - TLo2Vorbereitung wird abgebrochen", __FILE__,
                             __LINE__);
    }
    if (service->getSteuerFall() == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden - TLo2Vorbereitung wird abgebrochen", __FILE__, __LINE__);
    }
    BaseFixation base;
    base.evaluate(state, exportVariables, in, out);
    VEMOPRINT_TRACE_LEAVE("TLo2Vorbereitung::evaluate");
}

void TLo2Vorbereitung::finalize(FormatState*) {}

BaseObject* AllocatorTLo2Vorbereitung::allocate() { return new TLo2Vorbereitung(); }

} // namespace fixations
} // namespace tlo2
} // namespace businesslogic
} // namespace print
} // namespace vemo
