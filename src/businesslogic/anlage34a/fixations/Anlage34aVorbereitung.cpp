/*
 * Fills the output map for the Anlage 34a printout by combining export steps of BaseFixation and
 * EStVorbereitung with two direct writes. evaluate first makes sure of the service, the case, its
 * type and the global scope, and leaves before the first export if one is missing, so these checks
 * never leave a partly filled map.
 */
#include "businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/shared/fixations/SteuerfallZugriff.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/VEmOErklSteuerFall.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace anlage34a {
namespace fixations {

Anlage34aVorbereitung::Anlage34aVorbereitung() {}

Anlage34aVorbereitung::~Anlage34aVorbereitung() {}

void Anlage34aVorbereitung::evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                                     SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("Anlage34aVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    const vemo::data::VEmOSteuerFallBase* fall = nullptr;
    if (!shared::SteuerfallZugriff::lese(*this, state, service, fall)) {
        return;
    }
    // The Telenummer and the tax number export need the declaration type, while the other steps
    // work on the base type.
    const vemo::data::VEmOErklSteuerFall* erklFall = dynamic_cast<const vemo::data::VEmOErklSteuerFall*>(fall);
    if (erklFall == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(
            std::string("Steuerfall ist nicht vom Typ VEmOErklSteuerFall - Anlage34aVorbereitung wird abgebrochen"));
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    // Serves as a precondition only; the view obtained here is not read afterwards.
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, global)) {
        return;
    }

    EStVorbereitung est;
    BaseFixation base;
    // The common exports run first, so a later step that writes the same name replaces their
    // value.
    base.evaluate(state, exportVariables, in, out);
    est.exportFinanzamtName(fall, out);
    // The test covers just the two direct writes; the helper calls receive out as it is, null
    // included.
    if (out != nullptr) {
        out->setLiteralStringVariable(EStVorbereitung::EXPORT_meta_telenuummer, erklFall->getTelenummer());
        out->setLiteralStringVariable(EStVorbereitung::EXPORT_meta_vorgang, fall->getVorgang());
    }
    est.exportVeranlagungszeitraumAlsJahr(fall->getVeranlagungszeitraum(), out);
    base.exportSteuernummerOderOrdnungsbegriff(service, erklFall, in, out);
    est.exportHerstellerID(fall, in, out);
    VEMOPRINT_TRACE_LEAVE("Anlage34aVorbereitung::evaluate");
}

void Anlage34aVorbereitung::finalize(FormatState*) {}

} // namespace fixations
} // namespace anlage34a
} // namespace businesslogic
} // namespace print
} // namespace vemo
