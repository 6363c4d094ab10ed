/*
 * Turns an income-tax declaration case into the export variables that its page descriptions print.
 * Evaluation first secures the data service, the declaration case and the global scope, then lets
 * BaseFixation write the common exports and adds names, participation data, tax office, period,
 * signature area and manufacturer id. Inputs of the page description mostly supply field ids,
 * prefixes or fixed texts, while the values come from the case. Case values go out as literal
 * text, separate from page text, which may be substituted. A value that cannot be found is mostly
 * logged or skipped, and the remaining exports still run.
 */
#include "businesslogic/est/fixations/EStVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/shared/fixations/SteuerfallZugriff.h"
#include "data/DataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/Finanzamt.h>
#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/util/StringUtils.h>

#include <memory>

using vemo::data::Unterfallart;
using vemo::data::VEmOErklSteuerFall;
using vemo::data::VEmOSteuerFallBase;
using vemo::print::businesslogic::BaseFixation;
using vemo::print::businesslogic::shared::SteuerfallZugriff;

const std::string EStVorbereitung::EXPORT_meta_telenuummer = "export.meta.telenummer";
const std::string EStVorbereitung::EXPORT_meta_vorgang = "export.meta.vorgang";
const std::string EStVorbereitung::EXPORT_meta_veranlagungszeitraum = "export.meta.veranlagungszeitraum";
const std::string EStVorbereitung::EXPORT_meta_veranlagungszeitraum_kurzform =
    "export.meta.veranlagungszeitraum.kurzform";
const std::string EStVorbereitung::EXPORT_steuernamen = "export.steuernamen";
// The four feldid inputs carry ids of data fields, not names; exportNamenSteuerpflichtige looks
// the names up in the case with them.
const std::string EStVorbereitung::INPUT_FELDID_STPFL1_NACHNAME = "feldid.stpfl1.nachname";
const std::string EStVorbereitung::INPUT_FELDID_STPFL1_VORNAME = "feldid.stpfl1.vorname";
const std::string EStVorbereitung::INPUT_FELDID_STPFL2_NACHNAME = "feldid.stpfl2.nachname";
const std::string EStVorbereitung::INPUT_FELDID_STPFL2_VORNAME = "feldid.stpfl2.vorname";
// Unlike the inputs above this is a switch: exactly "ja" silences the error for a case without the
// first taxpayer's name.
const std::string EStVorbereitung::INPUT_FELDID_NAME_STEUERPFL_OPTIONAL = "stpfl.name.optional";
const std::string EStVorbereitung::VALUE_NAME_STEUERPFL_OPTIONAL_YES = "ja";

namespace {

const char* const MSG_STEUERFALL_NICHT_GESETZT = "Steuerfall ist nicht gesetzt!";

const char* const EXPORT_UNTERSCHRIFTENDATUM = "export.unterschriftendatum";
const char* const EXPORT_MITWIRKUNG_ORT = "export.mitwirkung.ort";
const char* const EXPORT_MITWIRKUNG_TELEFON = "export.mitwirkung.aufbereiteteTelefonNr";
const char* const EXPORT_FINANZAMTNAME = "export.meta.finanzamtname";
const char* const EXPORT_HERSTELLERID = "export.schluesselbereich.herstellerid";
const char* const EXPORT_BLOCK1029 = "export.block1029.text";

const char* const INPUT_MITWIRKUNG_STAAT = "mitwirkung.staat.feldid";
const char* const INPUT_MITWIRKUNG_ORT = "mitwirkung.ort.feldid";
const char* const INPUT_MITWIRKUNG_TELEFON = "mitwirkung.telefon.feldid";
const char* const INPUT_TELEFON_PREFIX = "mitwirkung.telefon.prefixWennNumerisch";
const char* const INPUT_HERSTELLERID_PREFIX = "schluesselbereich.prefixFuerSteuerIds";
const char* const INPUT_BLOCK1029 = "1029.textWennEmpfangsvollmacht";
const char* const INPUT_UNTERSCHRIFTLINIE = "1030_unterschriftlinie";

// Kind code that selects the 7108 fields and the combined export of place and state.
const int KIND_MITWIRKUNG_7108 = 12;
// Inclusive: the block is already printed for 2003.
const int JAHR_BLOCK1029 = 2003;

// Pairs an export variable with the id of the data field that fills it.
struct Mitwirkungsfeld {
    const char* variable;
    const char* feld;
};

// Has no row for the place, since for this kind exportMitwirkungOrtUndStaat builds it from place
// and state.
const Mitwirkungsfeld MITWIRKUNG_7108[] = {
    {"export.mitwirkung.nachname", "7108001"},       {"export.mitwirkung.vorname", "7108002"},
    {"export.mitwirkung.strasse", "7108003"},        {"export.mitwirkung.freitext", "7108006"},
    {"export.mitwirkung.bearbeiterk", "7108008"},    {"export.mitwirkung.mandantennummer", "7108009"},
};

const Mitwirkungsfeld MITWIRKUNG[] = {
    {"export.mitwirkung.nachname", "0102401"},       {"export.mitwirkung.vorname", "0102501"},
    {"export.mitwirkung.strasse", "0102601"},        {"export.mitwirkung.ort", "0102701"},
    {"export.mitwirkung.freitext", "0102702"},       {"export.mitwirkung.bearbeiterk", "0102802"},
};
// Kept out of the table above because this variable has a second source field, tried when the
// first yields nothing.
const char* const EXPORT_MANDANTENNUMMER = "export.mitwirkung.mandantennummer";
const char* const MANDANTENNUMMER = "0102810";
const char* const MANDANTENNUMMER_ERSATZ = "0102104";

// The value of a string input, "" when absent (or no input map).
std::string eingabe(SimplyTypedMap* in, const std::string& name) {
    std::string value;
    if (in != nullptr) {
        in->getStringVariable(name, value);
    }
    return value;
}

// Tells an absent input from an empty one, which eingabe cannot do.
bool hatEingabe(SimplyTypedMap* in, const std::string& name, std::string& value) {
    return in != nullptr && in->getStringVariable(name, value);
}

// An export of text from the tax case, after an optional prefix of the page description.
void ausgabe(SimplyTypedMap* out, const std::string& name, const std::string& value,
             const std::string& prefix = std::string()) {
    // Without an output map the export is dropped silently, so callers need no check of their own.
    if (out != nullptr) {
        out->setLiteralStringVariable(name, prefix, value);
    }
}

// Kinds are compared by building an Unterfallart from the code; a compare result of 0 means equal.
bool istArt(const Unterfallart& art, int code) { return art.compare(Unterfallart(code)) == 0; }

bool istEineDerArten(const Unterfallart& art, std::initializer_list<int> codes) {
    for (int code : codes) {
        if (istArt(art, code)) {
            return true;
        }
    }
    return false;
}

// Value of the case's field, when found.
bool feldwert(const BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service, const std::string& feldId,
              std::string& value) {
    BaseIntrusivePtr<DataField> field;
    // On failure value is left as it was. Callers must test the result or start with an empty
    // string, as a reused variable would still hold the previous field's value.
    if (!service || !service->getDataField(feldId, field) || !field) {
        return false;
    }
    value = field->getWert();
    return true;
}

// Suffix of the signature-area names and whether the "1030" names get it.
void unterschriftenSuffix(const Unterfallart& art, int jahr, std::string& suffix, bool& auch1030) {
    // Kinds not handled below keep the empty suffix and thus the plain area names for every year.
    suffix.clear();
    auch1030 = true;
    // These kinds have three layouts, with 2010 on its own: 2009 gives ".bisVZ2009", 2010 gives
    // ".VZ2010" and 2011 gives ".abVZ2011". The remaining groups have two, and 2010 belongs to the
    // older one.
    if (istEineDerArten(art, {10, 12})) {
        suffix = jahr <= 2009 ? ".bisVZ2009" : (jahr == 2010 ? ".VZ2010" : ".abVZ2011");
    } else if (istArt(art, 50)) {
        suffix = jahr <= 2010 ? ".bisVZ2010" : ".abVZ2011";
        // For this kind the year affects the "1031" names only; the "1030" names stay plain.
        auch1030 = false;
    } else if (istEineDerArten(art, {20, 21})) {
        suffix = jahr <= 2010 ? ".bisVZ2010" : ".abVZ2011";
    } else if (istEineDerArten(art, {30, 31, 32, 33, 90, 95})) {
        suffix = jahr <= 2010 ? ".bisVZ2010" : ".abVZ2011";
        auch1030 = false;
    }
}

void exportMitwirkungOrtUndStaat(const BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service, SimplyTypedMap* in,
                                 SimplyTypedMap* out) {
    std::string staatKey;
    std::string ortKey;
    std::string staat;
    std::string ort;
    // An absent input and a field that is not found both leave the string empty, and the branches
    // below treat them alike. A field found with an empty value counts as missing too.
    if (hatEingabe(in, INPUT_MITWIRKUNG_STAAT, staatKey)) {
        feldwert(service, staatKey, staat);
    }
    if (hatEingabe(in, INPUT_MITWIRKUNG_ORT, ortKey)) {
        feldwert(service, ortKey, ort);
    }
    if (!ort.empty() && !staat.empty()) {
        // Also covers the case that both are empty: nothing is exported then, and only the state
        // is logged as missing.
        ausgabe(out, EXPORT_MITWIRKUNG_ORT, ort + " " + staat);
    } else if (staat.empty()) {
        if (!ort.empty()) {
            ausgabe(out, EXPORT_MITWIRKUNG_ORT, ort);
        }
        // \374 is the octal escape for the u-umlaut in ISO 8859-1, so the message is in that
        // encoding whatever the encoding of the source.
        VEMOPRINT_LOG_DEBUG(512, "Daten f\374r das Feld %s (Staat im Bereich Mitwirkung) wurden nicht gefunden.",
                            staatKey.c_str());
    } else {
        ausgabe(out, EXPORT_MITWIRKUNG_ORT, staat);
        VEMOPRINT_LOG_DEBUG(512, "Daten f\374r das Feld %s (Ort im Bereich Mitwirkung) wurden nicht gefunden.",
                            ortKey.c_str());
    }
}

void exportMitwirkungTelefon(const BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service, SimplyTypedMap* in,
                             SimplyTypedMap* out) {
    std::string key;
    std::string telefon;
    // The field is looked up only if its id was given. Without the input, key is still empty and
    // the log line names no field.
    if (!hatEingabe(in, INPUT_MITWIRKUNG_TELEFON, key) || !feldwert(service, key, telefon)) {
        VEMOPRINT_LOG_DEBUG(512,
                            "Daten f\374r das Feld %s (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.",
                            key.c_str());
        return;
    }
    const std::string prefix = eingabe(in, INPUT_TELEFON_PREFIX);
    // The prefix substitutes as page text; the number stays literal.
    ausgabe(out, EXPORT_MITWIRKUNG_TELEFON, telefon, vemo::util::isNumeric(telefon) ? prefix : std::string());
}

} // namespace

EStVorbereitung::EStVorbereitung() {}

EStVorbereitung::~EStVorbereitung() {}

void EStVorbereitung::evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                               SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("EStVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    const VEmOSteuerFallBase* steuerfall = nullptr;
    // Supplies both the data service and the tax case; if it fails, nothing is exported.
    if (!SteuerfallZugriff::lese(*this, state, service, steuerfall)) {
        return;
    }
    // The telephone number, the yes/no text and the tax-number export below need the declaration
    // type, so any other case ends here, before the first export.
    const VEmOErklSteuerFall* erklFall = dynamic_cast<const VEmOErklSteuerFall*>(steuerfall);
    if (erklFall == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(
            std::string("Steuerfall ist nicht vom Typ VEmOErklSteuerFall - EStVorbereitung wird abgebrochen"));
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    // Required before the first export, so a state without global variables leaves the output map
    // untouched.
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, global)) {
        return;
    }

    BaseFixation base;
    base.evaluate(state, exportVariables, in, out);
    exportNamenSteuerpflichtige(service, in, out);

    const bool signiert = base.istSteuerfallSigniert(steuerfall);
    // The date from the data is exported for unsigned cases only. The same flag later takes part
    // in choosing the signature area.
    if (!signiert) {
        exportDataField(state, "0102605", out, EXPORT_UNTERSCHRIFTENDATUM, true, "");
    }

    if (istArt(steuerfall->getUnterfallart(), KIND_MITWIRKUNG_7108)) {
        for (const Mitwirkungsfeld& feld : MITWIRKUNG_7108) {
            exportDataField(state, feld.feld, out, feld.variable, true, "");
        }
    } else {
        for (const Mitwirkungsfeld& feld : MITWIRKUNG) {
            exportDataField(state, feld.feld, out, feld.variable, true, "");
        }
        // The second field is read only when the first could not be exported, so it never replaces
        // a number already written.
        if (!exportDataField(state, MANDANTENNUMMER, out, EXPORT_MANDANTENNUMMER, true, "")) {
            exportDataField(state, MANDANTENNUMMER_ERSATZ, out, EXPORT_MANDANTENNUMMER, true, "");
        }
    }

    // This kind comes from the case's id, whereas the choice of fields above used the case's own
    // getUnterfallart. It decides on place and state and on the signature names, so the two calls
    // must not be merged unless both are known to agree.
    const Unterfallart gespeicherteArt = steuerfall->getSteuerFallId().getUnterfallart();
    if (istArt(gespeicherteArt, KIND_MITWIRKUNG_7108)) {
        exportMitwirkungOrtUndStaat(service, in, out);
    }

    exportFinanzamtName(steuerfall, out);
    ausgabe(out, EXPORT_meta_telenuummer, erklFall->getTelenummer());
    ausgabe(out, EXPORT_meta_vorgang, steuerfall->getVorgang());
    exportVeranlagungszeitraumAlsJahr(steuerfall->getVeranlagungszeitraum(), out);
    base.exportSteuernummerOderOrdnungsbegriff(service, erklFall, in, out);

    const int jahr = steuerfall->getVeranlagungszeitraum().getJahr();
    std::string suffix;
    bool auch1030 = true;
    unterschriftenSuffix(gespeicherteArt, jahr, suffix, auch1030);
    // Kind 50 in 2012 gives "1031_lang.abVZ2011" but plain "1030_lang"; kind 20 in the same year
    // gives the suffix to both.
    const std::string suffix1030 = auch1030 ? suffix : std::string();

    bool gefunden = false;
    const std::string wert0100076 = steuerfall->getFeldWert(gefunden, "0100076", 1, 1);
    // Either source is enough: the text must be exactly "ja", or field 0100076 must exist with the
    // value "1". Its value counts only if gefunden was set.
    const bool variante = erklFall->getJaNeinText() == "ja" || (gefunden && wert0100076 == "1");
    base.exportUnterschriftenbereich(signiert, variante, "1031_lang" + suffix, "1031_kurz" + suffix,
                                     "1030_lang" + suffix1030, "1030_kurz" + suffix1030, INPUT_UNTERSCHRIFTLINIE, in,
                                     out);

    exportMitwirkungTelefon(service, in, out);
    exportHerstellerID(steuerfall, in, out);

    // Needs both the year and an authorised recipient. If the page description gives no text, the
    // variable is still set, to an empty string.
    if (jahr >= JAHR_BLOCK1029 && steuerfall->hatEmpfangsvollmacht()) {
        if (out != nullptr) {
            out->setStringVariable(EXPORT_BLOCK1029, eingabe(in, INPUT_BLOCK1029)); // the page description's text
        }
    }
    VEMOPRINT_TRACE_LEAVE("EStVorbereitung::evaluate");
}

void EStVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("EStVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("EStVorbereitung::finalize");
}

// Tries to export the office's name and falls back to its number, so the variable gets a readable
// value whenever there is a tax case.
void EStVorbereitung::exportFinanzamtName(VEmOSteuerFallBase const* steuerfall, SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("EStVorbereitung::exportFinanzamtName");
    if (steuerfall == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(MSG_STEUERFALL_NICHT_GESETZT));
        return;
    }
    const unsigned int nummer = steuerfall->getFinanzamtNummer();
    const Unterfallart art = steuerfall->getSteuerFallId().getUnterfallart();
    const vemo::data::Veranlagungszeitraum& zeitraum = steuerfall->getVeranlagungszeitraum();
    // The service depends on kind and period, and there may be none for a combination. The
    // unique_ptr owns it and releases it on the early return as well.
    std::unique_ptr<vemo::data::VEmOUfaVzDatenService> datenService(vemo::data::getUfaVzDatenService(art, zeitraum));
    if (!datenService) {
        VEMOPRINT_LOG_ERROR(1024,
                            "UfaVzDatenservice konnte fuer UFA >%s< und VZ >%s< nicht geladen werden. Finanzamt "
                            "nicht extrahierbar - wird ignoriert",
                            art.getText().c_str(), zeitraum.getText().c_str());
    } else {
        vemo::data::Finanzamt finanzamt;
        if (datenService->getFinanzamt(nummer, finanzamt)) {
            ausgabe(out, EXPORT_FINANZAMTNAME, finanzamt.getName1() + " " + finanzamt.getName2());
            VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportFinanzamtName");
            return;
        }
    }
    // Reached both without a service and when the service does not know the number. The bare
    // number is exported so that the office can still be identified on the printout.
    VEMOPRINT_LOG_ERROR(128, "Kann Namen fuer Finanzamt mit Nr=%u nicht ermitteln - vermerke Nummer", nummer);
    ausgabe(out, EXPORT_FINANZAMTNAME, vemo::util::long2String(static_cast<long>(nummer)));
    VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportFinanzamtName");
}

void EStVorbereitung::exportHerstellerID(VEmOSteuerFallBase const* steuerfall, SimplyTypedMap* in,
                                         SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("EStVorbereitung::exportHerstellerID");
    if (steuerfall == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(MSG_STEUERFALL_NICHT_GESETZT));
        return;
    }
    const std::string prefix = eingabe(in, INPUT_HERSTELLERID_PREFIX);
    const std::string id = steuerfall->getHerstellerId();
    // Without an id a single blank is exported and the prefix is left out, so no prefix is printed
    // with nothing behind it.
    if (id.empty()) {
        ausgabe(out, EXPORT_HERSTELLERID, " ");
    } else {
        ausgabe(out, EXPORT_HERSTELLERID, id, prefix);
    }
    VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportHerstellerID");
}

void EStVorbereitung::exportVeranlagungszeitraumAlsJahr(vemo::data::Veranlagungszeitraum const& zeitraum,
                                                        SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("EStVorbereitung::exportVeranlagungszeitraum");
    const std::string& text = zeitraum.getText();
    ausgabe(out, EXPORT_meta_veranlagungszeitraum, text);
    // Takes the third and fourth characters: "2010" becomes "10". The length check yields an empty
    // short form for texts of up to two characters and keeps substr from throwing on those shorter
    // than its start position.
    ausgabe(out, EXPORT_meta_veranlagungszeitraum_kurzform, text.size() > 2 ? text.substr(2, 2) : std::string());
    VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportVeranlagungszeitraum");
}

// Builds one line from up to four fields, surname first, such as "Muster Max und Muster Eva". The
// first person is mandatory: without that name nothing is exported, even if the second person's is
// present.
void EStVorbereitung::exportNamenSteuerpflichtige(BaseIntrusivePtr<DataSetServiceVEmODataImpl> service,
                                                  SimplyTypedMap* in, SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("EStVorbereitung::exportNamenSteuerpflichtige");
    const std::string nachname1 = eingabe(in, INPUT_FELDID_STPFL1_NACHNAME);
    const std::string vorname1 = eingabe(in, INPUT_FELDID_STPFL1_VORNAME);
    const std::string nachname2 = eingabe(in, INPUT_FELDID_STPFL2_NACHNAME);
    const std::string vorname2 = eingabe(in, INPUT_FELDID_STPFL2_VORNAME);
    // One of the two ids is enough. This error concerns the page description's inputs and is
    // logged even if the name is declared optional.
    if (nachname1.empty() && vorname1.empty()) {
        VEMOPRINT_LOG_ERROR(512,
                            "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >%s< oder >%s< muss als "
                            "Eingabevariable fuer die Fixierungsklasse gesetzt sein.",
                            INPUT_FELDID_STPFL1_NACHNAME.c_str(), INPUT_FELDID_STPFL1_VORNAME.c_str());
        VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportNamenSteuerpflichtige");
        return;
    }

    std::string namen;
    std::string wert;
    if (!nachname1.empty() && feldwert(service, nachname1, wert)) {
        namen += wert;
    }
    if (!vorname1.empty() && feldwert(service, vorname1, wert)) {
        // The blank is added even if the surname was not found; the trim below removes it, so a
        // first name alone comes out without a gap in front.
        namen += " " + wert;
    }
    namen = vemo::util::trim(namen, " \t\r\n");
    if (namen.empty()) {
        // The switch only suppresses the log entry; with or without it the export is left out.
        if (eingabe(in, INPUT_FELDID_NAME_STEUERPFL_OPTIONAL) != VALUE_NAME_STEUERPFL_OPTIONAL_YES) {
            VEMOPRINT_LOG_ERROR(512,
                                "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >%s< oder >%s< muss "
                                "im Nutzdatensatz vorhanden sein.",
                                nachname1.c_str(), vorname1.c_str());
        }
        VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportNamenSteuerpflichtige");
        return;
    }

    // Records that the joining word is already there, so it appears once. With only a first name
    // for the second person the result is "Muster Max und Eva".
    bool und = false;
    if (!nachname2.empty() && feldwert(service, nachname2, wert)) {
        namen += " und " + wert;
        und = true;
    }
    if (!vorname2.empty() && feldwert(service, vorname2, wert)) {
        if (!und) {
            namen += " und";
        }
        namen += " " + wert;
    }
    // Trimmed again because the second person's values may end in blanks or be empty.
    ausgabe(out, EXPORT_steuernamen, vemo::util::trim(namen, " \t\r\n"));
    VEMOPRINT_TRACE_LEAVE("EStVorbereitung::exportNamenSteuerpflichtige");
}
