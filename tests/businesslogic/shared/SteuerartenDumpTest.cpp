// Each kind's page description through the print API as an XML dump: the
// fixation's exports substituted into a static output, and what the kind's
// attendant gives the fields (read back with xmllint --xpath).
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/BasicIteratorAttendantDumpSupport.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"

#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/vemobasis/FeldFormatString.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace kindtest;

namespace {

// Expected for the first rechtsform field of the GewSt case, which holds "11"; the second field
// holds "11" too and is expected to stay as it is.
const char* const HAUSGEWERBE = "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz";
// XPath string() takes the first match in document order and yields an empty string when nothing
// matches, so a missing line shows up as a difference from the expected text.
const char* const ZEILE = "string(//staticOutput//variable[@name='zeile'])";

// The outer parentheses make [n] count the matching nodes over the whole dump; without them it
// would count anew under each parent. n starts at 1. A variable that is absent and one that is
// empty both read as "", so a test for absence has to use count() instead, as the KSt case does.
std::string feldwert(const std::string& vorlage, int n, const std::string& variable) {
    return "string((//dynamicOutput//node[vorlage/@ref='" + vorlage + "'])[" + std::to_string(n) +
           "]/context/variable[@name='" + variable + "'])";
}

class SteuerartenDump : public ::testing::Test {
protected:
    // The Kennzahl entries are registered through free functions, not in the fixture, so they
    // would outlive the test and give fields of a later case a Kennzahl it did not ask for.
    void TearDown() override { vemo::data::clearUfaVzDatenServiceRegistry(); }

    // The entry is filed under the Unterfallart and period the case has at the moment of the call.
    // A test that changes either must do so first, as the KSt case does with Unterfallart 32;
    // otherwise the entry would lie under the default 10 and 2011.
    static void kennzahl(const vemo::data::VEmOSteuerFallBase& fall, const std::string& feld, const std::string& kz,
                         const std::string& sb) {
        vemo::vemobasis::FeldFormatPtr format(new vemo::vemobasis::FeldFormatString(100, "", 'S'));
        vemo::data::registerKennzahlMetaInformation(fall.getUnterfallart(), fall.getVeranlagungszeitraum(), feld,
                                                    vemo::data::KennzahlMetaInformation(kz, sb, "", format, false));
    }

    // The dump of the page description "pagedesc/steuerarten/<art>.xml" for the case.
    static std::string dump(const std::string& art, const vemo::data::VEmOSteuerFallBase& fall) {
        const std::string xml =
            enginedoubles::MemoryPageDescFactory::readFixture("pagedesc/steuerarten/" + art + ".xml");
        attendanttest::StartedComponent component;
        std::string out;
        // An ASSERT macro returns without a value and cannot stand in a function returning a
        // string. After a failure the caller therefore goes on with whatever the dump holds, and
        // its XPath checks may report follow-up failures.
        EXPECT_EQ(0, component.dump(fall, xml, out)) << art;
        return out;
    }

    // Each expression of checks evaluated over the dump.
    static void pruefe(const std::string& art, const std::string& xml,
                       const std::vector<std::pair<std::string, std::string>>& checks) {
        for (const auto& check : checks) {
            EXPECT_EQ(check.second, attendanttest::xpathOf(xml, check.first)) << art << ": " << check.first;
        }
    }
};

// The expected names come from running the fixation directly on the same case, so the test checks
// that the print path carries the export through unchanged, not how the names are put together.
// The leading 2011 and 10 are the defaults set by MitGrunddaten.
TEST_F(SteuerartenDump, EUER) {
    TestFall fall;
    setzeFelder(fall, {{"0100201", "Erika"}, {"0100301", "Muster"}});
    const std::string namen =
        wertIn(exporteVon<EStVorbereitung>(fall, {{"feldid.stpfl1.vorname", "0100201"},
                                                  {"feldid.stpfl1.nachname", "0100301"}}),
               "export.steuernamen");
    // wertIn returns this marker for a missing export; without the check, the comparison below
    // would fail without showing that the export itself was absent.
    EXPECT_NE(UNSET, namen);
    pruefe("euer", dump("euer", fall), {{ZEILE, "2011|10|" + namen}});
}

// The number 301234 is expected behind +49, and 12345 and Bonn joined by a blank. No field set
// here holds the closing word Steuerberater.
TEST_F(SteuerartenDump, Fein) {
    TestFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(90));
    setzeFelder(fall, {{"9750080", "Fein-Berater"}, {"9750090", "301234"}, {"9750091", "12345"}, {"9750092", "Bonn"}});
    pruefe("fein", dump("fein", fall), {{ZEILE, "Fein-Berater|+49301234|12345 Bonn|Steuerberater"}});
}

TEST_F(SteuerartenDump, GewSt) {
    TestFall fall;
    setzeFelder(fall, {{"4001610", "GewSt-Berater"},
                       {"4001620", "01.03.2012"},
                       {"4001619", "Bonn"},
                       {"4001622", "M60"},
                       {"4000501", "11"},
                       {"4000502", "11"}});
    pruefe("gewst", dump("gewst", fall),
           {{ZEILE, "GewSt-Berater|01.03.2012, Bonn|M60"},
            {feldwert("rechtsform", 1, "feld.wert"), HAUSGEWERBE},
            {feldwert("rechtsform", 2, "feld.wert"), "11"}});
}

// Where a 4001... field and its 4103... counterpart are both filled, the latter is expected to
// win: Zer-Berater, 02.03.2012 and Köln. M60 has no counterpart in this case and comes from
// 4001622. Unlike in the GewSt case, the first rechtsform field keeps its "11". The city is stored
// as the single byte \366 and read back from the dump as the two UTF-8 bytes \303\266.
TEST_F(SteuerartenDump, GewStZer) {
    TestFall fall;
    setzeFelder(fall, {{"4001610", "GewSt-Berater"},
                       {"4103101", "Zer-Berater"},
                       {"4001620", "01.03.2012"},
                       {"4103520", "02.03.2012"},
                       {"4103519", "K\366ln"},
                       {"4001622", "M60"},
                       {"4000501", "11"}});
    pruefe("gewstzer", dump("gewstzer", fall),
           {{ZEILE, "Zer-Berater|02.03.2012, K\303\266ln|M60"}, {feldwert("rechtsform", 1, "feld.wert"), "11"}});
}

// Field 3000101 has no Kennzahl, so the first field with one is 3000102, holding "b". Field
// 3000104 has one as well but comes later and must fall to the other template, which gives 1 node
// for erstesFeldMitKz and 3 for anderesFeld (a, c and d).
TEST_F(SteuerartenDump, UStFirstFieldWithKennzahlChoosesItsTemplateOnce) {
    TestFall fall;
    kennzahl(fall, "3000102", "81", "10");
    kennzahl(fall, "3000104", "86", "10");
    setzeFelder(fall, {{"3000101", "a"},
                       {"3000102", "b"},
                       {"3000103", "c"},
                       {"3000104", "d"},
                       {"3002901", "01.02.2012"},
                       {"3002501", "USt-Berater"},
                       {"3002510", "M60"}});
    pruefe("ust", dump("ust", fall),
           {{ZEILE, "01.02.2012|USt-Berater|M60"},
            {"count(//dynamicOutput//vorlage[@ref='erstesFeldMitKz'])", "1"},
            {"count(//dynamicOutput//vorlage[@ref='anderesFeld'])", "3"},
            {feldwert("erstesFeldMitKz", 1, "feld.wert"), "b"}});
}

// With "12" and "34" registered, the first field gets 12.34. The second has an empty sb, and then
// the variable must not exist at all; string() would return "" for an empty variable too, hence
// the count() of 0.
TEST_F(SteuerartenDump, KSt) {
    TestFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(32));
    kennzahl(fall, "8000101", "34", "12");
    kennzahl(fall, "8000102", "35", "");
    setzeFelder(fall, {{"8039910", "KSt-Berater"}, {"8039916", "4711"}, {"8000101", "x"}, {"8000102", "y"}});
    pruefe("kst", dump("kst", fall),
           {{ZEILE, "KSt-Berater|4711"},
            {feldwert("kstfeld", 1, "feld.sb.punkt.kz"), "12.34"},
            {"count((//dynamicOutput//node[vorlage/@ref='kstfeld'])[2]/context/variable[@name='feld.sb.punkt.kz'])",
             "0"}});
}

// The period set here replaces the year 2011 from the TestAnmeldung constructor. The expected line
// puts DE before the identifier and prints house number 007 as 7. The fields of this case are
// keyed by names instead of numeric ids.
TEST_F(SteuerartenDump, ZMDO) {
    TestAnmeldung fall;
    fall.setIdentifikator("123456789");
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(vemo::data::Veranlagungszeitraum::ART_QUARTAL,
                                                                  2012, 0, 0, 41));
    fall.setAnmeldeTyp(58);
    setzeFelder(fall, {{"name_Unternehmen", "Muster GmbH"}, {"strasse", "Hauptstr."}, {"hausnummer", "007"}});
    pruefe("zmdo", dump("zmdo", fall),
           {{ZEILE, "DE123456789|Muster GmbH|Hauptstr. 7|58|1. Kalendervierteljahr 2012"}});
}

} // namespace
