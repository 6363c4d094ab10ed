/*
 * Checks the exports GewStVorbereitung computes from a tax case: adviser data, signature date with
 * place, and the second signature line. A test fills a case with fields, evaluates the fixation in
 * a run object and reads the exported variables. The income-tax fixation serves as the baseline,
 * so the adviser tests look only at differences. The final tests cover a missing case and a
 * missing service, where trace lines show how far evaluate got.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "formatting/FormatContext.h"
#include "formatting/fixations/FormatFixationExternalCall.h"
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

// The expected map holds only exports that differ from those of EStVorbereitung for the same case.
// With no adviser fields the map is empty, so GewSt must then add or change nothing.
TEST(GewStVorbereitung, AdviserFieldsReplaceTheIncomeTaxValues) {
    struct Row {
        texte_t felder;
        texte_t eigene;
    };
    const Row rows[] = {
        {{{"4001610", "N"},
          {"4001611", "V"},
          {"4001612", "S"},
          {"4001613", "O"},
          {"4001615", "F"},
          {"4001616", "M"},
          {"4001618", "B"},
          {"4001622", "M60"}},
         {{"export.mitwirkung.nachname", "N"},
          {"export.mitwirkung.vorname", "V"},
          {"export.mitwirkung.strasse", "S"},
          {"export.mitwirkung.ort", "O"},
          {"export.mitwirkung.freitext", "F"},
          {"export.mitwirkung.mandantennummer", "M"},
          {"export.mitwirkung.bearbeiterk", "B"},
          {"export.mitwirkung.mandantennummer.60zeichen", "M60"}}},
        {{{"4001622", "M60"}}, {{"export.mitwirkung.mandantennummer.60zeichen", "M60"}}},
        {{{"4001616", "M"}}, {{"export.mitwirkung.mandantennummer", "M"}}},
        {{{"4001615", " frei "}}, {{"export.mitwirkung.freitext", " frei "}}}, // not trimmed
        {{}, {}},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(10));
        fall.setSigniert(true); // adviser data for signed cases too
        setzeFelder(fall, row.felder);
        EXPECT_EQ(row.eigene, unterschiede(exporteVon<EStVorbereitung>(fall), exporteVon<GewStVorbereitung>(fall)));
    }
}

// Both fixations run on the same case, which has no field 4001615, and must treat an existing
// freitext alike.
TEST(GewStVorbereitung, MissingAdviserFieldKeepsAnEarlierValue) {
    TestFall fall;
    fall.setSigniert(true);
    setzeFelder(fall, {{"4001610", "N"}});
    auto freitextNach = [&](FormatFixationExternalClass& fixation) {
        // A separate run for each fixation keeps the first one's exports from reaching the second.
        FallLauf lauf(&fall);
        // Has to be set before evaluate, as it stands for a value exported earlier.
        lauf.out->setStringVariable("export.mitwirkung.freitext", "vorher");
        lauf.evaluate(fixation);
        return lauf.wert("export.mitwirkung.freitext");
    };
    EStVorbereitung est;
    GewStVorbereitung gewst;
    EXPECT_EQ(freitextNach(est), freitextNach(gewst));
}

// A non-empty date is followed by ", " if the place field exists, even when it is empty; the ends
// of the result are then trimmed. Date "01.03.2012" with an empty place thus gives "01.03.2012,",
// while a missing place gives no comma. Blanks inside, as in "Bad  Honnef", stay.
TEST(GewStVorbereitung, SignatureDateWithPlace) {
    struct Row {
        texte_t felder;
        const char* erwartet;
    };
    const Row rows[] = {
        {{{"4001620", "01.03.2012"}, {"4001619", "Bonn"}}, "01.03.2012, Bonn"},
        {{{"4001619", "Bonn"}}, "Bonn"},
        {{{"4001620", "01.03.2012"}}, "01.03.2012"},
        {{{"4001620", ""}, {"4001619", "Bonn"}}, "Bonn"},
        {{{"4001620", "01.03.2012"}, {"4001619", ""}}, "01.03.2012,"},
        {{{"4001620", " \t01.03.2012"}, {"4001619", "Bad  Honnef\r\n"}}, "01.03.2012, Bad  Honnef"},
        {{}, ""},
    };
    for (const Row& row : rows) {
        TestFall fall;
        setzeFelder(fall, row.felder);
        FallLauf lauf(&fall);
        GewStVorbereitung fixation;
        lauf.evaluate(fixation);
        EXPECT_EQ(row.erwartet, lauf.wert(MIT_ORT));
    }
}

// A signed case, or one with versandart 2, must not export the two variables at all, which is
// different from exporting them empty: an unsigned case without the input line gets "" for the
// second line.
TEST(GewStVorbereitung, SignatureExportsOnlyForAnUnsignedCase) {
    struct Row {
        bool signiert;
        int versandart;
        texte_t eingabe;
        const char* mitOrt;
        const char* zeile2;
    };
    const Row rows[] = {
        {false, 0, {{"1030_unterschriftlinie_zeile2", "i. V."}}, "X, Y", "i. V."},
        {false, 0, {}, "X, Y", ""},
        {true, 0, {{"1030_unterschriftlinie_zeile2", "i. V."}}, UNSET, UNSET},
        {false, 2, {{"1030_unterschriftlinie_zeile2", "i. V."}}, UNSET, UNSET},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setSigniert(row.signiert);
        fall.setVersandart(row.versandart);
        setzeFelder(fall, {{"4001620", "X"}, {"4001619", "Y"}});
        FallLauf lauf(&fall);
        lauf.eingabe(row.eingabe);
        GewStVorbereitung fixation;
        ScopedLogCapture capture(Level::Debug);
        lauf.evaluate(fixation);
        EXPECT_EQ(row.mitOrt, lauf.wert(MIT_ORT));
        EXPECT_EQ(row.zeile2, lauf.wert(ZEILE2));
        // Skipping the signature exports is not an early exit; evaluate still runs to its end.
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "GewStVorbereitung::evaluate"));
    }
}

TEST(GewStVorbereitung, WithoutCaseTheFixationCallDropsTheWholeMap) {
    findertest::ScopedObjectFactory factory;
    FallLauf lauf(nullptr);
    GewStVorbereitung direkt;
    // Called directly, the exception reaches the caller. This runs before the capture starts, so
    // its log lines cannot satisfy the checks below.
    EXPECT_THROW(lauf.evaluate(direkt), PrintException);

    std::string tag = "fixierungsklasse";
    BaseIntrusivePtr<FormatFixationExternalCall> call(new FormatFixationExternalCall(tag));
    call->setParameters({{"klassenname", "GewStVorbereitung"}, {"exportvariablen", "export.meta.vorgang"}});
    BaseIntrusivePtr<GewStVorbereitung> fixation(new GewStVorbereitung());
    ScopedLogCapture capture(Level::Debug);
    // The same failure must not escape from here: performCall catches it, logs it and carries on.
    call->performCall(lauf.engine.get(), fixation.get());
    EXPECT_TRUE(findertest::hasLine(capture.sink(), Level::Fatal, "Kein Steuerfall \374bergeben!"));
    EXPECT_TRUE(findertest::hasLine(capture.sink(), Level::Error,
                                    "Exception waehrend der Ausfuehrung der externen Fixierungsklasse "
                                    "\"GewStVorbereitung\" - wird ignoriert"));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "GewStVorbereitung::evaluate"));
    // None of the exports may reach the root, not even "export.meta.vorgang", which the call
    // parameters request by name.
    for (const char* name : {"export.meta.vorgang", "export.mitwirkung.nachname", "export.unterschriftendatumMitOrt"}) {
        EXPECT_FALSE(lauf.engine.root()->hasEntry(name)) << name;
    }
}

// Unlike a missing case, a missing service does not throw: evaluate logs one fatal line, exports
// nothing and returns before its LEAVE trace.
TEST(GewStVorbereitung, WithoutServiceNothingButTheLookupLine) {
    TestFall fall;
    FallLauf lauf(&fall, false);
    GewStVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    EXPECT_EQ(1u, findertest::countLines(capture.sink(), Level::Fatal));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "GewStVorbereitung::evaluate"));
    // Cleared so that the two records expected below come from finalize alone.
    capture.sink().clear();
    fixation.finalize(lauf.state());
    EXPECT_EQ(2u, capture.sink().records().size());
}

} // namespace
