// What every tax-kind fixation exports about its case: signed and test-case
// flags, Unterfallart, running and print mode, footer, transfer ticket,
// transmission time, requested fields, debug variables, first-page flag;
// and the content exports the fixations call one by one (tax numbers,
// senders, periods, registration type, signature area).
//
// Contract: never registered; a tax-kind fixation builds one on its stack
// inside its own evaluate(), calls evaluate() with its four arguments and
// then the content exports it needs. The object keeps nothing between calls
// but the month-name table. Maps and cases belong to the caller; a null
// input map reads as empty, a null export map takes nothing. The running
// mode and the signed flag go into the run's global variables, where the
// first fixation of a run fixes them. evaluate() throws PrintException when
// the data-set service, the case or the global variables are missing
// (nothing is exported then); istSteuerfallSigniert() throws for a null
// case. Everything else logs and goes on; exceptions of the host or the
// maps pass through.
#pragma once

#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/BaseIntrusivePtr.h"

#include <vemo/data/DatenLieferant.h>
#include <vemo/data/Veranlagungszeitraum.h>

#include <list>
#include <map>
#include <string>

class DataSetServiceVEmODataImpl;
class FormatStateVariables;
class SimplyTypedMap;

namespace vemo {
namespace data {
class VEmOAnmeldeSteuerFall;
class VEmOErklSteuerFall;
class VEmOSteuerFallBase;
} // namespace data
} // namespace vemo

namespace vemo {
namespace print {
namespace businesslogic {

class BaseFixation : public FormatFixationExternalClass {
public:
    static const std::string EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT; // "export.steuerfall.istSigniert" (global)
    static const std::string EXPORT_SCHLUESSEL_STEUERFALL_ISTTESTFALL; // "export.steuerfall.istTestfall"
    static const std::string EXPORT_SCHLUESSEL_STEUERFALL_TESTMERKER;  // "datensatz.testmerker"
    static const std::string EXPORT_WERT_JA;                           // "ja"
    static const std::string EXPORT_WERT_NEIN;                         // "nein"
    static const std::string EXPORT_hashcode_transferticket;           // "export.hashcode"
    static const std::string EXPORT_meta_datenuebermittlung_datum;     // "export.meta.datenuebermittlung.datum"
    static const std::string EXPORT_meta_datenuebermittlung_zeit;      // "export.meta.datenuebermittlung.zeit"
    static const std::string EXPORT_meta_unterfallart;                 // "export.meta.unterfallart"
    static const std::string EXPORT_druckmodus_hinweis;                // "export.druckmodus.hinweis"
    static const std::string DEBUG_FIELD_ID;                           // "VemoPrintDebugVariable"
    static const std::string EXPORT_SCHLUESSEL_BETRIEBSMODUS;          // "export.vemoprint.betriebsmodus" (global)
    static const std::string EXPORT_WERT_BETRIEBSMODUS_SERVER;         // "server"
    static const std::string EXPORT_WERT_BETRIEBSMODUS_CLIENT;         // "client"
    static const std::string EXPORT_WERT_BETRIEBSMODUS_UNKNOWN;        // "unbekannt"
    static const std::string EXPORT_SCHLUESSEL_STEUERNUMMER;           // "export.steuernummer"
    static const std::string EXPORT_steuernummer_oder_ordnungsbegriff_seite1;
    static const std::string EXPORT_steuernummer_oder_ordnungsbegriff_seite1_sb;
    static const std::string EXPORT_steuernummer_oder_ordnungsbegriff_seite2ff;
    static const std::string INPUT_SCHLUESSEL_PREFIX_STEUERNUMMER;    // "prefix.steuernummer"
    static const std::string INPUT_SCHLUESSEL_PREFIX_ORDNUNGSBEGRIFF; // "prefix.ordnungsbegriff"
    static const std::string
        INPUT_SCHLUESSEL_ORDNUNGSBEGRIFF_ERSTE_SEITE_DRUCK; // "ordnungsbegriff.text.stb_erste_seite_druck"
    static const std::string EXPORT_meta_fusstext;          // "export.meta.fusstext"
    static const std::string EXPORT_meta_programmversion;   // "export.meta.programmversion"
    static const std::string EXPORT_meta_copyright;         // "export.meta.copyright"
    static const std::string INPUT_PREFIX_PROGRAMMVERSION;  // "prefix.programmversion"
    static const std::string EXPORT_SCHLUESSEL_ANMELDETYP;  // "export.steuerfall.anmeldetyp"
    static const std::string WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG_SONDERVORAUSZAHLUNG; // "56"
    static const std::string WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG;                     // "57"
    static const std::string WERT_ANMELDETYP_UMSATZSTEUER_VORANMELDUNG;                    // "58"
    static const std::string WERT_ANMELDETYP_LOHNSTEUER_ANMELDUNG;                         // "64"
    static const std::string EXPORT_SCHLUESSEL_ANMELDUNGSZEITRAUM; // "export.anmeldungszeitraum"
    static const std::string EXPORT_IST_ERSTE_SEITE_DRUCK;         // "export.ist_erste_seite_druck"

    BaseFixation();
    ~BaseFixation() override;

    // The common meta exports into out (see the class comment for failures).
    void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    // Does nothing.
    void finalize(FormatState* state) override;

    // Tax number ("S") or Ordnungsbegriff ("O") of a declaration case into
    // the three steuernummer_oder_ordnungsbegriff_* variables; always true.
    virtual bool exportSteuernummerOderOrdnungsbegriff(BaseIntrusivePtr<DataSetServiceVEmODataImpl> service,
                                                       const vemo::data::VEmOErklSteuerFall* fall, SimplyTypedMap* in,
                                                       SimplyTypedMap* out);
    // out[exportName] = prefix + display form of the tax number; always true.
    virtual bool exportSteuernummer(const vemo::data::VEmOSteuerFallBase* fall, SimplyTypedMap* in, SimplyTypedMap* out,
                                    const std::string& exportName);
    // out[exportName] = prefix + the identifier as the case holds it; always true.
    virtual bool exportUStId(const vemo::data::VEmOSteuerFallBase* fall, SimplyTypedMap* in, SimplyTypedMap* out,
                             const std::string& exportName);
    // Sender block n ("export.absender.<n>.*") from a data supplier.
    virtual void exportAbsenderDatenLieferant(SimplyTypedMap* in, SimplyTypedMap* out, int n,
                                              vemo::data::DatenLieferant lieferant,
                                              const std::string& ueberschrift) const;
    // Sender block n from fields of the case (empty id: no such field).
    // False when there is no data-set service or neither name part 2 nor 3.
    virtual bool exportAbsender(FormatState* state, SimplyTypedMap* in, SimplyTypedMap* out, int n,
                                const std::string& ueberschrift, const std::string& name1, const std::string& name2,
                                const std::string& name3, const std::string& strasse, const std::string& hausnummer,
                                const std::string& zusatz, const std::string& plz, const std::string& ort,
                                const std::string& telefon, const std::string& email);
    // "export.steuerfall.anmeldetyp" from the registration type (56, 57, 58, 64).
    virtual void exportAnmeldeTyp(const vemo::data::VEmOAnmeldeSteuerFall* fall, SimplyTypedMap* out);
    // The period as German text into out[exportName]; false when nothing was set.
    virtual bool exportiereVeranlagungszeitraumKomplex(const vemo::data::Veranlagungszeitraum& zeitraum,
                                                       SimplyTypedMap* out, const std::string& exportName,
                                                       const std::string& datumsPrefix);
    // Signed flag or Versandart 2. Throws PrintException for a null case.
    virtual bool istSteuerfallSigniert(const vemo::data::VEmOSteuerFallBase* fall);
    // Texts of the signature area, by signed flag and variant, from the
    // input variables named k1 to k5.
    virtual void exportUnterschriftenbereich(bool signiert, bool variante, const std::string& k1, const std::string& k2,
                                             const std::string& k3, const std::string& k4, const std::string& k5,
                                             SimplyTypedMap* in, SimplyTypedMap* out) const;
    // Running mode into the global variables (kept when already there).
    virtual void exportBetriebsModus(BaseIntrusivePtr<FormatStateVariables>& vars);
    // Footer text, program version and copyright into out.
    virtual void exportFusszeile(const vemo::data::VEmOSteuerFallBase* fall,
                                 const BaseIntrusivePtr<FormatStateVariables>& vars, SimplyTypedMap* in,
                                 SimplyTypedMap* out);
    // Hooks once the running mode is known; they only trace.
    virtual void setupClientMode(BaseIntrusivePtr<FormatStateVariables>& vars);
    virtual void setupServerMode(BaseIntrusivePtr<FormatStateVariables>& vars);
    // "1, 2, 3" -> "1.2.3": commas become points, blanks go.
    virtual std::string formatiereProgrammVersion(std::string version) const;
    // "export.hashcode" for a non-empty ticket.
    virtual void prepareTransferTicket(std::string ticket, SimplyTypedMap* out);
    // Transmission date and time, when the case has them.
    virtual void prepareUebermittlungsZeitpunkt(const vemo::data::VEmOSteuerFallBase* fall, SimplyTypedMap* out);
    // In print mode DEBUG: the fields <id>.1, <id>.2, ... into the variables
    // their property <id> names.
    virtual void exportDebugVariables(FormatState* state, SimplyTypedMap* out, std::string debugFieldId);
    // Signed flag into the global variables (kept when already there).
    virtual void exportIstSigniert(BaseIntrusivePtr<FormatStateVariables>& vars,
                                   const vemo::data::VEmOSteuerFallBase* fall);
    // Test marker and test-case flag into out.
    virtual void exportTestfall(BaseIntrusivePtr<DataSetServiceVEmODataImpl> service, SimplyTypedMap* out);
    // "export.druckmodus" and "export.druckmodus.hinweis" (mode 0 to 3 as
    // IPrintAPI::vemoprint_mode_t; other values are invalid).
    virtual void prepareDruckModus(int mode, SimplyTypedMap* out);
    // The fields listed (comma-separated) in the input variable listName.
    virtual void exportFeldVariablen(FormatState* state, SimplyTypedMap* in, SimplyTypedMap* out, std::string listName,
                                     bool optional);

    // The month names 1 to 12 (ISO-8859-15).
    const std::map<int, std::string>& getMonatsnamen() const { return monatsnamen; }

private:
    std::map<int, std::string> monatsnamen;
};

} // namespace businesslogic
} // namespace print
} // namespace vemo
