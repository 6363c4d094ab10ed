/*
 * Checks which adviser data the KSt preparation step exports for each Unterfallart, and how it
 * behaves without a data service or without a case. The exports are compared with those of
 * EStVorbereitung for the same case, so that only what KStVorbereitung adds or changes has to be
 * listed. Log lines and the ENTER and LEAVE traces show whether evaluate ran to its end or
 * returned early.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/kst/fixations/KStVorbereitung.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The seven adviser fields of one family ("801", "803" or "805").
texte_t familie(const std::string& stamm) {
    // Each value names its own origin: stem "801" and ending "10" give field "8019910" with the
    // text "801/10", so a wrong family or a wrong field shows directly in a failed comparison.
    texte_t felder;
    for (const char* ende : {"10", "11", "12", "13", "14", "15", "16", "17", "18"}) {
        felder[stamm + "99" + ende] = stamm + "/" + ende;
    }
    return felder;
}

// The endings 14 and 17 are filled by familie but have no entry here, so an export of them would
// appear as an unexpected difference.
texte_t exporte(const std::string& stamm) {
    return {{"export.mitwirkung.nachname", stamm + "/10"},     {"export.mitwirkung.vorname", stamm + "/11"},
            {"export.mitwirkung.strasse", stamm + "/12"},      {"export.mitwirkung.ort", stamm + "/13"},
            {"export.mitwirkung.freitext", stamm + "/15"},     {"export.mitwirkung.mandantennummer", stamm + "/16"},
            {"export.mitwirkung.bearbeiterk", stamm + "/18"}};
}

TEST(KStVorbereitung, AdviserDataByUnterfallart) {
    struct Row {
        int unterfallart;
        texte_t felder;
        texte_t eigene;
        bool fehler;
    };
    // All three families are filled at once, so the Unterfallart alone decides: 30 and 31 take
    // 801, 32 takes 803 and 33 takes 805. The stems differ, so insert meets no existing key.
    texte_t alleFamilien = familie("801");
    for (const auto& feld : familie("803")) alleFamilien.insert(feld);
    for (const auto& feld : familie("805")) alleFamilien.insert(feld);
    // The partly filled row shows that missing fields give no export at all, not an empty one.
    // Unterfallart 10 belongs to no family and adds nothing but the error line.
    const Row rows[] = {
        {30, alleFamilien, exporte("801"), false},
        {31, alleFamilien, exporte("801"), false},
        {32, alleFamilien, exporte("803"), false},
        {33, alleFamilien, exporte("805"), false},
        {33,
         {{"8059910", "N"}, {"8059916", "M"}},
         {{"export.mitwirkung.nachname", "N"}, {"export.mitwirkung.mandantennummer", "M"}},
         false},
        {10, alleFamilien, {}, true},
    };
    for (const Row& row : rows) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(row.unterfallart));
        setzeFelder(fall, row.felder);
        ScopedLogCapture capture(Level::Debug);
        const texte_t kst = exporteVon<KStVorbereitung>(fall);
        // The expected entries are the difference between the two steps, so exports they have in
        // common need no mention.
        EXPECT_EQ(row.eigene, unterschiede(exporteVon<EStVorbereitung>(fall), kst)) << row.unterfallart;
        EXPECT_EQ(row.fehler ? 1u : 0u,
                  countExact(capture.sink(), Level::Error,
                             "Kann Mitwirkungsdaten nicht exportieren aufgrund unbekannter KSt Unterfallart: " +
                                 std::to_string(row.unterfallart) + " - wird ignoriert"));
        // Expected for the unknown Unterfallart as well: it is logged, but evaluate still runs to
        // its end.
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "KStVorbereitung::evaluate"));
    }
}

TEST(KStVorbereitung, WithoutServiceTheLookupLineTwiceAndNoLeaveTrace) {
    TestFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(30));
    // The second argument leaves out the data service while the case itself is present.
    FallLauf lauf(&fall, false);
    KStVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    EXPECT_EQ(2u, countExact(capture.sink(), Level::Fatal,
                             "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - "
                             "Fixierung wird ignoriert"));
    // Together with the exact count above, this rules out any other Fatal line.
    EXPECT_EQ(2u, findertest::countLines(capture.sink(), Level::Fatal));
    EXPECT_TRUE(hasTrace(capture.sink(), "ENTER", "KStVorbereitung::evaluate"));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "KStVorbereitung::evaluate"));
}

TEST(KStVorbereitung, WithoutCaseTheCaseLineAndNoLeaveTrace) {
    FallLauf lauf(nullptr);
    KStVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    EXPECT_EQ(2u, countExact(capture.sink(), Level::Fatal,
                             "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht "
                             "funktionsfaehig!"));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "KStVorbereitung::evaluate"));
    // Drops the lines of evaluate, so that the count below covers finalize alone.
    capture.sink().clear();
    // A new object that was never evaluated, so nothing from the failed run can influence
    // finalize.
    KStVorbereitung frisch;
    frisch.finalize(lauf.state());
    EXPECT_EQ(2u, capture.sink().records().size());
}

} // namespace
