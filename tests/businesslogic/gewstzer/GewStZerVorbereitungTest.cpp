/*
 * Checks how GewStZerVorbereitung builds on GewStVorbereitung: the trade-tax evaluation runs as
 * part of its own, and fields of the 4103 group then replace the exports. Adviser exports fall
 * back to the trade-tax value when their field is missing, whereas the signature date does not.
 * The tests compare the exports of both fixations for one case and use trace lines to see which
 * evaluations were entered and completed.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"
#include "util/PrintException.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

const std::string MIT_ORT = "export.unterschriftendatumMitOrt";
const std::string ZEILE2 = "export.block1030.unterschriftlinie.zeile2";

// Expected entries are those where the two fixations differ. In the first row "N" from 4103101
// wins over "GewStN" from 4001610; in the second no 4103 field is set, so both fixations export
// the same.
TEST(GewStZerVorbereitung, AdviserFieldsReplaceTheTradeTaxValues) {
    struct Row {
        texte_t felder;
        texte_t eigene;
    };
    const Row rows[] = {
        {{{"4103101", "N"},
          {"4103201", "V"},
          {"4103301", "S"},
          {"4103401", "O"},
          {"4103502", "F"},
          {"4103510", "M"},
          {"4103503", "B"},
          {"4001610", "GewStN"},
          {"4001622", "M60"}},
         {{"export.mitwirkung.nachname", "N"},
          {"export.mitwirkung.vorname", "V"},
          {"export.mitwirkung.strasse", "S"},
          {"export.mitwirkung.ort", "O"},
          {"export.mitwirkung.freitext", "F"},
          {"export.mitwirkung.mandantennummer", "M"},
          {"export.mitwirkung.bearbeiterk", "B"}}},
        {{{"4001610", "GewStN"}, {"4001622", "M60"}}, {}}, // the trade-tax values stay
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setSigniert(true);
        setzeFelder(fall, row.felder);
        const texte_t gewst = exporteVon<GewStVorbereitung>(fall);
        const texte_t zer = exporteVon<GewStZerVorbereitung>(fall);
        EXPECT_EQ(row.eigene, unterschiede(gewst, zer));
        // No 4103 field replaces this export, so the value from 4001622 comes through in every
        // row.
        EXPECT_EQ("M60", wertIn(zer, "export.mitwirkung.mandantennummer.60zeichen"));
    }
    // The same fallback for a case that is not marked as signed.
    TestFall fall;
    setzeFelder(fall, {{"4001610", "GewStN"}});
    EXPECT_EQ("GewStN", wertIn(exporteVon<GewStZerVorbereitung>(fall), "export.mitwirkung.nachname"));
}

// Only 4103520 and 4103519 count here. With just the trade-tax fields the result is "", not "G1,
// G2", so the inherited value is overwritten even when there is nothing to put in its place.
TEST(GewStZerVorbereitung, SignatureDateWithPlaceOfTheApportionmentFields) {
    struct Row {
        bool signiert;
        texte_t felder;
        const char* mitOrt;
        const char* zeile2;
    };
    const texte_t gewst = {{"4001620", "G1"}, {"4001619", "G2"}};
    texte_t beide = gewst;
    // Adds to the trade-tax fields instead of replacing them, so the row shows which pair takes
    // precedence.
    beide.insert({{"4103520", "X"}, {"4103519", "Y"}});
    const Row rows[] = {
        {false, beide, "X, Y", "i. V."},
        {false, {{"4103520", "X"}, {"4103519", "Y"}}, "X, Y", "i. V."},
        {false, gewst, "", "i. V."},
        {false, {{"4103520", "X"}, {"4103519", ""}}, "X,", "i. V."},
        {true, beide, UNSET, UNSET},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setSigniert(row.signiert);
        setzeFelder(fall, row.felder);
        FallLauf lauf(&fall);
        lauf.eingabe({{"1030_unterschriftlinie_zeile2", "i. V."}});
        GewStZerVorbereitung fixation;
        ScopedLogCapture capture(Level::Debug);
        lauf.evaluate(fixation);
        EXPECT_EQ(row.mitOrt, lauf.wert(MIT_ORT));
        EXPECT_EQ(row.zeile2, lauf.wert(ZEILE2));
        // Both evaluations must complete, including for the signed case, where no signature
        // exports are made.
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "GewStVorbereitung::evaluate"));
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "GewStZerVorbereitung::evaluate"));
    }
}

TEST(GewStZerVorbereitung, WithoutServiceOrCase) {
    {
        // The enclosing block ends this capture before the second one starts, keeping the records
        // of the two situations apart.
        TestFall fall;
        FallLauf lauf(&fall, false);
        GewStZerVorbereitung fixation;
        ScopedLogCapture capture(Level::Debug);
        lauf.evaluate(fixation);
        EXPECT_EQ(0u, lauf.out->getSize());
        EXPECT_EQ(1u, findertest::countLines(capture.sink(), Level::Fatal));
        // Without the service the evaluation stops before the trade-tax part is entered, which
        // also keeps it to a single fatal line.
        EXPECT_FALSE(hasTrace(capture.sink(), "ENTER", "GewStVorbereitung::evaluate"));
    }
    FallLauf lauf(nullptr);
    GewStZerVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    // A missing case is reported by exception, so the LEAVE trace is never reached.
    EXPECT_THROW(lauf.evaluate(fixation), PrintException);
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "GewStZerVorbereitung::evaluate"));
}

} // namespace
