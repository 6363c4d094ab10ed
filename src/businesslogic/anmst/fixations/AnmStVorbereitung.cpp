/*
 * Fills the output variables for the printout of an advance return. evaluate() first checks that
 * service, tax case, case type and global variables are there, then lets BaseFixation and
 * EStVorbereitung do the common exports, and between them lays out the numbered sender blocks.
 * Which parties appear, and in which block, depends on the sub-case kind; a block that stays free
 * moves the tax adviser up by one. The helpers in the anonymous namespace read headings from the
 * input map and field values from the service, and rewrite block 1 for a debtor abroad after that
 * block has been exported.
 */
#include "businesslogic/anmst/fixations/AnmStVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/shared/fixations/SteuerfallZugriff.h"
#include "data/DataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOAnmeldeSteuerFall.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace anmst {
namespace fixations {

// These texts are the ids by which case fields are looked up, so a changed letter makes a lookup
// miss instead of failing to compile. They are built by dynamic initialization: static objects of
// another translation unit must not read them during their own initialization, because the order
// between units is not fixed.
const std::string AnmStVorbereitung::FELD_ANMST_EDS_TYP = "EDS_TYP";
const std::string AnmStVorbereitung::FELD_ANMST_EDS_TYP_VERSION = "EDS_TYP_VERSION";
const std::string AnmStVorbereitung::FELD_ANMST_DATENLIEFERANT_NAME = "DATENLIEFERANT_NAME";
const std::string AnmStVorbereitung::FELD_ANMST_DATENLIEFERANT_STRASSE = "DATENLIEFERANT_STRASSE";
const std::string AnmStVorbereitung::FELD_ANMST_DATENLIEFERANT_PLZ = "DATENLIEFERANT_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_DATENLIEFERANT_ORT = "DATENLIEFERANT_ORT";
const std::string AnmStVorbereitung::FELD_ANMST_DATENLIEFERANT_TELEFON = "DATENLIEFERANT_TELEFON";
const std::string AnmStVorbereitung::FELD_ANMST_DATENLIEFERANT_EMAIL = "DATENLIEFERANT_EMAIL";
const std::string AnmStVorbereitung::FELD_ANMST_ERSTELLUNGS_DATUM = "ERSTELLUNGS_DATUM";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_BEZEICHNUNG = "BERATER_BEZEICHNUNG";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_VORNAME = "BERATER_VORNAME";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_NACHNAME = "BERATER_NACHNAME";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_NAMENSVORSATZ = "BERATER_NAMENSVORSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_NAMENSZUSATZ = "BERATER_NAMENSZUSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_STRASSE = "BERATER_STRASSE";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_HAUSNUMMER = "BERATER_HAUSNUMMER";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_HSNR_ZUSATZ = "BERATER_HSNR_ZUSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_ANSCHRIFTEN_ZUSATZ = "BERATER_ANSCHRIFTEN_ZUSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_ORT = "BERATER_ORT";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_PLZ = "BERATER_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_AUSLANDS_PLZ = "BERATER_AUSLANDS_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_LAND = "BERATER_LAND";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_POSTFACH = "BERATER_POSTFACH";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_POSTFACH_ORT = "BERATER_POSTFACH_ORT";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_POSTFACH_PLZ = "BERATER_POSTFACH_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_GROSSKUNDEN_PLZ = "BERATER_GROSSKUNDEN_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_TELEFON = "BERATER_TELEFON";
const std::string AnmStVorbereitung::FELD_ANMST_BERATER_EMAIL = "BERATER_EMAIL";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_BEZEICHNUNG = "UNTERNEHMER_BEZEICHNUNG";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_VORNAME = "UNTERNEHMER_VORNAME";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_NACHNAME = "UNTERNEHMER_NACHNAME";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_NAMENSVORSATZ = "UNTERNEHMER_NAMENSVORSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_NAMENSZUSATZ = "UNTERNEHMER_NAMENSZUSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_STRASSE = "UNTERNEHMER_STRASSE";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_HAUSNUMMER = "UNTERNEHMER_HAUSNUMMER";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_HSNR_ZUSATZ = "UNTERNEHMER_HSNR_ZUSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_ANSCHRIFTEN_ZUSATZ = "UNTERNEHMER_ANSCHRIFTEN_ZUSATZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_ORT = "UNTERNEHMER_ORT";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_PLZ = "UNTERNEHMER_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_AUSLANDS_PLZ = "UNTERNEHMER_AUSLANDS_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_LAND = "UNTERNEHMER_LAND";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_POSTFACH = "UNTERNEHMER_POSTFACH";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_POSTFACH_ORT = "UNTERNEHMER_POSTFACH_ORT";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_POSTFACH_PLZ = "UNTERNEHMER_POSTFACH_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_GROSSKUNDEN_PLZ = "UNTERNEHMER_GROSSKUNDEN_PLZ";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_TELEFON = "UNTERNEHMER_TELEFON";
const std::string AnmStVorbereitung::FELD_ANMST_UNTERNEHMER_EMAIL = "UNTERNEHMER_EMAIL";
const std::string AnmStVorbereitung::FELD_ANMST_MANDANT_NAME = "MANDANT_NAME";
const std::string AnmStVorbereitung::FELD_ANMST_MANDANT_VORNAME = "MANDANT_VORNAME";
const std::string AnmStVorbereitung::FELD_ANMST_MANDANT_NUMMER = "MANDANT_NUMMER";
const std::string AnmStVorbereitung::FELD_ANMST_MANDANT_BEARBEITER_KENNZEICHEN = "MANDANT_BEARBEITER_KENNZEICHEN";
// The ids for the kind "KapEStA" are in mixed case with shortened parts such as "Str" and
// "HNrZusatz", unlike the upper-case group above. The constant for the surname ends in NACHNAME,
// but its id is "Berater_Name".
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_BEZEICHNUNG = "Berater_Bezeichnung";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_VORNAME = "Berater_Vorname";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_NACHNAME = "Berater_Name";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_STRASSE = "Berater_Str";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_HAUSNUMMER = "Berater_Hausnummer";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_HSNR_ZUSATZ = "Berater_HNrZusatz";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_ORT = "Berater_Ort";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_PLZ = "Berater_PLZ";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_TELEFON = "Berater_Telefon";
const std::string AnmStVorbereitung::FELD_KAPESTA_BERATER_EMAIL = "Berater_Email";
// The debtor has one name field and no separate designation or first name, which is why evaluate()
// passes empty ids for those two arguments.
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_NAME = "Schuldner_Name";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_STRASSE = "Schuldner_Str";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_HAUSNUMMER = "Schuldner_Hausnummer";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_HSNR_ZUSATZ = "Schuldner_HNrZusatz";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_ORT = "Schuldner_Ort";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_PLZ = "Schuldner_PLZ";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_TELEFON = "Schuldner_Telefon";
const std::string AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_EMAIL = "Schuldner_Email";
// The adviser ids for "KapEStInvStG" have the same texts as those for "KapEStA", yet they are
// separate constants. A change of an id that concerns both kinds has to be made in both groups.
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_BEZEICHNUNG = "Berater_Bezeichnung";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_VORNAME = "Berater_Vorname";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_NACHNAME = "Berater_Name";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_STRASSE = "Berater_Str";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_HAUSNUMMER = "Berater_Hausnummer";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_HSNR_ZUSATZ = "Berater_HNrZusatz";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_ORT = "Berater_Ort";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_PLZ = "Berater_PLZ";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_TELEFON = "Berater_Telefon";
const std::string AnmStVorbereitung::FELD_KAPESTIN_BERATER_EMAIL = "Berater_Email";
// The representative can carry a company name next to first name and surname, so this party fills
// all three name arguments of exportAbsender().
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_KAPITALGESELLSCHAFT = "Vertreter_Kapitalgesellschaft";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_VORNAME = "Vertreter_Vorname";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_NACHNAME = "Vertreter_Name";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_STRASSE = "Vertreter_Str";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_HAUSNUMMER = "Vertreter_Hausnummer";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_HSNR_ZUSATZ = "Vertreter_HNrZusatz";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_ORT = "Vertreter_Ort";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_PLZ = "Vertreter_PLZ";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_TELEFON = "Vertreter_Telefon";
const std::string AnmStVorbereitung::FELD_KAPESTIN_VERTRETER_EMAIL = "Vertreter_Email";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_NAME = "Gesellschaft_Name";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_STRASSE = "Gesellschaft_Str";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_HAUSNUMMER = "Gesellschaft_Hausnummer";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_HSNR_ZUSATZ = "Gesellschaft_HNrZusatz";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_ORT = "Gesellschaft_Ort";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_PLZ = "Gesellschaft_PLZ";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_TELEFON = "Gesellschaft_Telefon";
const std::string AnmStVorbereitung::FELD_KAPESTIN_GESELLSCHAFT_EMAIL = "Gesellschaft_Email";

namespace {

// Names of variables in the input map, not field ids of the case. Each holds the heading for one
// party's sender block and is read through eingabe().
const char* const INPUT_UEBERSCHRIFT_SCHULDNER = "absender.schuldner.ueberschrift";
const char* const INPUT_UEBERSCHRIFT_BERATER = "absender.berater.ueberschrift";
const char* const INPUT_UEBERSCHRIFT_VERTRETER = "absender.vertreter.ueberschrift";
const char* const INPUT_UEBERSCHRIFT_DATENLIEFERANT = "absender.datenlieferant.ueberschrift";
const char* const INPUT_UEBERSCHRIFT_UNTERNEHMER = "absender.unternehmer.ueberschrift";

// Field ids of the debtor's foreign address. They are used only by exportSchuldnerAusland() and
// are not part of the public constants of the class.
const char* const FELD_SCHULDNER_AUSLANDSPLZ = "Schuldner_AuslandsPLZ";
const char* const FELD_SCHULDNER_LAND = "Schuldner_Land";
// Names in the output map. They have to match the names under which the sender export stores
// postcode and town of block 1, because the town is read back from there and both are then
// overwritten.
const char* const EXPORT_ABSENDER_1_PLZ = "export.absender.1.plz";
const char* const EXPORT_ABSENDER_1_ORT = "export.absender.1.ort";

// Reads one text from the input map. Without a map the result is an empty string, so callers can
// pass it on as a heading without a check of their own. The lookup's return value is not
// evaluated.
std::string eingabe(SimplyTypedMap* in, const std::string& name) {
    std::string value;
    if (in != nullptr) {
        in->getStringVariable(name, value);
    }
    return value;
}

// Returns true when the field exists, even if its value is an empty string; callers thus learn
// about presence, not about content. Both the return value and the pointer are tested before the
// field is dereferenced. On false, value keeps what it held before.
bool feldwert(DataSetServiceVEmODataImpl& service, const std::string& feldId, std::string& value) {
    BaseIntrusivePtr<DataField> field;
    if (!service.getDataField(feldId, field) || !field) {
        return false;
    }
    value = field->getWert();
    return true;
}

// A debtor without domestic postcode: block 1 ".plz" = foreign postcode,
// blank, town[, ", " country]; block 1 ".ort" empty.
void exportSchuldnerAusland(DataSetServiceVEmODataImpl& service, SimplyTypedMap* out) {
    std::string plz;
    std::string auslandsPlz;
    // The order of the tests matters: a null output map ends the check before a field is read. A
    // domestic postcode field that exists stops the rewrite, whatever its value, and so does a
    // missing foreign postcode field. In these cases block 1 stays as the sender export left it.
    if (out == nullptr || feldwert(service, AnmStVorbereitung::FELD_KAPESTA_SCHULDNER_PLZ, plz) ||
        !feldwert(service, FELD_SCHULDNER_AUSLANDSPLZ, auslandsPlz)) {
        return;
    }
    std::string ort;
    // The town comes from the output map and not from the case, so block 1 must already have been
    // exported when this runs.
    out->getStringVariable(EXPORT_ABSENDER_1_ORT, ort);
    // Example: foreign postcode "1010", town "Wien" and country "Austria" become "1010 Wien,
    // Austria". Without a country field the text ends after the town, with no comma.
    std::string text = auslandsPlz + " " + ort;
    std::string land;
    if (feldwert(service, FELD_SCHULDNER_LAND, land)) {
        text += ", " + land;
    }
    out->setLiteralStringVariable(EXPORT_ABSENDER_1_PLZ, text);
    // The town is now part of the postcode text; if it stayed here as well, block 1 would hold it
    // twice.
    out->setLiteralStringVariable(EXPORT_ABSENDER_1_ORT, std::string());
}

} // namespace

AnmStVorbereitung::AnmStVorbereitung() {}

AnmStVorbereitung::~AnmStVorbereitung() {}

// Runs all checks before the first export, so a refusal leaves the output map untouched by this
// method. After that come the common exports, the sender blocks for the sub-case kind, and finally
// registration type, period and tax office name. The exports write to the same output map. The
// heading lookups cope with a null input map.
void AnmStVorbereitung::evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                                 SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("AnmStVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    const vemo::data::VEmOSteuerFallBase* steuerfall = nullptr;
    // Fills service and steuerfall together. Both are dereferenced further down without another
    // check, so the method must end here when the call reports false.
    if (!shared::SteuerfallZugriff::lese(*this, state, service, steuerfall)) {
        return;
    }
    // The cast yields null for a case of another class. The derived pointer is needed for
    // exportAnmeldeTyp() at the end; the other exports work with the base pointer.
    const vemo::data::VEmOAnmeldeSteuerFall* anmeldung =
        dynamic_cast<const vemo::data::VEmOAnmeldeSteuerFall*>(steuerfall);
    if (anmeldung == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(
            std::string("Steuerfall ist nicht vom Typ VEmOAnmeldeSteuerFall - AnmStVorbereitung wird abgebrochen"));
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    // Serves as a precondition: the method stops if the global scope is not available, and the
    // pointer itself is not used afterwards.
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, global)) {
        return;
    }

    // Both helpers are local objects used by composition, as the class does not derive from them.
    // They are created anew on each call, so nothing held in them carries over from one evaluation
    // to the next.
    BaseFixation base;
    EStVorbereitung est;
    base.evaluate(state, exportVariables, in, out);
    est.exportNamenSteuerpflichtige(service, in, out);
    base.exportSteuernummer(steuerfall, in, out, BaseFixation::EXPORT_SCHLUESSEL_STEUERNUMMER);

    const vemo::data::Unterfallart art = steuerfall->getUnterfallart();
    // The kind decides which field ids are valid for the sender blocks. Kinds other than the two
    // compared here take the last branch with the upper-case ids.
    if (art.compare(vemo::data::Unterfallart("KapEStA")) == 0) {
        // The debtor is offered block 1. The result is kept because it controls two later steps:
        // the rewrite for a foreign address and the block number of the adviser.
        const bool schuldner =
            base.exportAbsender(state, in, out, 1, eingabe(in, INPUT_UEBERSCHRIFT_SCHULDNER), std::string(),
                                std::string(), FELD_KAPESTA_SCHULDNER_NAME, FELD_KAPESTA_SCHULDNER_STRASSE,
                                FELD_KAPESTA_SCHULDNER_HAUSNUMMER, FELD_KAPESTA_SCHULDNER_HSNR_ZUSATZ,
                                FELD_KAPESTA_SCHULDNER_PLZ, FELD_KAPESTA_SCHULDNER_ORT, FELD_KAPESTA_SCHULDNER_TELEFON,
                                FELD_KAPESTA_SCHULDNER_EMAIL);
        // The rewrite may touch block 1 only if the debtor occupies it. Otherwise the debtor's
        // foreign postcode would be written into the block that the next call gives to the
        // adviser.
        if (schuldner) {
            exportSchuldnerAusland(*service, out);
        }
        // The adviser follows without a gap: block 2 if the debtor took block 1, else block 1.
        // This is why the debtor has to be exported first.
        base.exportAbsender(state, in, out, schuldner ? 2 : 1, eingabe(in, INPUT_UEBERSCHRIFT_BERATER),
                            FELD_KAPESTA_BERATER_BEZEICHNUNG, FELD_KAPESTA_BERATER_VORNAME,
                            FELD_KAPESTA_BERATER_NACHNAME, FELD_KAPESTA_BERATER_STRASSE,
                            FELD_KAPESTA_BERATER_HAUSNUMMER, FELD_KAPESTA_BERATER_HSNR_ZUSATZ,
                            FELD_KAPESTA_BERATER_PLZ, FELD_KAPESTA_BERATER_ORT, FELD_KAPESTA_BERATER_TELEFON,
                            FELD_KAPESTA_BERATER_EMAIL);
    } else if (art.compare(vemo::data::Unterfallart("KapEStInvStG")) == 0) {
        // The name arguments are filled differently from the adviser call: first name, surname and
        // company stand in the positions where the adviser has designation, first name and
        // surname. Keep this order when editing, since all arguments are plain strings and the
        // compiler will not notice a swap.
        const bool vertreter = base.exportAbsender(
            state, in, out, 1, eingabe(in, INPUT_UEBERSCHRIFT_VERTRETER), FELD_KAPESTIN_VERTRETER_VORNAME,
            FELD_KAPESTIN_VERTRETER_NACHNAME, FELD_KAPESTIN_VERTRETER_KAPITALGESELLSCHAFT,
            FELD_KAPESTIN_VERTRETER_STRASSE, FELD_KAPESTIN_VERTRETER_HAUSNUMMER, FELD_KAPESTIN_VERTRETER_HSNR_ZUSATZ,
            FELD_KAPESTIN_VERTRETER_PLZ, FELD_KAPESTIN_VERTRETER_ORT, FELD_KAPESTIN_VERTRETER_TELEFON,
            FELD_KAPESTIN_VERTRETER_EMAIL);
        // Same numbering as for "KapEStA": block 2 after a representative, block 1 without one.
        // There is no rewrite for a foreign address in this branch.
        base.exportAbsender(state, in, out, vertreter ? 2 : 1, eingabe(in, INPUT_UEBERSCHRIFT_BERATER),
                            FELD_KAPESTIN_BERATER_BEZEICHNUNG, FELD_KAPESTIN_BERATER_VORNAME,
                            FELD_KAPESTIN_BERATER_NACHNAME, FELD_KAPESTIN_BERATER_STRASSE,
                            FELD_KAPESTIN_BERATER_HAUSNUMMER, FELD_KAPESTIN_BERATER_HSNR_ZUSATZ,
                            FELD_KAPESTIN_BERATER_PLZ, FELD_KAPESTIN_BERATER_ORT, FELD_KAPESTIN_BERATER_TELEFON,
                            FELD_KAPESTIN_BERATER_EMAIL);
    } else {
        // Block 1 is reserved for the data supplier, whose details come from the case object and
        // not from field ids. No result is evaluated here, so the next party starts at block 2 in
        // any case.
        base.exportAbsenderDatenLieferant(in, out, 1, steuerfall->getDatenLieferant(),
                                          eingabe(in, INPUT_UEBERSCHRIFT_DATENLIEFERANT));
        // The entrepreneur is tried in block 2; the result tells whether that number is taken.
        const bool unternehmer = base.exportAbsender(
            state, in, out, 2, eingabe(in, INPUT_UEBERSCHRIFT_UNTERNEHMER), FELD_ANMST_UNTERNEHMER_BEZEICHNUNG,
            FELD_ANMST_UNTERNEHMER_VORNAME, FELD_ANMST_UNTERNEHMER_NACHNAME, FELD_ANMST_UNTERNEHMER_STRASSE,
            FELD_ANMST_UNTERNEHMER_HAUSNUMMER, FELD_ANMST_UNTERNEHMER_HSNR_ZUSATZ, FELD_ANMST_UNTERNEHMER_PLZ,
            FELD_ANMST_UNTERNEHMER_ORT, FELD_ANMST_UNTERNEHMER_TELEFON, FELD_ANMST_UNTERNEHMER_EMAIL);
        // With an entrepreneur the blocks are 1 data supplier, 2 entrepreneur, 3 adviser; without
        // one the adviser moves to 2. This branch is the one that can reach block 3.
        base.exportAbsender(state, in, out, unternehmer ? 3 : 2, eingabe(in, INPUT_UEBERSCHRIFT_BERATER),
                            FELD_ANMST_BERATER_BEZEICHNUNG, FELD_ANMST_BERATER_VORNAME, FELD_ANMST_BERATER_NACHNAME,
                            FELD_ANMST_BERATER_STRASSE, FELD_ANMST_BERATER_HAUSNUMMER, FELD_ANMST_BERATER_HSNR_ZUSATZ,
                            FELD_ANMST_BERATER_PLZ, FELD_ANMST_BERATER_ORT, FELD_ANMST_BERATER_TELEFON,
                            FELD_ANMST_BERATER_EMAIL);
    }

    base.exportAnmeldeTyp(anmeldung, out);
    // The last argument is a text with a trailing blank; BilanzVorbereitung passes an empty string
    // in the same place. The key also differs, so the period of an advance return is stored under
    // its own name.
    base.exportiereVeranlagungszeitraumKomplex(steuerfall->getVeranlagungszeitraum(), out,
                                               BaseFixation::EXPORT_SCHLUESSEL_ANMELDUNGSZEITRAUM, "Anmeldung zum ");
    est.exportFinanzamtName(steuerfall, out);
    VEMOPRINT_TRACE_LEAVE("AnmStVorbereitung::evaluate");
}

// Nothing has to be undone here, because evaluate() keeps no data in the object; the method just
// writes the trace lines.
void AnmStVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("AnmStVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("AnmStVorbereitung::finalize");
}

} // namespace fixations
} // namespace anmst
} // namespace businesslogic
} // namespace print
} // namespace vemo
