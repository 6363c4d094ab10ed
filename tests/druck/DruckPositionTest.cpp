/*
 * Feeds texts, unit pairs and constructor arguments to the position and page-range classes and
 * compares the resulting fields, without drawing anything. The parse and conversion checks run
 * over tables, building a fresh object for each row, so no row sees state that another left
 * behind. They use EXPECT, which lets a loop run on after a failing row. The numeric locale is
 * changed in one test only, through an object bound to that test's scope.
 */
#include "druck/DruckPosInfo.h"
#include "druck/DruckPosInfoSeite.h"
#include "druck/DruckPosition.h"

#include "support/LocaleSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Return value and number are expected separately, because a refused text can still store what was
// read up to the fault: "1.2.3" returns false but leaves 1.2, and "10x" returns false but leaves
// 10.
struct ParseRow {
    const char* text;
    bool ok;
    double wert;
    DruckPosition::PosEinheit einheit;
};

// The rows fix how far a unit is read: "10m" and "10mx" both count as mm, while a space before the
// unit refuses the text. Comma and point both separate decimals, a repeated minus still gives one
// negative number, and a digit has to stand before the decimal separator, so ".5cm" gives 0.
const ParseRow PARSE_ROWS[] = {
    {"12", true, 12.0, DruckPosition::MM},
    {"0", true, 0.0, DruckPosition::MM},
    {"12,5", true, 12.5, DruckPosition::MM},
    {"12.5", true, 12.5, DruckPosition::MM},
    {"12,5c", true, 12.5, DruckPosition::CM},
    {"1.2.3", false, 1.2, DruckPosition::MM},
    {"  -3p", true, -3.0, DruckPosition::PT},
    {"+4%", true, 4.0, DruckPosition::PROZENT},
    {"--2", true, -2.0, DruckPosition::MM},
    {"10 mm", false, 10.0, DruckPosition::MM},
    {"10mm", true, 10.0, DruckPosition::MM},
    {"10m", true, 10.0, DruckPosition::MM},
    {"10mx", true, 10.0, DruckPosition::MM},
    {"10pt", true, 10.0, DruckPosition::PT},
    {"10cm", true, 10.0, DruckPosition::CM},
    {"10M", true, 10.0, DruckPosition::MM},
    {"10x", false, 10.0, DruckPosition::MM},
    {".5cm", false, 0.0, DruckPosition::MM},
    {"", true, 0.0, DruckPosition::MM},
};

} // namespace

TEST(DruckPosition, ParsesTheTableOfTexts) {
    for (const ParseRow& row : PARSE_ROWS) {
        // Default-constructed, so the MM expected for texts without a unit is the starting unit
        // left in place.
        DruckPosition position;
        EXPECT_EQ(row.ok, position.parse(row.text)) << row.text;
        EXPECT_DOUBLE_EQ(row.wert, position.getWert()) << row.text;
        EXPECT_EQ(row.einheit, position.getEinheit()) << row.text;
    }
}

TEST(DruckPosition, LoneMinusIsNegativeZeroAndNullIsRefused) {
    DruckPosition position(7.0, DruckPosition::CM);
    EXPECT_TRUE(position.parse("-"));
    EXPECT_EQ(0.0, position.getWert());
    // Negative zero compares equal to 0.0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(position.getWert()));
    EXPECT_EQ(DruckPosition::CM, position.getEinheit()); // without letter the unit stays

    DruckPosition unchanged(3.0, DruckPosition::PT);
    EXPECT_FALSE(unchanged.parse(nullptr));
    EXPECT_EQ(3.0, unchanged.getWert());
}

// More digits than a double holds read as 0, not as infinity; values beyond
// the float range convert to an infinite float, never to an undefined one.
TEST(DruckPosition, HugeValuesStayDefined) {
    // The starting unit differs from the "mm" in the text, which shows that a number too large for
    // a double also keeps its unit from being taken over.
    DruckPosition p(5.0, DruckPosition::PT);
    EXPECT_FALSE(p.parse(("-" + std::string(400, '9') + "mm").c_str()));
    EXPECT_EQ(0.0, p.getWert());
    EXPECT_EQ(DruckPosition::PT, p.getEinheit());
    // 300 digits still fit a double, whose limit is about 1.8e308. Converted from PT to MM the
    // value stays near 3.5e299, far above the float limit of about 3.4e38, hence the infinity
    // below.
    EXPECT_TRUE(p.parse(std::string(300, '9').c_str()));
    EXPECT_TRUE(std::isfinite(p.getWert()));
    EXPECT_EQ(INFINITY, p.getFloat(0, DruckPosition::MM));
    EXPECT_EQ(-INFINITY, DruckPosition::alsFloat(-1e39));
    EXPECT_EQ(3.5f, DruckPosition::alsFloat(3.5));
    // NaN is unequal to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(DruckPosition::alsFloat(NAN)));
}

TEST(DruckPosition, ParsingIgnoresAGermanNumericLocale) {
    // Without an active locale that uses a decimal comma the test would prove nothing, so both
    // preconditions are ASSERTs. Under such a locale strtod would stop at the point and read
    // "12.5" as 12.
    const std::string name = vemo::test::commaDecimalLocale();
    ASSERT_FALSE(name.empty());
    vemo::test::ScopedNumericLocale scope(name);
    ASSERT_TRUE(scope.active());
    DruckPosition position;
    EXPECT_TRUE(position.parse("12.5"));
    EXPECT_DOUBLE_EQ(12.5, position.getWert());
    EXPECT_TRUE(position.parse("0,25c"));
    EXPECT_DOUBLE_EQ(0.25, position.getWert());
}

TEST(DruckPosition, ConvertsBetweenUnits) {
    struct Row {
        double wert;
        DruckPosition::PosEinheit von;
        // The base for percentages, given in the other unit of the row: 50 % of 595 pt is 297.5
        // pt, and 30 pt of 60 pt is 50 %. Between lengths it has no effect, as the row with 99
        // shows.
        double referenz;
        DruckPosition::PosEinheit nach;
        double erwartet;
    };
    const Row rows[] = {
        {50, DruckPosition::PROZENT, 595, DruckPosition::PT, 297.5},
        {10, DruckPosition::MM, 0, DruckPosition::PT, 10 * 72.0 / 25.4},
        {72, DruckPosition::PT, 0, DruckPosition::CM, 2.54},
        {72, DruckPosition::PT, 0, DruckPosition::MM, 25.4},
        {25, DruckPosition::MM, 0, DruckPosition::CM, 2.5},
        {2.5, DruckPosition::CM, 0, DruckPosition::MM, 25},
        {2.54, DruckPosition::CM, 0, DruckPosition::PT, 72},
        {30, DruckPosition::PT, 60, DruckPosition::PROZENT, 50},
        {7, DruckPosition::MM, 99, DruckPosition::MM, 7},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(row.erwartet, DruckPosition(row.wert, row.von).get(row.referenz, row.nach), 1e-9)
            << row.wert << " " << row.von << "->" << row.nach;
    }
    // Compares with a written-out number and a tighter tolerance, so the result does not rest on
    // the same 72 / 25.4 formula as the table.
    EXPECT_NEAR(28.346456692913385, DruckPosition(10, DruckPosition::MM).get(0, DruckPosition::PT), 1e-12);
    // A unit outside the four leaves the value unchanged.
    EXPECT_EQ(5.0, DruckPosition(5, static_cast<DruckPosition::PosEinheit>(9)).get(1, DruckPosition::PT));
}

TEST(DruckPosInfoSeite, ParsesPageRanges) {
    struct Row {
        const char* text;
        int erste;
        int letzte;
    };
    // Negative numbers stand for pages counted from the end: "l" and "*" after a dash give -1, the
    // last page, and "v" gives -2, the one before it. A missing start becomes 1 and a missing end
    // after a dash becomes -1, so "-5" is 1 to 5 and "3-" is 3 to -1.
    const Row rows[] = {
        {"", 1, 1},    {"*", 1, 1},    {"0", 1, 1},    {"3", 3, 3},     {"3-", 3, -1},  {"3-5", 3, 5},
        {"2-l", 2, -1}, {"2-*", 2, -1}, {"a", 1, -1},   {"A", 1, -1},    {"l", -1, -1},  {"v", -2, -2},
        {"V", -2, -2}, {"v-l", -2, -1}, {"-5", 1, 5},  {"L-", -1, -1},  {"7-v", 7, -2}, {"  12 - 14", 12, 14},
    };
    for (const Row& row : rows) {
        // Starts with 9 in both fields, a value no row expects, so a field that parse leaves
        // untouched is noticed.
        DruckPosInfoSeite seite(9, 9);
        // The return value is false for these well-read ranges too; the outcome has to be taken
        // from the two fields.
        EXPECT_FALSE(seite.parse(row.text));
        EXPECT_EQ(row.erste, seite.ersteSeite) << row.text;
        EXPECT_EQ(row.letzte, seite.letzteSeite) << row.text;
    }
    // Null resets both fields to 0, whereas the text "0" gives page 1.
    DruckPosInfoSeite leer(4, 4);
    leer.parse(nullptr);
    EXPECT_EQ(0, leer.ersteSeite);
    EXPECT_EQ(0, leer.letzteSeite);
    // Very long numbers saturate instead of overflowing.
    DruckPosInfoSeite gross;
    gross.parse("99999999999999999999");
    EXPECT_EQ(INT32_MAX, gross.ersteSeite);
}

TEST(DruckPosInfo, ConstructorsFillTheRightFields) {
    const DruckPosInfo zusammen(true);
    EXPECT_EQ(DruckPosInfo::FLIESSEND, zusammen.modus);
    EXPECT_EQ(0, zusammen.seiten.ersteSeite);
    EXPECT_EQ(0, zusammen.seiten.letzteSeite);
    EXPECT_TRUE(zusammen.zwang.zusammenMitNaechstem);
    EXPECT_FALSE(zusammen.zwang.neueSeite);
    EXPECT_EQ(0, zusammen.zwang.nichtVorSeite);
    EXPECT_EQ(0.0, zusammen.x.getWert());
    EXPECT_FALSE(zusammen.isSeitengebunden());

    // The first argument of the constraint arrives as nichtVorSeite and the third as neueSeite.
    // Only x is passed, so y has to stay 0.
    const DruckPosInfo mitZwang(DruckPosZwangsbedingung(3, false, true), DruckPosition(5, DruckPosition::CM));
    EXPECT_EQ(DruckPosInfo::FLIESSEND, mitZwang.modus);
    EXPECT_EQ(5.0, mitZwang.x.getWert());
    EXPECT_EQ(DruckPosition::CM, mitZwang.x.getEinheit());
    EXPECT_EQ(0.0, mitZwang.y.getWert());
    EXPECT_EQ(3, mitZwang.zwang.nichtVorSeite);
    EXPECT_TRUE(mitZwang.zwang.neueSeite);

    DruckPosInfo gebunden(DruckPosInfoSeite(2, -1), DruckPosInfo::INHALT_RESERVIERT, DruckPosition(1, DruckPosition::MM),
                          DruckPosition(2, DruckPosition::PT));
    // Set before the copy is made, because no constructor argument here carries the width; the
    // copy must bring it along while the height stays 0.
    gebunden.breite = DruckPosition(40, DruckPosition::MM);
    const DruckPosInfo kopie(gebunden);
    EXPECT_TRUE(kopie.isSeitengebunden());
    EXPECT_EQ(DruckPosInfo::INHALT_RESERVIERT, kopie.modus);
    EXPECT_EQ(-1, kopie.seiten.letzteSeite);
    EXPECT_EQ(2.0, kopie.y.getWert());
    EXPECT_EQ(40.0, kopie.breite.getWert());
    EXPECT_EQ(0.0, kopie.hoehe.getWert());
    EXPECT_EQ(0, kopie.getReferenceCount());
}
