/*
 * Checks what the Fein fixation adds to the exports of the income-tax fixation. Several tests run
 * both fixations on the same case and look at the difference of the two maps, so values common to
 * both do not have to be listed. The others evaluate Fein alone and read single variables, or take
 * the income-tax value as the expected fallback. Messages are counted by source file where both
 * fixations could write similar ones.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/fein/fixations/FeinVorbereitung.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The values end in the number of the Unterfallart, so an export shows which field family it came
// from.
const texte_t FELDER_90 = {{"9750080", "Nachname90"}, {"9750081", "Vorname90"},       {"9750082", "Strasse90"},
                           {"9750087", "Mandant90"},  {"9750086", "Bearbeiter90"}};
const texte_t FELDER_95 = {{"9650080", "Nachname95"}, {"9650081", "Vorname95"},       {"9650082", "Strasse95"},
                           {"9650087", "Mandant95"},  {"9650086", "Bearbeiter95"}};

// Builds the expected adviser exports for one family; suffix "95" gives "Nachname95" for the
// surname and so on.
texte_t mitwirkung(const std::string& suffix) {
    return {{"export.mitwirkung.nachname", "Nachname" + suffix},
            {"export.mitwirkung.vorname", "Vorname" + suffix},
            {"export.mitwirkung.strasse", "Strasse" + suffix},
            {"export.mitwirkung.mandantennummer", "Mandant" + suffix},
            {"export.mitwirkung.bearbeiterk", "Bearbeiter" + suffix}};
}

const std::string ZEILE2 = "export.block1030.unterschriftlinie.zeile2";

// Each row: Unterfallart, fields of the case, what Fein adds to the income-tax exports.
TEST(FeinVorbereitung, AdviserDataByUnterfallart) {
    struct Row {
        int unterfallart;
        // The maps hold the fields put into the case and the exports expected beyond those of the
        // income-tax fixation.
        texte_t felder;
        texte_t eigene;
        bool fehler;
    };
    // A missing field leaves its export out altogether, so the entry is erased from the
    // expectation and not set to an empty text.
    texte_t ohneBearbeiter = mitwirkung("90");
    ohneBearbeiter.erase("export.mitwirkung.bearbeiterk");
    texte_t felderOhneBearbeiter = FELDER_90;
    felderOhneBearbeiter.erase("9750086");
    const Row rows[] = {
        {90, FELDER_90, mitwirkung("90"), false},
        {95, FELDER_95, mitwirkung("95"), false},
        {90, felderOhneBearbeiter, ohneBearbeiter, false},
        {95, FELDER_90, {}, false},  // the other family is not read
        {10, FELDER_90, {}, true},   // unknown kind
        {10, FELDER_95, {}, true},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(row.unterfallart));
        // An unsigned case would also export the second signature line, which would then show up
        // in every difference.
        fall.setSigniert(true);
        setzeFelder(fall, row.felder);
        ScopedLogCapture capture(Level::Debug);
        const texte_t fein = exporteVon<FeinVorbereitung>(fall);
        // For Unterfallart 95 with the fields of 90 the difference is empty and no error is
        // logged: the kind is known, its fields are just absent. Kind 10 is unknown to the adviser
        // export and logs one error, whichever fields exist.
        EXPECT_EQ(row.eigene, unterschiede(exporteVon<EStVorbereitung>(fall), fein)) << row.unterfallart;
        EXPECT_EQ(row.fehler ? 1u : 0u,
                  countExact(capture.sink(), Level::Error,
                             "Kann Mitwirkungsdaten nicht exportieren aufgrund unbekannter FEIN Unterfallart: " +
                                 std::to_string(row.unterfallart) + " - wird ignoriert"));
        // The unknown kind skips the adviser data only; evaluation still runs to its end.
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "FeinVorbereitung::evaluate"));
    }
}

// The prefix is put directly before a number made of digits, so "+49" and "301234" give
// "+49301234" without a space. An empty or absent prefix leaves the number as it is, and so does
// the slash in "030/1234".
TEST(FeinVorbereitung, TelephoneNumberWithPrefixWhenNumeric) {
    struct Row {
        texte_t eingabe;
        const char* wert; // of field 0109000, null: no such field
        const char* erwartet;
    };
    const Row rows[] = {
        {{{"mitwirkung.telefon.feldid", "0109000"}, {"mitwirkung.telefon.prefixWennNumerisch", "+49"}}, "301234",
         "+49301234"},
        {{{"mitwirkung.telefon.feldid", "0109000"}, {"mitwirkung.telefon.prefixWennNumerisch", ""}}, "301234",
         "301234"},
        {{{"mitwirkung.telefon.feldid", "0109000"}}, "301234", "301234"},
        {{{"mitwirkung.telefon.feldid", "0109000"}, {"mitwirkung.telefon.prefixWennNumerisch", "+49"}}, "030/1234",
         "030/1234"},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(90));
        setzeFelder(fall, {{"0109000", row.wert}});
        FallLauf lauf(&fall);
        lauf.eingabe(row.eingabe);
        FeinVorbereitung fixation;
        lauf.evaluate(fixation);
        EXPECT_EQ(row.erwartet, lauf.wert("export.mitwirkung.aufbereiteteTelefonNr")) << row.wert;
    }
}

TEST(FeinVorbereitung, MissingTelephoneFieldKeepsTheIncomeTaxValueAndLogs) {
    // Two ways to have no number: no field id is configured, or the configured id is not in the
    // case.
    for (const texte_t& eingabe : {texte_t{}, texte_t{{"mitwirkung.telefon.feldid", "0109001"}}}) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(90));
        // Signed for the same reason as above: the second signature line must not appear in the
        // difference.
        fall.setSigniert(true);
        const texte_t est = exporteVon<EStVorbereitung>(fall, eingabe);
        ScopedLogCapture capture(Level::Debug);
        const texte_t fein = exporteVon<FeinVorbereitung>(fall, eingabe);
        EXPECT_EQ(texte_t(), unterschiede(est, fein));
        // Without a configured id the message is still written, with nothing in the place of the
        // id.
        const std::string id = eingabe.empty() ? "" : "0109001";
        // Counting by source file keeps similar lines of the income-tax code out of the result.
        EXPECT_EQ(1u, countExactFrom(capture.sink(), Level::Debug, "FeinVorbereitung.cpp",
                                 "Daten f\374r das Feld " + id +
                                     " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden."));
    }
}

// Postcode and place are joined with a space, and a single part stands alone. An empty postcode is
// treated and reported as missing. If both are missing, only the postcode is reported and the
// earlier town value remains.
TEST(FeinVorbereitung, PostcodeAndPlace) {
    const std::string plzFehlt = "Daten f\374r das Feld 0108001 (Postleitzahl im Bereich Mitwirkung) wurden nicht "
                                 "gefunden.";
    const std::string ortFehlt = "Daten f\374r das Feld 0108002 (Ort im Bereich Mitwirkung) wurden nicht gefunden.";
    struct Row {
        texte_t felder;
        const char* erwartet; // null: what the income-tax fixation left
        bool plzMeldung;
        bool ortMeldung;
    };
    const Row rows[] = {
        {{{"0108001", "12345"}, {"0108002", "Musterstadt"}}, "12345 Musterstadt", false, false},
        {{{"0108001", "12345"}}, "12345", false, true},
        {{{"0108002", "Musterstadt"}}, "Musterstadt", true, false},
        {{{"0108001", ""}, {"0108002", "Musterstadt"}}, "Musterstadt", true, false},
        {{}, nullptr, true, false},
    };
    const texte_t eingabe = {{"mitwirkung.plz.feldid", "0108001"}, {"mitwirkung.ort.feldid", "0108002"}};
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(95));
        setzeFelder(fall, row.felder);
        ScopedLogCapture capture(Level::Debug);
        FallLauf lauf(&fall);
        lauf.eingabe(eingabe);
        FeinVorbereitung fixation;
        lauf.evaluate(fixation);
        // For the row without fields the expectation is computed by running the income-tax
        // fixation on the same case. That run happens inside the capture, so its messages have to
        // be kept out by the source file filter below.
        const std::string erwartet = row.erwartet != nullptr
                                         ? std::string(row.erwartet)
                                         : wertIn(exporteVon<EStVorbereitung>(fall, eingabe), "export.mitwirkung.ort");
        EXPECT_EQ(erwartet, lauf.wert("export.mitwirkung.ort"));
        const auto& sink = capture.sink();
        EXPECT_EQ(row.plzMeldung ? 1u : 0u, countExactFrom(sink, Level::Debug, "FeinVorbereitung.cpp", plzFehlt));
        EXPECT_EQ(row.ortMeldung ? 1u : 0u, countExactFrom(sink, Level::Debug, "FeinVorbereitung.cpp", ortFehlt));
    }
}

// For an unsigned case the variable is written even without the parameter, as an empty text. A
// signed case leaves it unset although the parameter is given.
TEST(FeinVorbereitung, SecondSignatureLineOnlyForAnUnsignedCase) {
    struct Row {
        bool signiert;
        texte_t eingabe;
        const char* erwartet;
    };
    const Row rows[] = {
        {false, {{"1030_unterschriftlinie_zeile2", "Steuerberater"}}, "Steuerberater"},
        {false, {}, ""},
        {true, {{"1030_unterschriftlinie_zeile2", "Steuerberater"}}, UNSET},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(90));
        fall.setSigniert(row.signiert);
        FallLauf lauf(&fall);
        lauf.eingabe(row.eingabe);
        FeinVorbereitung fixation;
        lauf.evaluate(fixation);
        EXPECT_EQ(row.erwartet, lauf.wert(ZEILE2));
    }
}

TEST(FeinVorbereitung, WithoutCaseItSkipsItsOwnStepsAndLeaves) {
    FallLauf lauf(nullptr);
    // The parameter is supplied so that the signature line would become visible if that step ran
    // without a case.
    lauf.eingabe({{"1030_unterschriftlinie_zeile2", "x"}});
    FeinVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    // A missing case is not a reason to abort: the own steps are skipped without an error and the
    // LEAVE trace is still written.
    EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "FeinVorbereitung::evaluate"));
    EXPECT_EQ(0u, findertest::countLines(capture.sink(), Level::Error));
}

TEST(FeinVorbereitung, WithoutServiceNothingButTheLookupLine) {
    TestFall fall;
    FallLauf lauf(&fall, false);
    FeinVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    EXPECT_EQ(1u, findertest::countLines(capture.sink(), Level::Fatal));
    // Unlike the missing case, a missing service ends the evaluation early, so no LEAVE trace
    // follows the single fatal line.
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "FeinVorbereitung::evaluate"));
}

} // namespace
