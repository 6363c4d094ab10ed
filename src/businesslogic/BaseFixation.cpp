/*
 * Turns the tax case of a print request into named string variables for the page description.
 * evaluate drives the common part: it fetches the data service, the case and the global variables,
 * then runs the export steps one after the other. Most results go to the out map, but the signed
 * flag and the operating mode go to the global variables, where a value already present is kept.
 * Text from the case passes through put, text from the page description through putText. The
 * exports for tax number, sender, registration type, period and signature block are not called by
 * evaluate and get what they need as arguments.
 */
#include "businesslogic/BaseFixation.h"

#include "PrintAPI.h"
#include "PrintAPIConstants.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/shared/fixations/SteuerfallZugriff.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintException.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/StringUtils.h>
#include <vemo/util/VemoDate.h>
#include <vemo/vemobasis/Echtfall.h>
#include <vemo/vemobasis/Format_StNr.h>
#include <vemo/vemobasis/SecurityProvider.h>

#include <memory>
#include <vector>

using vemo::data::VEmOSteuerFallBase;
using vemo::util::bool2String;

namespace vemo {
namespace print {
namespace businesslogic {

// In the methods below, INPUT_ constants are keys read from the in map, EXPORT_ constants are
// names of variables written, and EXPORT_WERT_ constants are values written to them. Changing one
// of these strings renames a variable or changes a value that a page description may refer to.
const std::string BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT = "export.steuerfall.istSigniert";
const std::string BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_ISTTESTFALL = "export.steuerfall.istTestfall";
const std::string BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_TESTMERKER = "datensatz.testmerker";
const std::string BaseFixation::EXPORT_WERT_JA = "ja";
const std::string BaseFixation::EXPORT_WERT_NEIN = "nein";
const std::string BaseFixation::EXPORT_hashcode_transferticket = "export.hashcode";
const std::string BaseFixation::EXPORT_meta_datenuebermittlung_datum = "export.meta.datenuebermittlung.datum";
const std::string BaseFixation::EXPORT_meta_datenuebermittlung_zeit = "export.meta.datenuebermittlung.zeit";
const std::string BaseFixation::EXPORT_meta_unterfallart = "export.meta.unterfallart";
const std::string BaseFixation::EXPORT_druckmodus_hinweis = "export.druckmodus.hinweis";
// Used in two ways by exportDebugVariables: as the stem of the field ids
// (VemoPrintDebugVariable.1, .2 and so on) and as the name of the property that holds the target
// variable's name.
const std::string BaseFixation::DEBUG_FIELD_ID = "VemoPrintDebugVariable";
const std::string BaseFixation::EXPORT_SCHLUESSEL_BETRIEBSMODUS = "export.vemoprint.betriebsmodus";
const std::string BaseFixation::EXPORT_WERT_BETRIEBSMODUS_SERVER = "server";
const std::string BaseFixation::EXPORT_WERT_BETRIEBSMODUS_CLIENT = "client";
const std::string BaseFixation::EXPORT_WERT_BETRIEBSMODUS_UNKNOWN = "unbekannt";
const std::string BaseFixation::EXPORT_SCHLUESSEL_STEUERNUMMER = "export.steuernummer";
// These three names carry no "export." in front, unlike most of the others. The string is the
// complete variable name, since put adds nothing to it.
const std::string BaseFixation::EXPORT_steuernummer_oder_ordnungsbegriff_seite1 =
    "steuernummer_oder_ordnungsbegriff_seite1";
const std::string BaseFixation::EXPORT_steuernummer_oder_ordnungsbegriff_seite1_sb =
    "steuernummer_oder_ordnungsbegriff_seite1_sb";
const std::string BaseFixation::EXPORT_steuernummer_oder_ordnungsbegriff_seite2ff =
    "steuernummer_oder_ordnungsbegriff_seite2ff";
const std::string BaseFixation::INPUT_SCHLUESSEL_PREFIX_STEUERNUMMER = "prefix.steuernummer";
const std::string BaseFixation::INPUT_SCHLUESSEL_PREFIX_ORDNUNGSBEGRIFF = "prefix.ordnungsbegriff";
const std::string BaseFixation::INPUT_SCHLUESSEL_ORDNUNGSBEGRIFF_ERSTE_SEITE_DRUCK =
    "ordnungsbegriff.text.stb_erste_seite_druck";
const std::string BaseFixation::EXPORT_meta_fusstext = "export.meta.fusstext";
const std::string BaseFixation::EXPORT_meta_programmversion = "export.meta.programmversion";
const std::string BaseFixation::EXPORT_meta_copyright = "export.meta.copyright";
const std::string BaseFixation::INPUT_PREFIX_PROGRAMMVERSION = "prefix.programmversion";
const std::string BaseFixation::EXPORT_SCHLUESSEL_ANMELDETYP = "export.steuerfall.anmeldetyp";
// The four codes stand a second time as integers in the switch of exportAnmeldeTyp. A new type
// needs both a constant and a case there, or it ends in the default branch and is not exported.
const std::string BaseFixation::WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG_SONDERVORAUSZAHLUNG = "56";
const std::string BaseFixation::WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG = "57";
const std::string BaseFixation::WERT_ANMELDETYP_UMSATZSTEUER_VORANMELDUNG = "58";
const std::string BaseFixation::WERT_ANMELDETYP_LOHNSTEUER_ANMELDUNG = "64";
const std::string BaseFixation::EXPORT_SCHLUESSEL_ANMELDUNGSZEITRAUM = "export.anmeldungszeitraum";
const std::string BaseFixation::EXPORT_IST_ERSTE_SEITE_DRUCK = "export.ist_erste_seite_druck";

namespace {

const char* const EXPORT_DRUCKMODUS = "export.druckmodus";
// Both lists hold field ids separated by commas. The list an id stands in decides only the
// optional flag that exportFeldVariablen passes on.
const char* const INPUT_FELDIDS = "feldvariablen.feldids";
const char* const INPUT_FELDIDS_OPTIONAL = "feldvariablen.feldids.optional";
const char* const INPUT_PREFIX_FELDVARIABLEN = "prefix.feldvariablen";
const char* const INPUT_PREFIX_TELEFON = "absender.prefix.telefonnr";
const char* const INPUT_PREFIX_EMAIL = "absender.prefix.email";
// Stem of the sender variables. The sender's number and the part are appended, so the town of
// sender 2 is export.absender.2.ort.
const char* const EXPORT_ABSENDER = "export.absender.";
const char* const EXPORT_UNTERSCHRIFT_BESCHREIBUNG = "export.block103031.beschreibung";
const char* const EXPORT_UNTERSCHRIFT_LINIE = "export.block1030.unterschriftlinie";
const char* const MSG_KEIN_STEUERFALL = "Kein Steuerfall \374bergeben!";
// Has to stay equal to the mode that prepareDruckModus exports as DEBUG, which is its case 3.
const int DRUCKMODUS_DEBUG = 3;

// A string input variable; "" when missing or without input map.
std::string input(SimplyTypedMap* in, const std::string& name) {
    std::string value;
    if (in != nullptr) {
        in->getStringVariable(name, value);
    }
    return value;
}

// An export of text from the tax case, after an optional prefix of the page description.
void put(SimplyTypedMap* out, const std::string& name, const std::string& value,
         const std::string& prefix = std::string()) {
    // A null out map turns the export into a no-op, so callers need no check of their own before
    // each put.
    if (out != nullptr) {
        // Prefix and value are handed over separately because only the value is case text. Joining
        // them first would make the page description's prefix part of the literal.
        out->setLiteralStringVariable(name, prefix, value);
    }
}

// An export of text from the page description (or the maker): substituted as usual.
void putText(SimplyTypedMap* out, const std::string& name, const std::string& text) {
    if (out != nullptr) {
        out->setStringVariable(name, text);
    }
}

// Display form of the case's tax number: the first 13 characters through
// the host's Format_StNr, trimmed.
std::string formatierteSteuernummer(const VEmOSteuerFallBase* fall) {
    // The case must not be null; both callers make sure of that. The buffer starts zeroed and its
    // last byte is set to zero again after the call, so trim gets a terminated string even if the
    // formatter fills the buffer to the end.
    char buffer[vemo::vemobasis::STNR_FORMAT_BUFFER_SIZE] = {0};
    // Starting at 0, substr does not throw on a short or empty identifier, it just yields fewer
    // characters. The temporary string lives until the call returns, so the pointer from c_str
    // stays valid for the formatter.
    vemo::vemobasis::Format_StNr(fall->getIdentifikator().substr(0, 13).c_str(), buffer);
    buffer[sizeof(buffer) - 1] = '\0';
    return vemo::util::trim(buffer);
}

// The field of a non-empty id, when the case has it.
bool feld(DataSetServiceVEmODataImpl* service, const std::string& id, BaseIntrusivePtr<DataField>& out) {
    // The order counts: an empty id ends the test before the service is asked, and a lookup that
    // succeeds with a null field is still a miss. After a true result the caller can therefore
    // dereference out without a further check.
    return !id.empty() && service->getDataField(id, out) && !out.isNull();
}

} // namespace

BaseFixation::BaseFixation() {
    // The keys run from 1 to 12 like the months themselves. exportiereVeranlagungszeitraumKomplex
    // looks them up with find, so a number such as 0 or 51 gives end() and does not add an empty
    // name to the map.
    monatsnamen[1] = "Januar";
    monatsnamen[2] = "Februar";
    // The octal escape is the single Latin-1 byte for the umlaut, so the text does not depend on
    // the encoding of the source file.
    monatsnamen[3] = "M\344rz";
    monatsnamen[4] = "April";
    monatsnamen[5] = "Mai";
    monatsnamen[6] = "Juni";
    monatsnamen[7] = "Juli";
    monatsnamen[8] = "August";
    monatsnamen[9] = "September";
    monatsnamen[10] = "Oktober";
    monatsnamen[11] = "November";
    monatsnamen[12] = "Dezember";
}

BaseFixation::~BaseFixation() {}

// The list of strings is not used. All three preconditions (data service, case, global variables)
// are checked before the first export, so when one of these checks throws, neither out nor the
// global variables have been written to. The steps after them can rely on a case and variables
// that are not null.
void BaseFixation::evaluate(FormatState* state, std::list<std::string>, SimplyTypedMap* in, SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    const VEmOSteuerFallBase* fall = service->getSteuerFall();
    if (fall == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht "
                             "funktionsfaehig - BaseFixation wird abgebrochen",
                             __FILE__, __LINE__);
    }
    BaseIntrusivePtr<FormatStateVariables> vars;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, vars)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }

    exportIstSigniert(vars, fall);
    exportTestfall(service, out);
    // The kind stored in the case's identity, not the accessor's answer.
    const vemo::data::Unterfallart unterfallart = fall->getSteuerFallId().getUnterfallart();
    // The text of the kind wins. Its code is used only if the text is empty and the kind is set: a
    // set kind with code 50 and no text exports "50". A kind that is neither set nor has a text
    // exports an empty string.
    put(out, EXPORT_meta_unterfallart,
        unterfallart.getText().empty() && unterfallart.isGesetzt() ? vemo::util::int2String(unterfallart.getCode())
                                                                   : unterfallart.getText());
    exportBetriebsModus(vars);
    exportFusszeile(fall, vars, in, out);
    prepareTransferTicket(fall->getTransferTicket(), out);
    prepareUebermittlungsZeitpunkt(fall, out);
    // The two calls differ only in the list they read and in the optional flag. An id that stands
    // in both lists is handed on twice under the same variable name, the second time as optional.
    exportFeldVariablen(state, in, out, INPUT_FELDIDS, false);
    exportFeldVariablen(state, in, out, INPUT_FELDIDS_OPTIONAL, true);
    exportDebugVariables(state, out, DEBUG_FIELD_ID);
    int druckModus = 0; // a request always sets it; without it the mode is unknown
    vars->getIntVariable(VEMOPRINT_CONTEXT_PRINT_MODE, druckModus);
    prepareDruckModus(druckModus, out);
    // Read from PrintAPI directly, not from the global variables, and exported as 1 or 0 instead
    // of the ja and nein used for the test case flag.
    put(out, EXPORT_IST_ERSTE_SEITE_DRUCK, PrintAPI::isErsteSeiteDruck ? "1" : "0");
    VEMOPRINT_TRACE_LEAVE("BaseFixation::evaluate");
}

// evaluate keeps the service and the variables in local smart pointers, which let go of them on
// return, so nothing is left to do here.
void BaseFixation::finalize(FormatState*) {}

// A case counts as signed if it says so itself or, failing that, if its Versandart is 2. So
// istSigniert false with Versandart 2 gives true, and with Versandart 1 gives false. A null case
// throws, so a returned false is a real answer and never stands for a missing case.
bool BaseFixation::istSteuerfallSigniert(const VEmOSteuerFallBase* fall) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::istSteuerfallSigniert");
    if (fall == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_KEIN_STEUERFALL));
        throw PrintException(std::string(MSG_KEIN_STEUERFALL) + " - Abbruch.", __FILE__, __LINE__);
    }
    bool signiert = fall->istSigniert();
    VEMOPRINT_LOG_DEBUG(256, "Steuerfall ist signiert: %s", bool2String(signiert).c_str());
    if (!signiert) {
        int versandart = fall->getVersandart();
        VEMOPRINT_LOG_DEBUG(256, "Steuerfall Versandart: %d", versandart);
        signiert = versandart == 2;
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::istSteuerfallSigniert");
    return signiert;
}

// Writes ja or nein to the global variables once. An entry already there stays as it is, even if
// the present case would give the other answer, so an earlier setting decides for the whole
// printout.
void BaseFixation::exportIstSigniert(BaseIntrusivePtr<FormatStateVariables>& vars, const VEmOSteuerFallBase* fall) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportIstSigniert");
    // Called before vars is tested, so a null case throws even when there are no variables to
    // write to. The lines below may use fall without a check for that reason.
    const bool signiert = istSteuerfallSigniert(fall);
    if (vars.isNull()) {
        return;
    }
    if (vars->hasEntry(EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT)) {
        std::string bisher;
        vars->getStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, bisher);
        VEMOPRINT_LOG_INFO(256, "Ausdruck gilt bereits als signiert: %s", bisher.c_str());
        VEMOPRINT_TRACE_LEAVE("BaseFixation::exportIstSigniert");
        return;
    }
    // Asked again for the log only. flag is the case's own answer, while signiert also covers
    // Versandart 2; the log can therefore report an unsigned case and still end with the printout
    // counting as signed.
    const bool flag = fall->istSigniert();
    VEMOPRINT_LOG_INFO(256, "Steuerfall ist signiert: %s", bool2String(flag).c_str());
    if (!flag) {
        VEMOPRINT_LOG_INFO(256, "Steuerfall Versandart: %d", fall->getVersandart());
    }
    if (signiert) {
        vars->setStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, EXPORT_WERT_JA);
        VEMOPRINT_LOGTEXT_INFO(std::string("Ausdruck gilt als signiert"));
    } else {
        vars->setStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, EXPORT_WERT_NEIN);
        VEMOPRINT_LOGTEXT_INFO(std::string("Ausdruck gilt als nicht signiert"));
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportIstSigniert");
}

// Exports the raw test marker first and then the verdict as ja or nein. Without a service or a
// case it sets neither variable, so a missing verdict differs from nein.
void BaseFixation::exportTestfall(BaseIntrusivePtr<DataSetServiceVEmODataImpl> service, SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportTestfall");
    const VEmOSteuerFallBase* fall = service.isNull() ? nullptr : service->getSteuerFall();
    if (fall == nullptr) {
        return;
    }
    const std::string testmerker = fall->getTestmerker();
    put(out, EXPORT_SCHLUESSEL_STEUERFALL_TESTMERKER, testmerker);
    const std::string hersteller = fall->getHerstellerId();
    VEMOPRINT_LOG_DEBUG(512, "Testmerker: %s", testmerker.c_str());
    VEMOPRINT_LOG_DEBUG(512, "Hersteller: %s", hersteller.c_str());
    // Starts as true so that doubt falls on the side of the test case: the first two branches
    // leave it alone, and only the lookup of the manufacturer in the last branch can turn it to
    // false.
    bool testfall = true;
    // The marker decides first. The manufacturer id matters only when istEchtfall accepts the
    // marker, so an ordinary manufacturer cannot turn a marked test case into a real one.
    if (!vemo::istEchtfall(testmerker, true)) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Steuerfall ist ein Testfall (Grund: Testmerker)"));
    } else if (!vemo::util::isNumeric(hersteller)) {
        VEMOPRINT_LOG_ERROR(512,
                            "Hersteller ID >%s< ist keine gueltige Zahl - Auswertung nicht moeglich! Steuerfall wird "
                            "zur Sicherheit als Testfall angesehen.",
                            hersteller.c_str());
    } else {
        vemo::vemobasis::SecurityProvider provider;
        testfall = provider.isHersteller(vemo::util::string2Int(hersteller),
                                         vemo::vemobasis::SecurityProvider::HERSTELLER_TEST);
        VEMOPRINT_LOGTEXT_DEBUG(std::string(testfall ? "Steuerfall ist ein Testfall (Grund: Hersteller ID)"
                                                     : "Steuerfall ist kein Testfall"));
    }
    put(out, EXPORT_SCHLUESSEL_STEUERFALL_ISTTESTFALL, testfall ? EXPORT_WERT_JA : EXPORT_WERT_NEIN);
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportTestfall");
}

// Like the signed flag, the mode is settled once: if the variable exists, nothing is changed and
// no setup method runs. Otherwise the start parameter decides, with 1 for server and 2 for client.
void BaseFixation::exportBetriebsModus(BaseIntrusivePtr<FormatStateVariables>& vars) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportBetriebsModus");
    if (vars.isNull() || vars->hasEntry(EXPORT_SCHLUESSEL_BETRIEBSMODUS)) {
        VEMOPRINT_TRACE_LEAVE("BaseFixation::exportBetriebsModus");
        return;
    }
    std::string angabe;
    // A missing parameter and an unknown one are treated differently. Without the parameter the
    // mode becomes client and the client setup runs; with a value such as "7" it becomes unbekannt
    // and neither setup runs. Both cases are logged as errors, and both leave the variable set.
    if (!vars->getStringVariable(PrintAPI::INITIAL_MAP_PARAMETER_RUNNING_MODE, angabe)) {
        VEMOPRINT_LOG_ERROR(256, "Betriebsmodus per Variable %s NICHT angegeben - Annahme: Client-Betrieb",
                            PrintAPI::INITIAL_MAP_PARAMETER_RUNNING_MODE.c_str());
        vars->setStringVariable(EXPORT_SCHLUESSEL_BETRIEBSMODUS, EXPORT_WERT_BETRIEBSMODUS_CLIENT);
        setupClientMode(vars);
        VEMOPRINT_TRACE_LEAVE("BaseFixation::exportBetriebsModus");
        return;
    }
    const int modus = vemo::util::string2Int(angabe);
    std::string wert;
    if (modus == 1) {
        wert = EXPORT_WERT_BETRIEBSMODUS_SERVER;
        vars->setStringVariable(EXPORT_SCHLUESSEL_BETRIEBSMODUS, wert);
        setupServerMode(vars);
    } else if (modus == 2) {
        wert = EXPORT_WERT_BETRIEBSMODUS_CLIENT;
        vars->setStringVariable(EXPORT_SCHLUESSEL_BETRIEBSMODUS, wert);
        setupClientMode(vars);
    } else {
        wert = EXPORT_WERT_BETRIEBSMODUS_UNKNOWN;
        vars->setStringVariable(EXPORT_SCHLUESSEL_BETRIEBSMODUS, wert);
        VEMOPRINT_LOG_ERROR(256, "Unbekannter Betriebsmodus von vemoprint: %d", modus);
    }
    VEMOPRINT_LOG_INFO(256, "VEmOPrint Betriebsmodus: %s", wert.c_str());
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportBetriebsModus");
}

// Does nothing beyond tracing, as does setupServerMode. Both are called after the mode variable
// has been written, so steps added here can already read it from the variables.
void BaseFixation::setupClientMode(BaseIntrusivePtr<FormatStateVariables>&) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::setupClientMode");
    VEMOPRINT_TRACE_LEAVE("BaseFixation::setupClientMode");
}

void BaseFixation::setupServerMode(BaseIntrusivePtr<FormatStateVariables>&) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::setupServerMode");
    VEMOPRINT_TRACE_LEAVE("BaseFixation::setupServerMode");
}

void BaseFixation::exportFusszeile(const VEmOSteuerFallBase* fall, const BaseIntrusivePtr<FormatStateVariables>& vars,
                                   SimplyTypedMap* in, SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportFusszeile");
    std::string fusstext;
    if (!vars.isNull() && vars->getStringVariable(PrintAPI::INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT, fusstext) &&
        !fusstext.empty()) {
        putText(out, EXPORT_meta_fusstext, fusstext);
    }
    const std::string prefix = input(in, INPUT_PREFIX_PROGRAMMVERSION);
    // The prefix is handed over even when the version is empty, so the variable may consist of the
    // prefix alone.
    put(out, EXPORT_meta_programmversion,
        fall == nullptr ? std::string() : formatiereProgrammVersion(fall->getProgrammVersion()), prefix);
    put(out, EXPORT_meta_copyright, fall == nullptr ? std::string() : fall->getCopyright());
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportFusszeile");
}

// Commas become points first, then blanks are dropped: "1, 2" turns into "1. 2" and then into
// "1.2". The parameter is a copy, so the case's own string stays unchanged.
std::string BaseFixation::formatiereProgrammVersion(std::string version) const {
    return vemo::util::replacePattern(vemo::util::replacePattern(version, ",", "."), " ", "");
}

// An empty ticket leaves the variable unset instead of setting it to an empty string.
void BaseFixation::prepareTransferTicket(std::string ticket, SimplyTypedMap* out) {
    if (!ticket.empty()) {
        put(out, EXPORT_hashcode_transferticket, ticket);
    }
}

void BaseFixation::prepareUebermittlungsZeitpunkt(const VEmOSteuerFallBase* fall, SimplyTypedMap* out) {
    if (fall == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Steuerfall ist nicht gesetzt!"));
        return;
    }
    vemo::util::VemoDate* raw = nullptr;
    const bool gesetzt = fall->getUebermittlungsZeitpunkt(raw);
    // Takes over the date before anything is tested, so that it is freed on each way out, also
    // when the call reports that no time is set. The pointer is tested as well as the result,
    // because the date is dereferenced below.
    std::unique_ptr<vemo::util::VemoDate> zeitpunkt(raw);
    if (!gesetzt || !zeitpunkt) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Uebermittlungszeitpunkt nicht gesetzt!"));
        return;
    }
    // Date and time become two variables, for example 05.03.2024 and 14:07:30. Each is exported
    // only if its formatted text is not empty, so one can be set without the other.
    const std::string datum = zeitpunkt->getFormatted("%d.%m.%Y");
    if (!datum.empty()) {
        put(out, EXPORT_meta_datenuebermittlung_datum, datum);
    }
    const std::string zeit = zeitpunkt->getFormatted("%H:%M:%S");
    if (!zeit.empty()) {
        put(out, EXPORT_meta_datenuebermittlung_zeit, zeit);
    }
}

// Exports the fields named in one list of the in map, each under the common prefix followed by its
// id: with prefix "feld." and list "A,B" the variables are feld.A and feld.B. A missing list, or
// no in map at all, is no error and exports nothing.
void BaseFixation::exportFeldVariablen(FormatState* state, SimplyTypedMap* in, SimplyTypedMap* out,
                                       std::string listName, bool optional) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportFeldVariablen");
    std::string liste;
    if (in == nullptr || !in->getStringVariable(listName, liste)) {
        VEMOPRINT_TRACE_LEAVE("BaseFixation::exportFeldVariablen");
        return;
    }
    const std::string prefix = input(in, INPUT_PREFIX_FELDVARIABLEN);
    std::vector<std::string> ids;
    PrintUtil_splitStringX(liste, ",", ids);
    for (const std::string& id : ids) {
        // The prefix here belongs to the variable's name. The last argument, which exportAbsender
        // uses for a text in front of the value, stays empty.
        exportDataField(state, id, out, prefix + id, optional, std::string());
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportFeldVariablen");
}

// Lets the case's data set variables of its own, in debug mode only. Fields are numbered from 1;
// each one carries the name of the target variable in a property and its content in the field
// value. If the service, the case or the global variables cannot be had, it returns without an
// exception, unlike evaluate.
void BaseFixation::exportDebugVariables(FormatState* state, SimplyTypedMap* out, std::string debugFieldId) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::createDebugVariables");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    const vemo::data::VEmOSteuerFallBase* fall = nullptr;
    if (!shared::SteuerfallZugriff::lese(*this, state, service, fall)) {
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> vars;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, vars)) {
        return;
    }
    int druckModus = 0;
    // A mode that is not set counts as not being debug mode, so the data can name variables only
    // when mode 3 was given explicitly.
    if (!vars->getIntVariable(VEMOPRINT_CONTEXT_PRINT_MODE, druckModus) || druckModus != DRUCKMODUS_DEBUG) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im "
                                            "Druckmodus >DEBUG< moeglich ist!"));
        return;
    }
    // The first number without a field ends the loop, so the numbering must have no gap: with
    // fields .1, .2 and .4 the last one is not reached.
    for (unsigned long i = 1;; ++i) {
        BaseIntrusivePtr<DataField> field;
        if (!service->getDataField(debugFieldId + "." + std::to_string(i), field) || field.isNull()) {
            break;
        }
        // Only a DataItemDataField gives access to the item and its properties. A field of another
        // type is logged and skipped; the count still goes up on continue, so the next number is
        // tried.
        DataItemDataField* itemField = dynamic_cast<DataItemDataField*>(field.get());
        if (itemField == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator "
                                                "kann nur mit dem neuen Data API benutzt werden!"));
            continue;
        }
        BaseIntrusivePtr<AbstractDataItem> item = itemField->getDataItem();
        std::string variable;
        // The variable name comes from the data: if the property holds "export.x" and the field's
        // value is "5", the variable export.x is set to "5". A field without the property is
        // logged and the loop goes on.
        if (!item.isNull() && item->getPropertyAsString(debugFieldId, variable)) {
            put(out, variable, field->getWert());
        } else {
            // A null item is tested before its id and a null id before toString, so the log line
            // gets an empty id instead of following a null pointer.
            std::string itemId = item.isNull() || item->getId().isNull() ? std::string() : item->getId()->toString();
            VEMOPRINT_LOG_ERROR(1024,
                                "Bei Feld mit ID >%s< ist die Eigenschaft >%s< nicht gesetzt. Konnte Wert nicht laden "
                                "- Feld wird ignoriert",
                                itemId.c_str(), debugFieldId.c_str());
        }
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::createDebugVariables");
}

// Sets the mode's name and the remark together, in each branch, so neither is left without the
// other. 0 stands for a mode nobody set and gives UNKNOWN; a number outside 0 to 3, such as 4,
// gives UNGUELTIG. Both are logged as errors but do not stop the print.
void BaseFixation::prepareDruckModus(int mode, SimplyTypedMap* out) {
    switch (mode) {
    case 0:
        put(out, EXPORT_DRUCKMODUS, "UNKNOWN");
        put(out, EXPORT_druckmodus_hinweis, "Unbekannter Druckmodus");
        VEMOPRINT_LOGTEXT_ERROR(std::string("Unbekannter Druckmodus"));
        break;
    case 1:
        put(out, EXPORT_DRUCKMODUS, "PREVIEW");
        put(out, EXPORT_druckmodus_hinweis, "*** Entwurf ***");
        break;
    case 2:
        put(out, EXPORT_DRUCKMODUS, "LIVE");
        // A single blank, so that the remark variable exists in live mode too but shows no text.
        put(out, EXPORT_druckmodus_hinweis, " ");
        break;
    case 3:
        put(out, EXPORT_DRUCKMODUS, "DEBUG");
        put(out, EXPORT_druckmodus_hinweis, "*** Debugversion ***");
        break;
    default:
        put(out, EXPORT_DRUCKMODUS, "UNGUELTIG");
        put(out, EXPORT_druckmodus_hinweis, "Ungueltiger Druckmodus");
        VEMOPRINT_LOGTEXT_ERROR(std::string("Ungueltiger Druckmodus"));
        break;
    }
}

// Fills the variables for page 1, page 1 sb and the pages from 2 on, depending on the kind of
// identifier in the case. The result is true in each case: if neither kind applies, this is only
// logged and none of the three variables is set, so callers cannot tell that from the result.
bool BaseFixation::exportSteuernummerOderOrdnungsbegriff(BaseIntrusivePtr<DataSetServiceVEmODataImpl>,
                                                         const vemo::data::VEmOErklSteuerFall* fall, SimplyTypedMap* in,
                                                         SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportSteuernummerOderOrdnungsbegriff");
    // The kind of a null case is taken as empty, so the case is not asked through a null pointer
    // here.
    const std::string art = fall == nullptr ? std::string() : fall->getIdentifikatorArt();
    if (art == vemo::data::VEmOErklSteuerFall::IDENTIFIKATOR_STEUERNUMMER) {
        const std::string prefix = input(in, INPUT_SCHLUESSEL_PREFIX_STEUERNUMMER);
        // Formatted once and used for all three variables, so they show the same number with the
        // same prefix.
        const std::string steuernummer = formatierteSteuernummer(fall);
        put(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite1, steuernummer, prefix);
        put(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite1_sb, steuernummer, prefix);
        put(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite2ff, steuernummer, prefix);
    } else if (art == vemo::data::VEmOErklSteuerFall::IDENTIFIKATOR_ORDNUNGSBEGRIFF) {
        const std::string prefix = input(in, INPUT_SCHLUESSEL_PREFIX_ORDNUNGSBEGRIFF);
        const std::string ersteSeite = input(in, INPUT_SCHLUESSEL_ORDNUNGSBEGRIFF_ERSTE_SEITE_DRUCK);
        const std::string& ordnungsbegriff = fall->getIdentifikator();
        // The page description can supply a text of its own for page 1. The Ordnungsbegriff then
        // appears only in the variable for the following pages; without such a text it stands in
        // both.
        if (ersteSeite.empty()) {
            put(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite1, ordnungsbegriff, prefix);
        } else {
            // Prefix and replacement both come from the in map, not from the case, so they may be
            // joined and exported as ordinary text in which variables are substituted.
            putText(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite1, prefix + ersteSeite);
        }
        // The sb variable gets a blank and no prefix, so that it is set but shows nothing for an
        // Ordnungsbegriff.
        put(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite1_sb, " ");
        put(out, EXPORT_steuernummer_oder_ordnungsbegriff_seite2ff, ordnungsbegriff, prefix);
    } else {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!"));
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportSteuernummerOderOrdnungsbegriff");
    return true;
}

// Exports the formatted tax number under a name the caller chooses. A null case is logged and
// leaves that variable unset, but the result is true all the same.
bool BaseFixation::exportSteuernummer(const VEmOSteuerFallBase* fall, SimplyTypedMap* in, SimplyTypedMap* out,
                                      const std::string& exportName) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportSteuernummer");
    if (fall == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Steuerfall ist nicht gesetzt!"));
        return true;
    }
    put(out, exportName, formatierteSteuernummer(fall), input(in, INPUT_SCHLUESSEL_PREFIX_STEUERNUMMER));
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportSteuernummer");
    return true;
}

// Differs from exportSteuernummer in that the identifier goes out whole, without the cut at 13
// characters and without Format_StNr. The prefix is read from the same entry of the in map,
// prefix.steuernummer.
bool BaseFixation::exportUStId(const VEmOSteuerFallBase* fall, SimplyTypedMap* in, SimplyTypedMap* out,
                               const std::string& exportName) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportUStId");
    if (fall == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Steuerfall ist nicht gesetzt!"));
        return true;
    }
    put(out, exportName, fall->getIdentifikator(), input(in, INPUT_SCHLUESSEL_PREFIX_STEUERNUMMER));
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportUStId");
    return true;
}

// Exports sender number n from a data supplier record; n becomes part of each variable name, so n
// = 1 gives export.absender.1.name. Two calls with the same n write to the same variables.
// exportAbsender uses the same names but reads its values from fields of the case.
void BaseFixation::exportAbsenderDatenLieferant(SimplyTypedMap* in, SimplyTypedMap* out, int n,
                                                vemo::data::DatenLieferant lieferant,
                                                const std::string& ueberschrift) const {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportAbsenderDatenLieferant");
    const std::string stamm = EXPORT_ABSENDER + vemo::util::int2String(n);
    const std::string telefonPrefix = input(in, INPUT_PREFIX_TELEFON);
    const std::string emailPrefix = input(in, INPUT_PREFIX_EMAIL);
    putText(out, stamm + ".ueberschrift", ueberschrift);
    put(out, stamm + ".name", lieferant.getName());
    put(out, stamm + ".strasseMitHausNr", lieferant.getStrasseMitHausNr());
    put(out, stamm + ".plz", lieferant.getPlz());
    put(out, stamm + ".ort", lieferant.getOrt());
    // Telephone and e-mail are exported only when they have a value; otherwise the prefix would
    // stand alone on the page. The address parts above have no prefix and are exported even when
    // empty.
    if (!lieferant.getTelefon().empty()) {
        put(out, stamm + ".telefonnr", lieferant.getTelefon(), telefonPrefix);
    }
    if (!lieferant.getEmail().empty()) {
        put(out, stamm + ".email", lieferant.getEmail(), emailPrefix);
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportAbsenderDatenLieferant");
}

// Apart from the heading, the string arguments are ids of fields in the case, not the texts
// themselves; an empty id means that the part is left out. The result is false if there is no data
// service or no usable name, and then nothing has been exported, so the caller can give the number
// n to another sender.
bool BaseFixation::exportAbsender(FormatState* state, SimplyTypedMap* in, SimplyTypedMap* out, int n,
                                  const std::string& ueberschrift, const std::string& name1, const std::string& name2,
                                  const std::string& name3, const std::string& strasse, const std::string& hausnummer,
                                  const std::string& zusatz, const std::string& plz, const std::string& ort,
                                  const std::string& telefon, const std::string& email) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportAbsender");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Absender kann nicht exportiert werden, da kein Zugriff auf "
                                            "Datenfeldservice!"));
        return false;
    }
    const std::string telefonPrefix = input(in, INPUT_PREFIX_TELEFON);
    const std::string emailPrefix = input(in, INPUT_PREFIX_EMAIL);
    BaseIntrusivePtr<DataField> field;
    // A sender needs at least the field of name2 or of name3; name1 alone is not enough. The field
    // found here only answers that question, the values are read again below.
    if (!feld(service.get(), name2, field) && !feld(service.get(), name3, field)) {
        return false;
    }
    const std::string stamm = EXPORT_ABSENDER + vemo::util::int2String(n);

    std::string name;
    // The parts are joined with blanks: "Firma", "Muster" and "GmbH" grow from "Firma " to "Firma
    // Muster" and then to "Firma Muster GmbH".
    if (feld(service.get(), name1, field)) {
        name += field->getWert() + " ";
    }
    if (feld(service.get(), name2, field)) {
        name += field->getWert();
    }
    if (feld(service.get(), name3, field)) {
        // The trim removes the leading blank that arises when only name3 exists: an empty name
        // plus " " plus "GmbH" becomes "GmbH".
        name = vemo::util::trim(name + " " + field->getWert());
    }
    put(out, stamm + ".name", name);
    putText(out, stamm + ".ueberschrift", ueberschrift);

    // Street, house number and addition make up one line, for example "Hauptstr.", "12" and "a"
    // become "Hauptstr. 12 a". If none of them yields text, the variable is not set.
    std::string strassenzeile;
    if (feld(service.get(), strasse, field)) {
        strassenzeile += field->getWert();
    }
    if (feld(service.get(), hausnummer, field)) {
        strassenzeile += " " + vemo::util::trimLeadingZero(field->getWert());
    }
    if (feld(service.get(), zusatz, field)) {
        strassenzeile += " " + field->getWert();
    }
    if (!strassenzeile.empty()) {
        put(out, stamm + ".strasseMitHausNr", strassenzeile);
    }
    // Here and below the test is on the id, not on the value. The fields are passed on as
    // optional, and only telephone and e-mail bring a text to stand in front of the value.
    if (!plz.empty()) {
        exportDataField(state, plz, out, stamm + ".plz", true, std::string());
    }
    if (!ort.empty()) {
        exportDataField(state, ort, out, stamm + ".ort", true, std::string());
    }
    if (!telefon.empty()) {
        exportDataField(state, telefon, out, stamm + ".telefonnr", true, telefonPrefix);
    }
    if (!email.empty()) {
        exportDataField(state, email, out, stamm + ".email", true, emailPrefix);
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportAbsender");
    return true;
}

// Exports the registration type only if it is one of four known codes. The variable stays unset
// for a null case, for a case without a type and for an unknown code, which is logged and does not
// stop the print.
void BaseFixation::exportAnmeldeTyp(const vemo::data::VEmOAnmeldeSteuerFall* fall, SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportAnmeldeTyp");
    if (fall == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Steuerfall ist nicht gesetzt!"));
        return;
    }
    const int typ = fall->getAnmeldeTyp();
    std::string wert;
    switch (typ) {
    case 56:
        wert = WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG_SONDERVORAUSZAHLUNG;
        break;
    case 57:
        wert = WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG;
        break;
    case 58:
        wert = WERT_ANMELDETYP_UMSATZSTEUER_VORANMELDUNG;
        break;
    case 64:
        wert = WERT_ANMELDETYP_LOHNSTEUER_ANMELDUNG;
        break;
    // Having no type is a normal state: nothing is exported, and unlike in the default branch no
    // error is logged.
    case vemo::data::VEmOAnmeldeSteuerFall::KEIN_ANMELDETYP:
        break;
    default:
        VEMOPRINT_LOG_ERROR(256, "Unbekannter Anmeldetyp [%d] fuer UFA [%d] - wird ignoriert", typ,
                            fall->getUnterfallart().getCode());
        break;
    }
    // wert is still empty when no known code matched, which is what keeps the variable unset in
    // those cases.
    if (!wert.empty()) {
        put(out, EXPORT_SCHLUESSEL_ANMELDETYP, wert);
    }
    VEMOPRINT_LOG_DEBUG(256, "Anmeldetyp AnmStSteuerfall: [%d], exportierter Variablenwert: [%s]", typ, wert.c_str());
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportAnmeldeTyp");
}

// Builds the text of a period from its kind and appends the year: kind 0 gives "Kalenderjahr
// 2024", kind 2 with month 5 gives "Mai 2024". The result is true only if a text was found and
// there is an out map; callers can rely on the variable having been handed over in that case only.
bool BaseFixation::exportiereVeranlagungszeitraumKomplex(const vemo::data::Veranlagungszeitraum& zeitraum,
                                                         SimplyTypedMap* out, const std::string& exportName,
                                                         const std::string& datumsPrefix) {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportiereVeranlagungsZeitraumKomplex");
    std::string text;
    std::string prefix; // the page description's, before a day
    // Looked up once for kinds 1 and 2, which compare it with end() before using it. For kind 6
    // the month holds a code from 51 to 54, finds no name here, and the result is not used.
    const std::map<int, std::string>::const_iterator monat = monatsnamen.find(zeitraum.getMonat());
    switch (zeitraum.getArt()) {
    case 0:
        text = "Kalenderjahr";
        break;
    case 1:
        // Only a single day takes the caller's prefix: day 10 in month 5 of 2024 gives the prefix
        // followed by "10. Mai 2024". For the other kinds the prefix stays empty.
        prefix = datumsPrefix;
        text = vemo::util::int2String(zeitraum.getTag()) + ". ";
        if (monat != monatsnamen.end()) {
            text += monat->second;
        } else {
            VEMOPRINT_LOG_ERROR(256, "Ungueltiger Monat im Veranlagungszeitraum: %d - wird ignoriert",
                                zeitraum.getMonat());
        }
        break;
    case 2:
        if (monat != monatsnamen.end()) {
            text = monat->second;
        } else {
            VEMOPRINT_LOG_ERROR(256, "Ungueltiger Monat im Veranlagungszeitraum: %d - wird ignoriert",
                                zeitraum.getMonat());
        }
        break;
    case 3:
        // Quarters are coded as 41 to 44, so 42 becomes 42 - 40 = 2 and the text "2.
        // Kalendervierteljahr".
        if (zeitraum.getQuartal() >= 41 && zeitraum.getQuartal() <= 44) {
            text = vemo::util::int2String(zeitraum.getQuartal() - 40) + ". Kalendervierteljahr";
        } else {
            VEMOPRINT_LOG_ERROR(256, "Quartal im Veranlagungszeitraum nicht aufloesbar: %d - wird ignoriert",
                                zeitraum.getQuartal());
            // A quarter outside that range is logged, but its number is still used unchanged: 2
            // gives "2. Kalendervierteljahr".
            text = vemo::util::int2String(zeitraum.getQuartal()) + ". Kalendervierteljahr";
        }
        break;
    case 6:
        // The month field carries a code here, not a month. The codes 51 to 54 stand for the first
        // two months of each quarter; another number leaves the text empty, so the period is not
        // exported.
        switch (zeitraum.getMonat()) {
        case 51:
            text = "Januar-Februar";
            break;
        case 52:
            text = "April-Mai";
            break;
        case 53:
            text = "Juli-August";
            break;
        case 54:
            text = "Oktober-November";
            break;
        default:
            VEMOPRINT_LOG_ERROR(256, "Doppelmonat im Veranlagungszeitraum nicht aufloesbar: %d - wird ignoriert",
                                zeitraum.getMonat());
            break;
        }
        break;
    default:
        VEMOPRINT_LOG_ERROR(256, "Unbekannte Veranlagungszeitraumart >%d< - wird ignoriert", zeitraum.getArt());
        break;
    }
    // An empty text means that the kind or the month could not be resolved. Leaving before put
    // avoids a variable that holds nothing but the year.
    if (text.empty() || out == nullptr) {
        VEMOPRINT_TRACE_LEAVE("BaseFixation::exportiereVeranlagungsZeitraumKomplex");
        return false;
    }
    put(out, exportName, text + " " + vemo::util::int2String(zeitraum.getJahr()), prefix);
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportiereVeranlagungsZeitraumKomplex");
    return true;
}

// k1 to k5 are keys into the in map, not texts. signiert chooses the pair and variante the key
// within it: k1 or k2 for a signed case, k3 or k4 for an unsigned one, the first of each pair when
// variante is true. A key without an entry gives an empty description.
void BaseFixation::exportUnterschriftenbereich(bool signiert, bool variante, const std::string& k1,
                                               const std::string& k2, const std::string& k3, const std::string& k4,
                                               const std::string& k5, SimplyTypedMap* in, SimplyTypedMap* out) const {
    VEMOPRINT_TRACE_ENTER("BaseFixation::exportUnterschriftenbereich");
    if (signiert) {
        putText(out, EXPORT_UNTERSCHRIFT_BESCHREIBUNG, input(in, variante ? k1 : k2));
    } else {
        const std::string linie = input(in, k5);
        putText(out, EXPORT_UNTERSCHRIFT_BESCHREIBUNG, input(in, variante ? k3 : k4));
        // The signature line is exported only for an unsigned case. For a signed one the variable
        // is not touched, so the page description has to cope with it being unset.
        putText(out, EXPORT_UNTERSCHRIFT_LINIE, linie);
    }
    VEMOPRINT_TRACE_LEAVE("BaseFixation::exportUnterschriftenbereich");
}

} // namespace businesslogic
} // namespace print
} // namespace vemo
