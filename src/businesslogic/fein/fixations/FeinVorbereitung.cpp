/*
 * Runs the income-tax preparation first and then adds the adviser's data for the Fein printouts to
 * the same output map. The later steps are independent of each other: an unknown Unterfallart or a
 * missing field is logged and the next step still runs. Field ids come either from the fixed
 * tables, chosen by Unterfallart, or from input variables that name the field to read.
 */
#include "businesslogic/fein/fixations/FeinVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/shared/fixations/EStVorlauf.h"
#include "businesslogic/shared/fixations/MitwirkungsExport.h"
#include "data/DataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/StringUtils.h>

using vemo::print::businesslogic::shared::EStVorlauf;
using vemo::print::businesslogic::shared::MitwirkungsExport;
using vemo::print::businesslogic::shared::MitwirkungsFeld;

namespace {

const vemo::data::Unterfallart UFA_90(90);
const vemo::data::Unterfallart UFA_95(95);

// Both tables fill the same export names and differ only in the field ids, 975... for Unterfallart
// 90 and 965... for 95. An export added to one table is therefore missing for the other kind of
// case until it is added there too.
const MitwirkungsFeld MITWIRKUNG_90[] = {
    {"export.mitwirkung.nachname", "9750080"},
    {"export.mitwirkung.vorname", "9750081"},
    {"export.mitwirkung.strasse", "9750082"},
    {"export.mitwirkung.mandantennummer", "9750087"},
    {"export.mitwirkung.bearbeiterk", "9750086"},
};
const MitwirkungsFeld MITWIRKUNG_95[] = {
    {"export.mitwirkung.nachname", "9650080"},
    {"export.mitwirkung.vorname", "9650081"},
    {"export.mitwirkung.strasse", "9650082"},
    {"export.mitwirkung.mandantennummer", "9650087"},
    {"export.mitwirkung.bearbeiterk", "9650086"},
};

// The value of the field that the input variable names; empty when the
// variable is absent or the field is not found (gefunden false). feldId
// receives the id read.
std::string feldwertAusEingabe(DataSetServiceVEmODataImpl& service, SimplyTypedMap* in, const std::string& variable,
                               std::string& feldId, bool& gefunden) {
    gefunden = false;
    feldId.clear();
    if (in == nullptr || !in->getStringVariable(variable, feldId)) {
        return std::string();
    }
    BaseIntrusivePtr<DataField> feld;
    // When the lookup fails, feldId keeps the id read, so that the caller can name the field in
    // its log line.
    if (!service.getDataField(feldId, feld) || !feld) {
        return std::string();
    }
    // Set even if the value is empty, which lets the caller tell an empty field from a missing
    // one.
    gefunden = true;
    return feld->getWert();
}

} // namespace

FeinVorbereitung::FeinVorbereitung() {}

FeinVorbereitung::~FeinVorbereitung() {}

void FeinVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                                SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("FeinVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    // Comes first because the steps below write to the same map after it; a false result ends the
    // call without the leave trace.
    if (!EStVorlauf::starte(*this, state, args, in, out, service)) {
        return;
    }
    vemo::print::businesslogic::BaseFixation basis;

    const vemo::data::VEmOSteuerFallBase* fall = service->getSteuerFall();
    // Everything below dereferences both pointers.
    if (fall == nullptr || out == nullptr) {
        VEMOPRINT_TRACE_LEAVE("FeinVorbereitung::evaluate");
        return;
    }

    const vemo::data::Unterfallart unterfallart = fall->getUnterfallart();
    if (unterfallart.compare(UFA_90) == 0) {
        MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_90, out);
    } else if (unterfallart.compare(UFA_95) == 0) {
        MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_95, out);
    } else {
        VEMOPRINT_LOG_ERROR(1024,
                            "Kann Mitwirkungsdaten nicht exportieren aufgrund unbekannter FEIN Unterfallart: %s - "
                            "wird ignoriert",
                            unterfallart.getText().c_str());
    }

    std::string feldId;
    bool gefunden = false;
    const std::string telefon =
        feldwertAusEingabe(*service, in, "mitwirkung.telefon.feldid", feldId, gefunden);
    if (gefunden) {
        const std::string prefix = MitwirkungsExport::leseEingabe(in, "mitwirkung.telefon.prefixWennNumerisch");
        // The prefix is passed along only if it is not empty and the number is purely numeric. A
        // number that isNumeric() rejects is exported as it stands.
        if (!prefix.empty() && vemo::util::isNumeric(telefon)) {
            out->setLiteralStringVariable("export.mitwirkung.aufbereiteteTelefonNr", prefix, telefon);
        } else {
            out->setLiteralStringVariable("export.mitwirkung.aufbereiteteTelefonNr", telefon);
        }
    } else {
        // \374 is the Latin-1 byte of the u umlaut, written as an octal escape so that the message
        // does not depend on the encoding of the source.
        VEMOPRINT_LOG_DEBUG(1024,
                            "Daten f\374r das Feld %s (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.",
                            feldId.c_str());
    }

    std::string plzFeldId;
    std::string ortFeldId;
    const std::string plz = feldwertAusEingabe(*service, in, "mitwirkung.plz.feldid", plzFeldId, gefunden);
    const std::string ort = feldwertAusEingabe(*service, in, "mitwirkung.ort.feldid", ortFeldId, gefunden);
    // Decides by content and not by gefunden, so a field that is found but empty counts as
    // missing. "12345" and "Musterstadt" give "12345 Musterstadt"; with one part missing the other
    // is exported without the blank, and with both missing the variable is not set here.
    if (!plz.empty() && !ort.empty()) {
        out->setLiteralStringVariable("export.mitwirkung.ort", plz + " " + ort);
    } else if (!plz.empty()) {
        out->setLiteralStringVariable("export.mitwirkung.ort", plz);
        VEMOPRINT_LOG_DEBUG(1024, "Daten f\374r das Feld %s (Ort im Bereich Mitwirkung) wurden nicht gefunden.",
                            ortFeldId.c_str());
    } else if (!ort.empty()) {
        out->setLiteralStringVariable("export.mitwirkung.ort", ort);
        VEMOPRINT_LOG_DEBUG(1024,
                            "Daten f\374r das Feld %s (Postleitzahl im Bereich Mitwirkung) wurden nicht gefunden.",
                            plzFeldId.c_str());
    } else {
        VEMOPRINT_LOG_DEBUG(1024,
                            "Daten f\374r das Feld %s (Postleitzahl im Bereich Mitwirkung) wurden nicht gefunden.",
                            plzFeldId.c_str());
    }

    // For a signed case this step leaves the variable as the income-tax run left it.
    if (!basis.istSteuerfallSigniert(fall)) {
        out->setStringVariable("export.block1030.unterschriftlinie.zeile2",
                               MitwirkungsExport::leseEingabe(in, "1030_unterschriftlinie_zeile2"));
    }
    VEMOPRINT_TRACE_LEAVE("FeinVorbereitung::evaluate");
}

// evaluate() keeps its data in locals, so there is nothing to release here.
void FeinVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("FeinVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("FeinVorbereitung::finalize");
}
