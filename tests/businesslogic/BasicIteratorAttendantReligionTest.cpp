/*
 * Checks the text mapReligion gives for a religion code, depending on the assessment year, the
 * field id and an optional partner field with free text. A lookup needs its parts in order: a case
 * with its year, a run built on that case, then the field passed along with the run's state. The
 * fixture's helper rebuilds case and run for each lookup, so neither a year nor a partner value
 * carries over to the next one, while the attendant is shared within a test. Expected texts are
 * single-byte strings and are compared by content.
 */
#include "businesslogic/BasicIteratorAttendant.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace attendanttest;

namespace {

// The text for a code that the year's list does not hold. Umlauts are octal escapes for one-byte
// characters, \374 being the u umlaut in ISO-8859-15. An octal escape ends after three digits, so
// the d in j\374disch below stays a letter, while a hex escape would swallow it.
const char* const U = "Schl\374ssel unbekannt";

// gtest builds a new fixture for every TEST_F, so the attendant is fresh per test; case and run
// stay null until a lookup fills them.
class ReligionTest : public ::testing::Test {
protected:
    ReligionTest() : attendant(new BasicIteratorAttendant()) {}

    // A case of that year; partner != nullptr stores "0100422" with that value.
    std::string religion(int jahr, const std::string& feldId, const std::string& code,
                         const char* partner = nullptr) {
        // The year has to be in the case before mapReligion runs, because the wording depends on
        // it: code 01 starts with a small e in 2011 and with a capital E in 2012.
        fall.reset(new vemo::data::VEmOErklSteuerFall());
        fall->setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(jahr));
        run.reset(new CaseRun(fall.get()));
        // A null pointer stores no partner at all, while an empty string stores one with an empty
        // value. The two differ for code 10, so the check is on the pointer and not on the text.
        if (partner != nullptr) {
            FieldSpec spec;
            spec.kennung = "0100422";
            spec.wert = partner;
            run->add(spec);
        }
        return attendant->mapReligion(run->state(), field(feldId, code));
    }

    // Declared before the run: members are destroyed in reverse order, so the run made from this
    // case's pointer goes first.
    std::unique_ptr<vemo::data::VEmOErklSteuerFall> fall;
    std::unique_ptr<CaseRun> run;
    BaseIntrusivePtr<BasicIteratorAttendant> attendant;
};

// The years stand in pairs around each change: 1999 and 2000, 2005 and 2006, 2011 and 2012. Codes
// 20 to 23 are unknown in 1999 and known from the 2000 column on, code 24 appears with 2006, and
// codes 25 to 29 with 2012. Codes 06, 08 and 09 go the other way and are unknown in 2012.
TEST_F(ReligionTest, EveryCodeInTheYearsAroundTheBounds) {
    const int years[] = {1999, 2000, 2005, 2006, 2011, 2012};
    // texts[i] belongs to years[i], so a further year needs an entry at the same place in every
    // row, and the loop bound 6 raised with it. A row left short would end in null pointers.
    const struct {
        const char* code;
        const char* texts[6];
    } rows[] = {
        {"01", {"evangelisch-lutherisch", "evangelisch-lutherisch", "evangelisch-lutherisch",
                "evangelisch-lutherisch", "evangelisch-lutherisch", "Evangelisch-lutherisch"}},
        {"02", {"evangelisch", "evangelisch", "evangelisch", "evangelisch", "evangelisch", "Evangelisch"}},
        {"03", {"r\366misch-katholisch", "r\366misch-katholisch", "r\366misch-katholisch", "r\366misch-katholisch",
                "r\366misch-katholisch", "R\366misch-katholisch"}},
        {"04", {"altkatholisch", "altkatholisch", "altkatholisch", "altkatholisch", "altkatholisch",
                "Altkatholisch"}},
        {"05", {"evangelisch-reformiert", "evangelisch-reformiert", "evangelisch-reformiert",
                "evangelisch-reformiert", "evangelisch-reformiert", "Evangelisch-reformiert"}},
        {"06", {"evangelisch-uniert", "evangelisch-uniert", "evangelisch-uniert", "evangelisch-uniert",
                "evangelisch-uniert", U}},
        {"07", {"franz. reformiert", "franz. reformiert", "franz. reformiert", "franz. reformiert",
                "franz. reformiert", "Franz\366sisch-reformiert"}},
        {"08", {"israelitisch", "israelitisch", "israelitisch", "israelitisch", "israelitisch", U}},
        {"09", {"j\374disch", "j\374disch", "j\374disch", "j\374disch", "j\374disch", U}},
        {"10", {"sonstige", "sonstige", "sonstige", "sonstige", "sonstige", "Sonstige"}},
        {"11", {"keine Religion", "keine Religion", "keine Religion", "keine Religion", "keine Religion",
                "Keine Religion"}},
        {"12", {"israelitisch-w\374rttembergisch", "israelitisch-w\374rttembergisch",
                "israelitisch-w\374rttembergisch", "israelitisch-w\374rttembergisch",
                "israelitisch-w\374rttembergisch", "Israelitische Religionsgemeinschaft W\374rttemberg"}},
        {"13", {"freireligi\366s - badisch", "freireligi\366s - badisch", "freireligi\366s - badisch",
                "freireligi\366s - badisch", "freireligi\366s - badisch", "Freireligi\366se Landesgemeinde Baden"}},
        {"14", {"freireligi\366s - Pfalz", "freireligi\366s - Pfalz", "freireligi\366s - Pfalz",
                "freireligi\366s - Pfalz", "freireligi\366s - Pfalz", "Freireligi\366se Landesgemeinde Pfalz"}},
        {"15", {"freireligi\366s - Mainz", "freireligi\366s - Mainz", "freireligi\366s - Mainz",
                "freireligi\366s - Mainz", "freireligi\366s - Mainz", "Freireligi\366se Gemeinde Mainz"}},
        {"16", {"freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey",
                "freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey",
                "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey"}},
        {"17", {"freireligi\366se Gemeinde Offenbach", "freireligi\366se Gemeinde Offenbach",
                "freireligi\366se Gemeinde Offenbach", "freireligi\366se Gemeinde Offenbach",
                "freireligi\366se Gemeinde Offenbach", "Freireligi\366se Gemeinde Offenbach"}},
        {"18", {"israelitische Kultussteuer Frankfurt", "israelitische Kultussteuer Frankfurt",
                "israelitische Kultussteuer Frankfurt", "israelitische Kultussteuer Frankfurt",
                "israelitische Kultussteuer Frankfurt", "J\374dische Gemeinde Frankfurt (Hessen)"}},
        {"19", {"israelitische Kultussteuer Land Hessen", "israelitische Kultussteuer Land Hessen",
                "israelitische Kultussteuer Land Hessen", "israelitische Kultussteuer Land Hessen",
                "israelitische Kultussteuer Land Hessen", "J\374dische Gemeinden im Landesverband Hessen"}},
        {"20", {U, "evangelisch-reformierte Kirche B\374ckeburg", "evangelisch-reformierte Kirche B\374ckeburg",
                "evangelisch-reformierte Kirche B\374ckeburg", "evangelisch-reformierte Kirche B\374ckeburg",
                "Evangelisch-reformierte Kirche B\374ckeburg"}},
        {"21", {U, "evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen",
                "evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen",
                "Evangelisch-reformierte Kirche Stadthagen"}},
        {"22", {U, "evangelisch-reformierte Gemeinde G\366ttingen", "evangelisch-reformierte Gemeinde G\366ttingen",
                "evangelisch-reformierte Gemeinde G\366ttingen", "evangelisch-reformierte Gemeinde G\366ttingen",
                "Evangelisch-reformierte Gemeinde G\366ttingen"}},
        {"23", {U, "j\374dische Gemeinde Hannover", "j\374dische Gemeinde Hannover", "j\374dische Gemeinde Hannover",
                "j\374dische Gemeinde Hannover", "J\374dische Gemeinde Hannover"}},
        {"24", {U, U, U, "j\374dische Gemeinde Hamburg", "j\374dische Gemeinde Hamburg",
                "J\374dische Gemeinde Hamburg"}},
        {"25", {U, U, U, U, U, "Israelitische Religionsgemeinschaft Baden"}},
        {"26", {U, U, U, U, U, "Landesverband der israelitischen Kultusgemeinden in Bayern"}},
        {"27", {U, U, U, U, U, "J\374dische Kultusgemeinden Bad Kreuznach und Koblenz"}},
        {"28", {U, U, U, U, U, "Israelitisch (Saarland)"}},
        {"29", {U, U, U, U, U, "Nordrhein-Westfalen: Israelitisch (j\374disch)"}},
    };
    for (const auto& row : rows) {
        // No partner is stored here, so code 10 shows its built-in text. For code 24, i = 2 asks
        // for 2005 and expects the unknown text, and i = 3 asks for 2006 and expects the Hamburg
        // text.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(row.texts[i], religion(years[i], "0100402", row.code))
                << "code " << row.code << ", year " << years[i];
        }
    }
}

// Codes are matched as whole strings: 1 is not padded to 01, blanks around 01 are not trimmed, and
// 30 lies just past 29, the last code in the table above. Both 2011 and 2012 are asked because
// their wordings differ.
TEST_F(ReligionTest, OtherValuesAreUnknownCodes) {
    for (const char* wert : {"1", " 01", "01 ", "30", "00", ""}) {
        EXPECT_EQ(U, religion(2012, "0100402", wert)) << "\"" << wert << "\"";
        EXPECT_EQ(U, religion(2011, "0100402", wert)) << "\"" << wert << "\"";
    }
}

// With code 10 the text is the partner's value, unchanged, in older and newer years alike. An
// empty partner value still wins and gives an empty text, so presence decides and not content.
TEST_F(ReligionTest, CodeTenTakesThePartnersFreeText) {
    for (int jahr : {1999, 2011, 2012}) {
        EXPECT_EQ("Neuapostolisch", religion(jahr, "0100402", "10", "Neuapostolisch")) << jahr;
        EXPECT_EQ("", religion(jahr, "0100402", "10", "")) << jahr;
    }
    // With no partner stored, code 10 falls back to the wording of the year.
    EXPECT_EQ("Sonstige", religion(2012, "0100402", "10"));
    EXPECT_EQ("sonstige", religion(2011, "0100402", "10"));
    // Partner "0100422" is there, but the field has another partner or none.
    EXPECT_EQ("sonstige", religion(2011, "0100410", "10", "Neuapostolisch"));
    // 0100403 is not among the code fields paired below, so the stored text is not taken.
    EXPECT_EQ("Sonstige", religion(2012, "0100403", "10", "Neuapostolisch"));
    // 0100422 is the partner itself; asked as a code field, it does not supply its own free text.
    EXPECT_EQ("sonstige", religion(2011, "0100422", "10", "Neuapostolisch"));
}

// Each partner id is its field's id plus 20, as in 0100402 and 0100422 or 0101016 and 0101036.
// Case and run are built in the loop because the helper can store a partner only under 0100422.
TEST_F(ReligionTest, EveryReligionFieldHasItsOwnPartner) {
    const char* const pairs[][2] = {
        {"0100402", "0100422"}, {"0100410", "0100430"}, {"0100415", "0100435"}, {"0100421", "0100441"},
        {"0101002", "0101022"}, {"0101010", "0101030"}, {"0101016", "0101036"}, {"0101021", "0101041"},
    };
    for (const auto& pair : pairs) {
        fall.reset(new vemo::data::VEmOErklSteuerFall());
        fall->setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
        run.reset(new CaseRun(fall.get()));
        FieldSpec spec;
        // This is the only partner added to the run, and its value carries its own id, so the
        // expected text shows which field was read.
        spec.kennung = pair[1];
        spec.wert = std::string("frei ") + pair[1];
        run->add(spec);
        EXPECT_EQ(std::string("frei ") + pair[1], attendant->mapReligion(run->state(), field(pair[0], "10")));
    }
}

// The year comes from the case, and the case is reached through the service. If either is absent
// the result is empty and not the unknown-code text, even for the valid code 03.
TEST_F(ReligionTest, WithoutServiceOrCaseTheTextIsEmpty) {
    vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Fatal);
    CaseRun withoutCase(nullptr);
    EXPECT_EQ("", attendant->mapReligion(withoutCase.state(), field("0100402", "03")));

    // This case has a year that knows code 03, so the empty text below comes from the service left
    // out by the false argument. Declared before the run, the case also outlives it.
    vemo::data::VEmOErklSteuerFall mitJahr;
    mitJahr.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
    CaseRun withoutService(&mitJahr, false);
    EXPECT_EQ("", attendant->mapReligion(withoutService.state(), field("0100402", "03")));
}

} // namespace
