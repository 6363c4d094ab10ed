/*
 * Checks the text parsers behind the PDF output: keyword lookups, frame specifications, context
 * variables read as text, and font sizes. The keyword functions search one table that
 * vemoprint_init_output_channel_pdf_utils() fills, so the fixtures call it before each test that
 * looks up a word. The getX functions hand back whatever code the word has, while the
 * OutputChannelPDFUtils_getX variants also refuse codes that do not exist for the requested kind.
 * Results come back through a reference parameter beside a bool, so the tests preset that
 * parameter with a value that shows whether it was written.
 */
#include "output/pdf/OutputChannelPDFUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// GoogleTest builds a new fixture object per test, so init runs again before each one while the
// table itself outlives the fixture. There is no matching TearDown that finalizes.
class KeywordTableTest : public ::testing::Test {
protected:
    void SetUp() override { vemoprint_init_output_channel_pdf_utils(); }
};

TEST_F(KeywordTableTest, EveryWordHasItsCode) {
    // Codes are unique within a kind but not across kinds: DURCHGEZOGEN, SCHWARZ, GROESSER and
    // LINKS are all 0. The alignments step by 4 per row, top 0 to 2, middle 4 to 6, bottom 8 to
    // 10, so RECHTSUNTEN is 8 + 2 = 10.
    const std::vector<std::pair<std::string, int>> table = {
        {"DURCHGEZOGEN", 0}, {"GESTRICHELT", 1},    {"GEPUNKTET", 2},   {"SCHWARZ", 0},       {"GRAU", 3},
        {"GRAU85", 4},       {"GRAU90", 5},         {"GRAU95", 6},      {"ROT", 1},           {"GRUEN", 2},
        {"GROESSER", 0},     {"KLEINER", 1},        {"GLEICH", 2},      {"UNGLEICH", 3},      {"LINKS", 0},
        {"ZENTRIERT", 1},    {"RECHTS", 2},         {"LINKSOBEN", 0},   {"ZENTRIERTOBEN", 1}, {"RECHTSOBEN", 2},
        {"LINKSMITTE", 4},   {"ZENTRIERTMITTE", 5}, {"RECHTSMITTE", 6}, {"LINKSUNTEN", 8},    {"ZENTRIERTUNTEN", 9},
        {"RECHTSUNTEN", 10}};
    for (const auto& entry : table) {
        // No word has the code -1, so a lookup that returns true without writing still fails the
        // comparison.
        int value = -1;
        EXPECT_TRUE(getVergleichsoperator(entry.first, value)) << entry.first;
        EXPECT_EQ(entry.second, value) << entry.first;
    }
}

TEST_F(KeywordTableTest, LookupIsExactAndLeavesValueOnFailure) {
    // Case, surrounding blanks and the empty word all count: nothing is trimmed or folded before
    // the search.
    for (const std::string word : {"groesser", "Gleich", " GLEICH", "GLEICH ", "", "BLAU"}) {
        int value = 42;
        EXPECT_FALSE(getVergleichsoperator(word, value)) << "'" << word << "'";
        EXPECT_EQ(42, value) << "'" << word << "'";
    }
}

TEST_F(KeywordTableTest, FinalizeKeepsTableAndInitIsRepeatable) {
    // SetUp has already run init once, so this is a second init after a finalize. The last entry
    // of the list must still read 10 afterwards.
    vemoprint_finalize_output_channel_pdf_utils();
    vemoprint_init_output_channel_pdf_utils();
    int value = -1;
    EXPECT_TRUE(getVergleichsoperator("RECHTSUNTEN", value));
    EXPECT_EQ(10, value);
}

} // namespace

#include "druck/DruckPosition.h"
#include "output/OutputContext.h"

#include <vemo/logger/Logger.h>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

TEST(ParseRahmen, FrameSpecifications) {
    // A text is one thickness for all four sides or four fields split by semicolons. In art the
    // fields set 0x02, 0x08, 0x01 and 0x04 in that order, and 0x20 joins them as soon as one side
    // is drawn: "1;0;1;0" gives 0x20 + 0x02 + 0x01 = 0x23.
    struct Case {
        const char* text;
        bool result;
        int art;
        double dickeMm;
        size_t warnings;
    };
    // One thickness serves the whole frame, the largest: "3;1;2;0" gives 3 mm and warns twice, for
    // the 1 and the 2. Zeros do not count as different. In these cases an unreadable or negative
    // later field acts as 0, but an unreadable first field, an empty field or a wrong field count
    // refuses the text.
    const Case cases[] = {
        {"0", true, 0, 0.0, 0},         {"0.5", true, 0x2f, 0.5, 0},     {"0,5", true, 0x2f, 0.5, 0},
        {"1;0;1;0", true, 0x23, 1.0, 0}, {"1;2;0;0", true, 0x2a, 2.0, 1}, {"5;5;5;5", true, 0x2f, 5.0, 0},
        {"0;0;0;0", true, 0, 0.0, 0},    {"x;0;0;0", false, 0, 0.0, 0},   {"1;x;0;0", true, 0x22, 1.0, 0},
        {"1;;1;1", false, 0, 0.0, 0},    {"-1", false, 0, 0.0, 0},        {"1;2", false, 0, 0.0, 0},
        {"0;0;-1;2", true, 0x24, 2.0, 0}, {"", false, 0, 0.0, 0},          {"a", false, 0, 0.0, 0},
        {"3;1;2;0", true, 0x2b, 3.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture capture(Level::Warn);
        // Both outputs start with values no case expects. A refused text must therefore reset them
        // to 0 and 0 mm, unlike the keyword lookups, which leave their output alone.
        int art = -7;
        DruckPosition dicke(9.0, DruckPosition::PT);
        EXPECT_EQ(c.result, parseRahmen(c.text, art, dicke));
        EXPECT_EQ(c.art, art);
        EXPECT_EQ(DruckPosition::MM, dicke.getEinheit());
        EXPECT_DOUBLE_EQ(c.dickeMm, dicke.getWert());
        // The octal escape ends after three digits, so the following "er" stays text; a
        // hexadecimal escape would swallow the "e".
        EXPECT_EQ(c.warnings, capture.sink().count(Level::Warn, "Verschiedene Strichdicken (au\337er '0') im Rahmen "
                                                                "nicht erlaubt! [" +
                                                                    std::string(c.text) + "]"));
    }
}

TEST(ContextVariableAsString, AnyStoredTypeAsText) {
    BaseIntrusivePtr<FormatContext> source(new FormatContext("k", 3, nullptr));
    source->variables->setIntVariable("i", -42);
    // The largest 32-bit unsigned value would turn into -1 if it were converted through a signed
    // int.
    source->variables->setUnsignedVariable("u", 4294967295u);
    source->variables->setStringVariable("s", "Wert \244");
    BaseIntrusivePtr<OutputContext> context(new OutputContext(source));
    const std::pair<const char*, const char*> found[] = {{"i", "-42"}, {"u", "4294967295"}, {"s", "Wert \244"}};
    for (const auto& f : found) {
        std::string value;
        EXPECT_TRUE(getContextVariableAsString(context.get(), f.first, value)) << f.first;
        EXPECT_EQ(f.second, value);
    }
    std::string untouched = "bleibt";
    EXPECT_FALSE(getContextVariableAsString(context.get(), "fehlt", untouched));
    EXPECT_EQ("bleibt", untouched);
    // A null context is answered with false, just like a missing variable.
    EXPECT_FALSE(getContextVariableAsString(nullptr, "i", untouched));
}

class PlaceableLookups : public ::testing::Test {
protected:
    void SetUp() override { vemoprint_init_output_channel_pdf_utils(); }
};

TEST_F(PlaceableLookups, SharedTableAndKindRanges) {
    int value = -1;
    EXPECT_TRUE(getFarbe("LINKS", value)); // the table is shared
    EXPECT_EQ(0, value);
    EXPECT_TRUE(getAusrichtung("GRAU", value));
    EXPECT_EQ(3, value);
    EXPECT_TRUE(getLinienArt("GEPUNKTET", value));
    EXPECT_EQ(2, value);
    value = 5;
    EXPECT_FALSE(getFarbe("rot", value));
    EXPECT_EQ(5, value);

    // What the placeables take: codes that exist for the kind only.
    DruckFarbe::Farbe farbe = DruckFarbe::GRUEN;
    EXPECT_TRUE(OutputChannelPDFUtils_getFarbe("LINKS", farbe));
    EXPECT_EQ(DruckFarbe::SCHWARZ, farbe);
    EXPECT_TRUE(OutputChannelPDFUtils_getFarbe("GRAU95", farbe));
    EXPECT_EQ(DruckFarbe::GRAU95, farbe);
    EXPECT_FALSE(OutputChannelPDFUtils_getFarbe("RECHTSUNTEN", farbe)); // 10: no colour
    DruckLinie::LinienArt art = DruckLinie::GESTRICHELT;
    EXPECT_FALSE(OutputChannelPDFUtils_getLinienArt("GRAU", art)); // 3: no line style
    EXPECT_EQ(DruckLinie::GESTRICHELT, art);
    EXPECT_TRUE(OutputChannelPDFUtils_getLinienArt("ROT", art));
    EXPECT_EQ(DruckLinie::GESTRICHELT, art);
    DruckAttribute::Ausrichtung ausrichtung = DruckAttribute::AUSRICHTUNG_LINKS;
    // 3 falls into the gap between the top row (0 to 2) and the middle row (4 to 6), so a plain
    // range check up to 10 would wrongly accept it.
    EXPECT_FALSE(OutputChannelPDFUtils_getAusrichtung("GRAU", ausrichtung)); // 3: no horizontal alignment
    EXPECT_TRUE(OutputChannelPDFUtils_getAusrichtung("ZENTRIERTUNTEN", ausrichtung));
    EXPECT_EQ(9, ausrichtung);
}

TEST(PlaceableFontSize, OutsideOneTo600GivesTheStandard) {
    ScopedLogCapture capture(Level::Error);
    // The upper limit is inclusive: 600 is taken as given, 601 falls back to 8. The accepted sizes
    // must log nothing, which is checked before the refused ones add their three errors.
    EXPECT_EQ(12.0f, OutputChannelPDFUtils_getFontGroesse(12, "feld.wert"));
    EXPECT_EQ(600.0f, OutputChannelPDFUtils_getFontGroesse(600, "feld.wert"));
    EXPECT_TRUE(capture.sink().records().empty());
    EXPECT_EQ(8.0f, OutputChannelPDFUtils_getFontGroesse(0, "feld.wert"));
    EXPECT_EQ(8.0f, OutputChannelPDFUtils_getFontGroesse(601, "feld.wert"));
    EXPECT_EQ(8.0f, OutputChannelPDFUtils_getFontGroesse(-3, "feld.wert"));
    EXPECT_EQ(3u, capture.sink().count(Level::Error, "fuer die Ausgabe von >feld.wert< (erlaubt 1 bis 600)"));
}

} // namespace
