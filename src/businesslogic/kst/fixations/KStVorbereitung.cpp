/*
 * Fills the export map in two stages. evaluate first lets EStVorbereitung write into out, then
 * looks up the tax case and picks one of three field tables by its Unterfallart, which
 * MitwirkungsExport copies into the same map. Because both stages share out, their order decides
 * whose value remains when names coincide. The tables export the same variables, so a reader of
 * the map need not know the kind.
 */
#include "businesslogic/kst/fixations/KStVorbereitung.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/shared/fixations/MitwirkungsExport.h"
#include "businesslogic/shared/fixations/SteuerfallZugriff.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOSteuerFallBase.h>

using vemo::print::businesslogic::shared::MitwirkungsExport;
using vemo::print::businesslogic::shared::MitwirkungsFeld;
using vemo::print::businesslogic::shared::SteuerfallZugriff;

namespace {

const vemo::data::Unterfallart UFA_30(30);
const vemo::data::Unterfallart UFA_31(31);
const vemo::data::Unterfallart UFA_32(32);
const vemo::data::Unterfallart UFA_33(33);

// Each row pairs an export variable with the id of the field that fills it. The three tables list
// the same variables in the same order, and matching ids differ only in the third digit: the
// "nachname" field is 8019910, 8039910 or 8059910. A variable meant for all kinds needs a row in
// each table.
const MitwirkungsFeld MITWIRKUNG_30_31[] = {
    {"export.mitwirkung.nachname", "8019910"},
    {"export.mitwirkung.vorname", "8019911"},
    {"export.mitwirkung.strasse", "8019912"},
    {"export.mitwirkung.ort", "8019913"},
    {"export.mitwirkung.freitext", "8019915"},
    {"export.mitwirkung.mandantennummer", "8019916"},
    {"export.mitwirkung.bearbeiterk", "8019918"},
};
const MitwirkungsFeld MITWIRKUNG_32[] = {
    {"export.mitwirkung.nachname", "8039910"},
    {"export.mitwirkung.vorname", "8039911"},
    {"export.mitwirkung.strasse", "8039912"},
    {"export.mitwirkung.ort", "8039913"},
    {"export.mitwirkung.freitext", "8039915"},
    {"export.mitwirkung.mandantennummer", "8039916"},
    {"export.mitwirkung.bearbeiterk", "8039918"},
};
const MitwirkungsFeld MITWIRKUNG_33[] = {
    {"export.mitwirkung.nachname", "8059910"},
    {"export.mitwirkung.vorname", "8059911"},
    {"export.mitwirkung.strasse", "8059912"},
    {"export.mitwirkung.ort", "8059913"},
    {"export.mitwirkung.freitext", "8059915"},
    {"export.mitwirkung.mandantennummer", "8059916"},
    {"export.mitwirkung.bearbeiterk", "8059918"},
};

} // namespace

KStVorbereitung::KStVorbereitung() {}

KStVorbereitung::~KStVorbereitung() {}

void KStVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                               SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("KStVorbereitung::evaluate");
    {
        // Runs before the case is looked up, so these exports have been made even when the method
        // returns early below.
        EStVorbereitung est;
        est.evaluate(state, args, in, out);
    }

    // The case belongs to the service, so this reference must stay in scope for as long as fall is
    // used.
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    const vemo::data::VEmOSteuerFallBase* fall = nullptr;
    if (!SteuerfallZugriff::lese(*this, state, service, fall)) {
        return;
    }

    // Kinds 30 and 31 share a table; a case of kind 32 takes its "ort" from 8039913.
    const vemo::data::Unterfallart unterfallart = fall->getUnterfallart();
    if (unterfallart.compare(UFA_30) == 0 || unterfallart.compare(UFA_31) == 0) {
        MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_30_31, out);
    } else if (unterfallart.compare(UFA_32) == 0) {
        MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_32, out);
    } else if (unterfallart.compare(UFA_33) == 0) {
        MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_33, out);
    } else {
        // An unknown kind loses only the adviser exports; what EStVorbereitung wrote stays, and
        // the method ends normally.
        VEMOPRINT_LOG_ERROR(1024,
                            "Kann Mitwirkungsdaten nicht exportieren aufgrund unbekannter KSt Unterfallart: %s - "
                            "wird ignoriert",
                            unterfallart.getText().c_str());
    }
    VEMOPRINT_TRACE_LEAVE("KStVorbereitung::evaluate");
}

// Nothing is left to release, since est and service are locals of evaluate.
void KStVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("KStVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("KStVorbereitung::finalize");
}
