/*
 * Checks the exports of ZMDOVorbereitung for registration cases: tax number, sender block,
 * signature texts, registration type and period. The fixture holds a case that is ready to use; a
 * test changes what it needs and calls run(), which evaluates a new fixation and returns the
 * exports as a map. Tests outside the fixture cover a case of the wrong type, which is logged and
 * ends quietly, and a missing service or case, which throws.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/zmdo/fixations/ZMDOVorbereitung.h"
#include "description/TestSupport.h"
#include "util/PrintException.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::zmdo::fixations::ZMDOVorbereitung;

namespace {

// Two values need cleaning on the way out: the name loses its leading blank and trailing tab, and
// house number "007" becomes "7", giving "Hauptstr. 7".
const texte_t ABSENDER = {{"name_Unternehmen", " Muster GmbH\t"}, {"strasse", "Hauptstr."}, {"hausnummer", "007"},
                          {"plz", "53111"},                       {"ort", "Bonn"},          {"telefon", "4711"}};
// Texts handed to the fixation as input. 1031_kurz serves the signed case; 1030_kurz and
// 1030_unterschriftlinie serve the unsigned one.
const texte_t EINGABE = {{"absender.ueberschrift", "Unternehmer"},
                         {"prefix.steuernummer", "DE"},
                         {"absender.prefix.telefonnr", "Tel. "},
                         {"1031_kurz", "signiert"},
                         {"1030_kurz", "unsigniert"},
                         {"1030_unterschriftlinie", "Unterschrift"}};

// GoogleTest builds a new fixture for each test, so changes to the case do not reach other tests.
// Within one test they stay in force from one run() to the next.
class ZMDOFall : public ::testing::Test {
protected:
    ZMDOFall() {
        fall.setIdentifikator("123456789");
        fall.setUnterfallart(vemo::data::Unterfallart(77));
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(vemo::data::Veranlagungszeitraum::ART_MONAT,
                                                                      2012, 3, 0, 0));
        fall.setAnmeldeTyp(58);
    }
    // Each call has its own FallLauf and its own fixation, so exports of an earlier call cannot
    // leak into the result; the case alone is shared.
    texte_t run(const texte_t& eingabe = EINGABE) {
        FallLauf lauf(&fall);
        lauf.eingabe(eingabe);
        ZMDOVorbereitung fixation;
        lauf.evaluate(fixation);
        return lauf.alle();
    }
    TestAnmeldung fall;
};

TEST_F(ZMDOFall, OwnExportsOfAnUnsignedCase) {
    setzeFelder(fall, ABSENDER);
    ScopedLogCapture capture(Level::Debug);
    const texte_t exporte = run();
    // Two values are joined from input and case: prefix "DE" and identifier "123456789" form the
    // tax number, and "Tel. " and "4711" form the phone number.
    const texte_t erwartet = {{"export.steuernummer", "DE123456789"},
                              {"export.absender.1.name", "Muster GmbH"},
                              {"export.absender.1.ueberschrift", "Unternehmer"},
                              {"export.absender.1.strasseMitHausNr", "Hauptstr. 7"},
                              {"export.absender.1.plz", "53111"},
                              {"export.absender.1.ort", "Bonn"},
                              {"export.absender.1.telefonnr", "Tel. 4711"},
                              {"export.block103031.beschreibung", "unsigniert"},
                              {"export.block1030.unterschriftlinie", "Unterschrift"},
                              {"export.steuerfall.anmeldetyp", "58"},
                              {"export.anmeldungszeitraum", "M\344rz 2012"}};
    // Looks up the listed names one by one, so further exports do not fail this test.
    for (const auto& entry : erwartet) {
        EXPECT_EQ(entry.second, wertIn(exporte, entry.first)) << entry.first;
    }
    // The sender fields hold no e-mail address; the variable is then left out rather than exported
    // empty.
    EXPECT_EQ(UNSET, wertIn(exporte, "export.absender.1.email"));
    EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "ZMDOVorbereitung::evaluate"));
}

TEST_F(ZMDOFall, SignedCaseAndEmptyInputs) {
    fall.setSigniert(true);
    texte_t exporte = run();
    EXPECT_EQ("signiert", wertIn(exporte, "export.block103031.beschreibung"));
    // The input does supply a text for the signature line, but a signed case must not export it.
    EXPECT_EQ(UNSET, wertIn(exporte, "export.block1030.unterschriftlinie"));

    fall.setSigniert(false);
    // Without input texts the two block variables still exist, as empty strings, and the tax
    // number is the bare identifier without a prefix.
    exporte = run({});
    EXPECT_EQ("", wertIn(exporte, "export.block103031.beschreibung"));
    EXPECT_EQ("", wertIn(exporte, "export.block1030.unterschriftlinie"));
    EXPECT_EQ("123456789", wertIn(exporte, "export.steuernummer"));
}

TEST_F(ZMDOFall, NoSenderBlockWithoutCompanyName) {
    // All other sender fields stay set, so the missing name alone must suppress the whole block.
    texte_t ohneName = ABSENDER;
    ohneName.erase("name_Unternehmen");
    setzeFelder(fall, ohneName);
    for (const auto& entry : run()) {
        // find returns 0 just when the name starts with the prefix. A name without it gives npos
        // and passes.
        EXPECT_NE(0u, entry.first.find("export.absender.")) << entry.first;
    }
}

TEST_F(ZMDOFall, RegistrationTypes) {
    struct Row {
        int typ;
        const char* erwartet;
        bool fehler;
    };
    // Both -1 and 99 leave the variable unset, but they differ in the log: -1 is accepted
    // silently, while 99 is reported as unknown.
    const Row rows[] = {{56, "56", false}, {57, "57", false}, {58, "58", false},
                        {64, "64", false}, {-1, UNSET, false}, {99, UNSET, true}};
    for (const Row& row : rows) {
        fall.setAnmeldeTyp(row.typ);
        ScopedLogCapture capture(Level::Debug);
        EXPECT_EQ(row.erwartet, wertIn(run(), "export.steuerfall.anmeldetyp")) << row.typ;
        // The searched text names type 99, so a count of zero in the other rows means that this
        // very line is absent.
        EXPECT_EQ(row.fehler ? 1u : 0u,
                  countExact(capture.sink(), Level::Error,
                             "Unbekannter Anmeldetyp [99] fuer UFA [77] - wird ignoriert"));
    }
}

TEST_F(ZMDOFall, PeriodOfASingleDayCarriesThePrefix) {
    fall.setVeranlagungszeitraum(
        vemo::data::Veranlagungszeitraum(vemo::data::Veranlagungszeitraum::ART_DATUM, 2012, 3, 5, 0));
    // A single day gets the words "Anmeldung zum" and its number without a leading zero, whereas
    // the month period of the fixture is exported as month and year alone.
    EXPECT_EQ("Anmeldung zum 5. M\344rz 2012", wertIn(run(), "export.anmeldungszeitraum"));
}

// A case of the wrong type is no reason to throw: evaluate returns normally, leaves the output map
// empty and writes a fatal line. A missing case, in contrast, ends in an exception.
TEST(ZMDOVorbereitung, TaxReturnCaseExportsNothing) {
    TestFall fall;
    FallLauf lauf(&fall);
    ZMDOVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    EXPECT_TRUE(findertest::hasLine(capture.sink(), Level::Fatal,
                                    "Steuerfall ist nicht vom Typ VEmOAnmeldeSteuerFall - ZMDOVorbereitung wird "
                                    "abgebrochen"));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "ZMDOVorbereitung::evaluate"));
}

TEST(ZMDOVorbereitung, MissingServiceOrCaseThrows) {
    struct Row {
        bool mitFall;
        bool mitService;
        const char* grund;
    };
    const Row rows[] = {
        {true, false, "DataSetService nicht vorhanden - ZMDOVorbereitung wird abgebrochen"},
        {false, true,
         "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht funktionsfaehig - "
         "ZMDOVorbereitung wird abgebrochen"},
    };
    for (const Row& row : rows) {
        // Created in every row, even where it is not passed on, and before the FallLauf, so it
        // outlives the run that points to it.
        TestAnmeldung fall;
        FallLauf lauf(row.mitFall ? &fall : nullptr, row.mitService);
        ZMDOVorbereitung fixation;
        try {
            lauf.evaluate(fixation);
            // Reached when evaluate returns normally; without this line a missing exception would
            // go unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const PrintException& e) {
            EXPECT_EQ(row.grund, desctest::reasonOf(e.what()));
        }
        EXPECT_EQ(0u, lauf.out->getSize());
    }
}

} // namespace
