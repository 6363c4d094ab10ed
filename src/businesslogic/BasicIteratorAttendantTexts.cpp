// Legal-form and religion texts of BasicIteratorAttendant.
#include "businesslogic/BasicIteratorAttendant.h"

#include "data/DataField.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/StringUtils.h>

#include <limits>

namespace {

// Common fallback of both mappings. Umlauts are written as octal escapes, which end after three
// digits at the latest, so a following letter such as the "s" here can't be drawn into the escape
// as it could with a hexadecimal one.
const char* const SCHLUESSEL_UNBEKANNT = "Schl\374ssel unbekannt";

// One legal form. The code is a number, so mapRechtsform converts the field value before it
// compares.
struct Rechtsform {
    int code;
    const char* text;
};

// Searched from the top, and the first match wins, so a code must stay unique. The numbering has
// gaps: 17, 18, 30 and 36, for example, have no entry and give the fallback text.
const Rechtsform RECHTSFORMEN[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12, "Sonstige(r) Einzelgewerbetreibende(r) (au\337er Hausgewerbetreibende oder gleichgestellte Person nach dem "
         "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angeh\366rige(r) der freien Berufe"},
    {15, "Sonstige selbstst\344ndig t\344tige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige nat\374rliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des b\374rgerlichen Rechts"},
    {28, "Europ\344ische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Gundst\374cksgemein. o. \304.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschr\344nkter Haftung"},
    {37, "Unternehmergesellschaft (haftungsbeschr\344nkt)"},
    {41, "Kreditgenossenschaft, die Kredite ausschlie\337lich an ihre Mitglieder gew\344hrt"},
    {42, "Zentralkasse, die Kredite ausschlie\337lich an ihre Mitglieder gew\344hrt und sich auf "
         "genossenschaftl. Aufgaben beschr\344nkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsf\344higer Verein, Anstalt, Stiftung oder anderes Zweckverm\366gen"},
    {71, "Staatsbank"},
    {72, "\326ffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des \366ffentlichen Rechts"},
    {74, "\326ffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des \366ffentlichen Rechts"},
    {81, "Gebietsk\366rperschaft"},
    {82, "\326ffentl.-rechtl. Religionsgemeinschaft"},
    {91, "Ausl\344ndische K\366rperschaft"},
    {92, "Ausl\344ndische Personengesellschaft"},
    {99, "Sonstige ausl\344ndische Rechtsform"},
};

// One religion code: the text from 2012 on, the older text and the first
// year it applies to (null: the code had no older text).
struct Religion {
    // Compared as text, so the leading zero counts: "01" matches and "1" does not.
    const char* code;
    // Null when the code has no text from 2012 on; the older text is not used in its place.
    const char* abVZ2012;
    const char* bisVZ2011;
    // Inclusive: the older text applies in this year itself. It has no effect from 2012 on, where
    // the newer text is chosen first.
    int bisVZ2011AbJahr;
};

// First year of the newer texts: 2011 still takes the older column, 2012 the newer one.
const int JAHR_NEUE_TEXTE = 2012;
// The smallest int, so the test "year >= lower bound" holds for any year and the entry has no
// start year.
const int OHNE_UNTERGRENZE = std::numeric_limits<int>::min();

// Either text column may be null. Codes 06, 08 and 09 end with 2011, and codes 25 to 29 begin with
// 2012; outside those years they give the fallback text. A new row needs a text in at least one
// column to have any effect.
const Religion RELIGIONEN[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch", OHNE_UNTERGRENZE},
    {"02", "Evangelisch", "evangelisch", OHNE_UNTERGRENZE},
    {"03", "R\366misch-katholisch", "r\366misch-katholisch", OHNE_UNTERGRENZE},
    {"04", "Altkatholisch", "altkatholisch", OHNE_UNTERGRENZE},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert", OHNE_UNTERGRENZE},
    {"06", nullptr, "evangelisch-uniert", OHNE_UNTERGRENZE},
    {"07", "Franz\366sisch-reformiert", "franz. reformiert", OHNE_UNTERGRENZE},
    {"08", nullptr, "israelitisch", OHNE_UNTERGRENZE},
    {"09", nullptr, "j\374disch", OHNE_UNTERGRENZE},
    {"10", "Sonstige", "sonstige", OHNE_UNTERGRENZE},
    {"11", "Keine Religion", "keine Religion", OHNE_UNTERGRENZE},
    {"12", "Israelitische Religionsgemeinschaft W\374rttemberg", "israelitisch-w\374rttembergisch", OHNE_UNTERGRENZE},
    {"13", "Freireligi\366se Landesgemeinde Baden", "freireligi\366s - badisch", OHNE_UNTERGRENZE},
    {"14", "Freireligi\366se Landesgemeinde Pfalz", "freireligi\366s - Pfalz", OHNE_UNTERGRENZE},
    {"15", "Freireligi\366se Gemeinde Mainz", "freireligi\366s - Mainz", OHNE_UNTERGRENZE},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey", OHNE_UNTERGRENZE},
    {"17", "Freireligi\366se Gemeinde Offenbach", "freireligi\366se Gemeinde Offenbach", OHNE_UNTERGRENZE},
    {"18", "J\374dische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt", OHNE_UNTERGRENZE},
    {"19", "J\374dische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen",
     OHNE_UNTERGRENZE},
    {"20", "Evangelisch-reformierte Kirche B\374ckeburg", "evangelisch-reformierte Kirche B\374ckeburg", 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde G\366ttingen", "evangelisch-reformierte Gemeinde G\366ttingen", 2000},
    {"23", "J\374dische Gemeinde Hannover", "j\374dische Gemeinde Hannover", 2000},
    {"24", "J\374dische Gemeinde Hamburg", "j\374dische Gemeinde Hamburg", 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", nullptr, OHNE_UNTERGRENZE},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", nullptr, OHNE_UNTERGRENZE},
    {"27", "J\374dische Kultusgemeinden Bad Kreuznach und Koblenz", nullptr, OHNE_UNTERGRENZE},
    {"28", "Israelitisch (Saarland)", nullptr, OHNE_UNTERGRENZE},
    {"29", "Nordrhein-Westfalen: Israelitisch (j\374disch)", nullptr, OHNE_UNTERGRENZE},
};

// Must equal the code of a row in RELIGIONEN, because mapReligion tests it after a row has
// matched. That row supplies the text when no free-text field is found.
const char* const CODE_SONSTIGE = "10";

// Religion field ids and the ids of their free-text partners (id + 20).
struct Partner {
    // Id of the field that holds the religion code; partner is the id of the field with the text
    // entered for it.
    const char* feld;
    const char* partner;
};

// The pairs are listed instead of computed, so an id outside the list gets no partner even where
// id + 20 might exist. Example: "0100402" leads to "0100422".
const Partner PARTNER[] = {
    {"0100402", "0100422"}, {"0100410", "0100430"}, {"0100411", "0100431"}, {"0100412", "0100432"},
    {"0100413", "0100433"}, {"0100414", "0100434"}, {"0100415", "0100435"}, {"0100416", "0100436"},
    {"0100417", "0100437"}, {"0100418", "0100438"}, {"0100419", "0100439"}, {"0100420", "0100440"},
    {"0100421", "0100441"}, {"0101002", "0101022"}, {"0101010", "0101030"}, {"0101011", "0101031"},
    {"0101012", "0101032"}, {"0101013", "0101033"}, {"0101014", "0101034"}, {"0101015", "0101035"},
    {"0101016", "0101036"}, {"0101017", "0101037"}, {"0101018", "0101038"}, {"0101019", "0101039"},
    {"0101020", "0101040"}, {"0101021", "0101041"},
};

// Returns the empty string for an id that is not listed, which mapReligion takes as "no free-text
// field".
std::string partnerId(const std::string& feldId) {
    for (const Partner& p : PARTNER) {
        if (feldId == p.feld) {
            return p.partner;
        }
    }
    return std::string();
}

// Picks the column by year and replaces a missing text by the fallback, so the result is never
// null and can be assigned to a string. Example for code 24 with start year 2006: 2005 gives the
// fallback, 2006 to 2011 the older text, 2012 the newer one. Code 06 gives "evangelisch-uniert" in
// 2011 and the fallback in 2012.
const char* religionsText(const Religion& religion, int jahr) {
    const char* text = nullptr;
    if (jahr >= JAHR_NEUE_TEXTE) {
        text = religion.abVZ2012;
    } else if (jahr >= religion.bisVZ2011AbJahr) {
        text = religion.bisVZ2011;
    }
    return text != nullptr ? text : SCHLUESSEL_UNBEKANNT;
}

} // namespace

// The result starts as the fallback and is replaced just when the value is numeric and its code is
// in the table. Example: "35" gives the text for "Gesellschaft mit beschränkter Haftung", "36" the
// fallback.
std::string BasicIteratorAttendant::mapRechtsform(BaseIntrusivePtr<DataField> field) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::mapRechtsform");
    std::string text = SCHLUESSEL_UNBEKANNT;
    // A null field is read as an empty value, so it needs no branch of its own.
    const std::string wert = field ? field->getWert() : std::string();
    if (vemo::util::isNumeric(wert)) {
        const int code = vemo::util::string2Int(wert);
        for (const Rechtsform& form : RECHTSFORMEN) {
            if (form.code == code) {
                text = form.text;
                break;
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::mapRechtsform");
    return text;
}

// Two kinds of failure differ here: without service, tax case or field the result is empty, while
// a code that can't be mapped gives the fallback text. The year comes from the tax case, not from
// the field.
std::string BasicIteratorAttendant::mapReligion(FormatState* state, BaseIntrusivePtr<DataField> field) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::mapReligion");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return std::string();
    }
    const vemo::data::VEmOSteuerFallBase* steuerfall = service->getSteuerFall();
    if (steuerfall == nullptr || !field) {
        return std::string();
    }
    const std::string wert = field->getWert();
    const std::string feldId = field->getId();
    const int jahr = steuerfall->getVeranlagungszeitraum().getJahr();
    VEMOPRINT_LOG_DEBUG(512, "Veranlagerungszeitraum fuer Religion: %d", jahr);
    // Looked up by the id of the field, not by its value; it matters just for code "10".
    const std::string partner = partnerId(feldId);
    VEMOPRINT_LOGTEXT_DEBUG(std::string("Religionskey wird ersetzt"));

    // Remains the result when no row has the field's code, for example for an empty value or "30".
    std::string text = SCHLUESSEL_UNBEKANNT;
    for (const Religion& religion : RELIGIONEN) {
        if (wert != religion.code) {
            continue;
        }
        // Code "10" prefers the free text of the partner field. Example: field "0100402" with
        // value "10" reads "0100422" and returns its value as it stands, whatever the year and
        // even if it is empty.
        if (wert == CODE_SONSTIGE) {
            VEMOPRINT_LOGTEXT_DEBUG(std::string("freieReligionField gelesen."));
            BaseIntrusivePtr<DataField> freitext;
            if (!partner.empty() && service->getDataField(partner, freitext) && freitext) {
                text = freitext->getWert();
                break;
            }
        }
        // Reached by the other codes, and by "10" when there is no partner id or the service has
        // no such field; "10" then gives "sonstige" up to 2011 and "Sonstige" from 2012.
        text = religionsText(religion, jahr);
        break;
    }
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::mapReligion");
    return text;
}
