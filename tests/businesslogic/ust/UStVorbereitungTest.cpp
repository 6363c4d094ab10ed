/*
 * Compares the exports of UStVorbereitung with those of EStVorbereitung for the same case, so that
 * the expectations list just the differences. setzeFelder fills the case, exporteVon runs a
 * fixation on it and returns its exports, and unterschiede picks out what differs. The signature
 * date gets extra checks, because it depends on the signed flag and on which date field is
 * present.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/ust/fixations/UStVorbereitung.h"
#include "util/PrintException.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

TEST(UStVorbereitung, OwnExportsOverTheIncomeTaxOnes) {
    struct Row {
        bool signiert;
        texte_t felder;
        texte_t eigene;
    };
    const texte_t alle = {{"3002501", "N"}, {"3002502", "V"}, {"3002503", "S"}, {"3002504", "O"},
                          {"3002506", "M"}, {"3002508", "F"}, {"3002509", "B"}, {"3002510", "M60"}};
    const texte_t alleExporte = {{"export.mitwirkung.nachname", "N"},
                                 {"export.mitwirkung.vorname", "V"},
                                 {"export.mitwirkung.strasse", "S"},
                                 {"export.mitwirkung.ort", "O"},
                                 {"export.mitwirkung.mandantennummer", "M"},
                                 {"export.mitwirkung.freitext", "F"},
                                 {"export.mitwirkung.bearbeiterk", "B"},
                                 {"export.mitwirkung.mandantennummer.60zeichen", "M60"}};
    // The first two rows show that the signed flag does not affect the contact fields. Field
    // 3002901 does depend on it: unsigned, " 1.2.2012 " is exported with its blanks; signed, it
    // causes no difference. The last two rows show that each client number works without the
    // other.
    const Row rows[] = {
        {true, alle, alleExporte},
        {false, alle, alleExporte},
        {false, {{"3002901", " 1.2.2012 "}}, {{"export.unterschriftendatum", " 1.2.2012 "}}},
        {true, {{"3002901", "01.02.2012"}}, {}},
        {true, {{"3002506", "M"}}, {{"export.mitwirkung.mandantennummer", "M"}}},
        {true, {{"3002510", "M60"}}, {{"export.mitwirkung.mandantennummer.60zeichen", "M60"}}},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(10));
        fall.setSigniert(row.signiert);
        setzeFelder(fall, row.felder);
        const texte_t ust = exporteVon<UStVorbereitung>(fall);
        EXPECT_EQ(row.eigene, unterschiede(exporteVon<EStVorbereitung>(fall), ust));
        if (row.signiert) {
            // An empty difference could also mean that both fixations export the same date, so its
            // absence is checked directly.
            EXPECT_EQ(UNSET, wertIn(ust, "export.unterschriftendatum"));
        }
    }
}

TEST(UStVorbereitung, MissingDateFieldKeepsTheIncomeTaxDate) {
    TestFall fall;
    // Field 3002901 is left out here, so the date from EStVorbereitung must come through
    // unchanged. The two results are compared with each other, not with a fixed text.
    setzeFelder(fall, {{"0102605", "03.04.2012"}});
    const texte_t est = exporteVon<EStVorbereitung>(fall);
    EXPECT_EQ(wertIn(est, "export.unterschriftendatum"),
              wertIn(exporteVon<UStVorbereitung>(fall), "export.unterschriftendatum"));
}

TEST(UStVorbereitung, WithoutCaseItThrows) {
    FallLauf lauf(nullptr);
    UStVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    EXPECT_THROW(lauf.evaluate(fixation), PrintException);
    // The octal escape is the Latin-1 byte for a small u with diaeresis, so the expected text does
    // not depend on the encoding of this source. An octal escape ends after three digits, so the b
    // that follows stays a letter.
    EXPECT_TRUE(findertest::hasLine(capture.sink(), Level::Fatal, "Kein Steuerfall \374bergeben!"));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "UStVorbereitung::evaluate"));
}

} // namespace
