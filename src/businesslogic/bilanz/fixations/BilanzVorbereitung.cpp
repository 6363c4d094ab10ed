/*
 * Fills the output variables for the printout of a balance-sheet case. evaluate() checks service,
 * tax case, case type and global variables, then runs the common exports of BaseFixation and
 * EStVorbereitung on the same output map and ends with one sender block for the data supplier. A
 * failed check throws a PrintException, whereas AnmStVorbereitung returns quietly in such cases.
 */
#include "businesslogic/bilanz/fixations/BilanzVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintException.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/DatenLieferant.h>
#include <vemo/data/VEmOErklSteuerFall.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace bilanz {
namespace fixations {

BilanzVorbereitung::BilanzVorbereitung() {}

BilanzVorbereitung::~BilanzVorbereitung() {}

// All checks come before the first export, so when one of them throws, this method has not yet
// written to the output map.
void BilanzVorbereitung::evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                                  SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("BilanzVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("Kein Zugriff auf den DataSetService - BilanzVorbereitung wird abgebrochen", __FILE__,
                             __LINE__);
    }
    const vemo::data::VEmOSteuerFallBase* steuerfall = service->getSteuerFall();
    if (steuerfall == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden - BilanzVorbereitung wird abgebrochen", __FILE__, __LINE__);
    }
    // The derived type is needed for the identifier queries below; the cast gives null for a case
    // of another class.
    const vemo::data::VEmOErklSteuerFall* erklFall = dynamic_cast<const vemo::data::VEmOErklSteuerFall*>(steuerfall);
    if (erklFall == nullptr) {
        throw PrintException("Steuerfall ist nicht vom Typ VEmOErklSteuerFall - BilanzVorbereitung wird abgebrochen",
                             __FILE__, __LINE__);
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, global)) {
        throw PrintException("Kein globaler Variablenspeicher vorhanden - BilanzVorbereitung wird abgebrochen",
                             __FILE__, __LINE__);
    }

    EStVorbereitung est;
    BaseFixation base;
    base.evaluate(state, exportVariables, in, out);
    est.exportNamenSteuerpflichtige(service, in, out);
    est.exportFinanzamtName(steuerfall, out);
    base.exportiereVeranlagungszeitraumKomplex(steuerfall->getVeranlagungszeitraum(), out,
                                               EStVorbereitung::EXPORT_meta_veranlagungszeitraum, std::string());
    // Both conditions are needed: the identifier may be of another kind, or of the right kind but
    // empty. In either case the tax number export is skipped with an info line and the evaluation
    // goes on.
    if (erklFall->getIdentifikatorArt() == vemo::data::VEmOErklSteuerFall::IDENTIFIKATOR_STEUERNUMMER &&
        !erklFall->getIdentifikator().empty()) {
        base.exportSteuernummer(steuerfall, in, out, BaseFixation::EXPORT_SCHLUESSEL_STEUERNUMMER);
    } else {
        VEMOPRINT_LOGTEXT_INFO(std::string("Bilanz-Steuerfall enthaelt keine Steuernummer - wird ignoriert!"));
    }
    // Stays empty without an input map, so the sender block is still exported, with an empty
    // heading.
    std::string ueberschrift;
    if (in != nullptr) {
        in->getStringVariable("absender.datenlieferant.ueberschrift", ueberschrift);
    }
    base.exportAbsenderDatenLieferant(in, out, 1, steuerfall->getDatenLieferant(), ueberschrift);
    VEMOPRINT_TRACE_LEAVE("BilanzVorbereitung::evaluate");
}

void BilanzVorbereitung::finalize(FormatState*) {}

} // namespace fixations
} // namespace bilanz
} // namespace businesslogic
} // namespace print
} // namespace vemo
