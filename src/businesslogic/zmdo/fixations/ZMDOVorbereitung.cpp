/*
 * Fills the output map for one printout by running a local BaseFixation over the case held by the
 * data-set service. The preconditions are checked first: service, case and case type, in that
 * order, since each depends on the one before. After them the common base exports run, followed by
 * the additional ones, all into the same output map.
 */
#include "businesslogic/zmdo/fixations/ZMDOVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/shared/fixations/MitwirkungsExport.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintException.h"
#include "util/PrintLog.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>

using vemo::print::businesslogic::shared::MitwirkungsExport;

namespace vemo {
namespace print {
namespace businesslogic {
namespace zmdo {
namespace fixations {

ZMDOVorbereitung::ZMDOVorbereitung() {}

ZMDOVorbereitung::~ZMDOVorbereitung() {}

void ZMDOVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                                SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("ZMDOVorbereitung::evaluate");
    // Stays in scope to the end of the method, while the raw case pointer obtained from it is in
    // use.
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - ZMDOVorbereitung wird abgebrochen", __FILE__, __LINE__);
    }
    const vemo::data::VEmOSteuerFallBase* fall = service->getSteuerFall();
    if (fall == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht "
                             "funktionsfaehig - ZMDOVorbereitung wird abgebrochen",
                             __FILE__, __LINE__);
    }
    // The cast yields null for any other case type. Nothing has been written to the output map by
    // then, and unlike the two failures above this one returns normally, so the caller sees no
    // exception.
    const vemo::data::VEmOAnmeldeSteuerFall* anmeldung = dynamic_cast<const vemo::data::VEmOAnmeldeSteuerFall*>(fall);
    if (anmeldung == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(
            std::string("Steuerfall ist nicht vom Typ VEmOAnmeldeSteuerFall - ZMDOVorbereitung wird abgebrochen"));
        return;
    }

    // A local object, so nothing of it carries over from one evaluate call to the next.
    BaseFixation basis;
    basis.evaluate(state, args, in, out);
    basis.exportUStId(fall, in, out, BaseFixation::EXPORT_SCHLUESSEL_STEUERNUMMER);
    // The heading is the one sender value read from the input map here; the other arguments are
    // fixed texts.
    basis.exportAbsender(state, in, out, 1, MitwirkungsExport::leseEingabe(in, "absender.ueberschrift"), "", "",
                         "name_Unternehmen", "strasse", "hausnummer", "hausnummerzusatz", "plz", "ort", "telefon", "");
    const bool signiert = basis.istSteuerfallSigniert(fall);
    basis.exportUnterschriftenbereich(signiert, false, "gibt-es-nicht", "1031_kurz", "gibt-es-nicht", "1030_kurz",
                                      "1030_unterschriftlinie", in, out);
    basis.exportAnmeldeTyp(anmeldung, out);
    basis.exportiereVeranlagungszeitraumKomplex(fall->getVeranlagungszeitraum(), out,
                                                BaseFixation::EXPORT_SCHLUESSEL_ANMELDUNGSZEITRAUM, "Anmeldung zum ");
    VEMOPRINT_TRACE_LEAVE("ZMDOVorbereitung::evaluate");
}

// Nothing to release, because evaluate keeps its working objects in local variables.
void ZMDOVorbereitung::finalize(FormatState*) {}

} // namespace fixations
} // namespace zmdo
} // namespace businesslogic
} // namespace print
} // namespace vemo
