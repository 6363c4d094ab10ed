/*
 * Checks the field formatters as the factory hands them out for the numeric ids 1 to 10. Most of
 * the work is table-driven: a row becomes a data field, the field is wrapped in a context with its
 * vz, and the formatter for the row's id returns the display text while writing a second text
 * through a pointer. Separate tests cover logging for unsuitable host formats, missing context or
 * field, and the text steps of ZahlFormatter. The factory's cache is static and outlives a single
 * test, so the factory tests look into it directly and one of them removes an entry first.
 */
#include "businesslogic/BusinessLogicTestSupport.h"
#include "businesslogic/formatter/DatumBereichFormatter.h"
#include "businesslogic/formatter/DatumFormatter.h"
#include "businesslogic/formatter/EnumerationFormatter.h"
#include "businesslogic/formatter/FieldContext.h"
#include "businesslogic/formatter/FormatterFactory.h"
#include "businesslogic/formatter/GeldMitCentFormatter.h"
#include "businesslogic/formatter/GeldOhneCentFormatter.h"
#include "businesslogic/formatter/JaFormatter.h"
#include "businesslogic/formatter/JaNeinFormatter.h"
#include "businesslogic/formatter/StringFormatter.h"
#include "businesslogic/formatter/VordefiniertFormatter.h"
#include "businesslogic/formatter/ZahlFormatter.h"

#include <vemo/vemobasis/FeldFormatDatum.h>
#include <vemo/vemobasis/FeldFormatString.h>
#include <vemo/vemobasis/FeldFormatVordefiniert.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace bltest;
using namespace vemo::print::businesslogic::formatter;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::util::FeldFormatPtr;
using vemo::vemobasis::FeldFormat;

namespace {

// A marker that lets a test tell an untouched string from one set to empty. The last table rows
// need that difference: id 3 without a number format leaves kz alone, while ids 1 and 9 clear it.
const char* const KEEP = "<kept>";

// The decimal count is the one setting the rows vary. With 2, bare digits are read as cents ("5"
// becomes "0,05"); with 0 they are only grouped ("1234567" becomes "1.234.567"); with 1 nothing is
// filled up ("1234.5" becomes "1.234,5").
FeldFormatPtr zahl(long decimals) {
    return FeldFormatPtr(new vemo::vemobasis::FeldFormatZahl(-1, "", decimals, -1, -1, 0, 0, 'Z'));
}
// The pattern decides whether vz is appended: "MM" and "TT.MM." take it ("03" with "2012" becomes
// "03.2012"), "TT.MM.JJJJ" already has its year and does not.
FeldFormatPtr datum(const std::string& pattern) {
    return FeldFormatPtr(new vemo::vemobasis::FeldFormatDatum(pattern, 'D'));
}
// The name selects the rule. The two DATUM_ names leave the display alone and reduce kz to digits;
// "Steuernummer" regroups a valid 13-digit number for display, dropping its fifth digit: 2181 0
// 815 08150 becomes "2181/815/08150", with kz unchanged.
FeldFormatPtr vordefiniert(const std::string& name) {
    return FeldFormatPtr(new vemo::vemobasis::FeldFormatVordefiniert(-1, name, 'V'));
}
// Also serves as the deliberately unsuitable format for formatters that need a number, date or
// predefined format.
FeldFormatPtr text() { return FeldFormatPtr(new vemo::vemobasis::FeldFormatString(-1, "", 'S')); }

struct Case {
    // Appended to failed expectations, because gtest identifies the rows by index only.
    const char* what;
    FeldFormat::FeldFormatID_t id;
    std::string kennung;
    std::string wert;
    FeldFormatPtr format;
    // "ha/a/m" switches a number to area notation and overrides the decimals: "7" with two
    // decimals gives "0/00/07", not "0,07".
    std::string sonderdruck;
    std::string vz;
    // Expected both with and without a string for the second text.
    std::string display;
    std::string kz; // KEEP: the caller's string is not assigned
};

class FormatterCases : public ::testing::TestWithParam<Case> {};

TEST_P(FormatterCases, DisplayAndKennzahlText) {
    const Case& c = GetParam();
    FieldSpec spec;
    spec.kennung = c.kennung;
    spec.wert = c.wert;
    spec.format = c.format;
    spec.sonderdruck = c.sonderdruck;
    // The context is built from the raw pointer, so this handle has to stay in scope until the
    // last format call.
    BaseIntrusivePtr<DataField> field = makeField(spec);
    FieldContext ctx(field.get(), c.vz);
    std::string kz = KEEP;
    const Formatter* formatter = FormatterFactory::getInstance(c.id);
    ASSERT_NE(nullptr, formatter);
    EXPECT_EQ(c.display, formatter->format(&ctx, &kz)) << c.what;
    EXPECT_EQ(c.kz, kz) << c.what;
    // The second text is optional: a null pointer must be accepted and must not change the
    // display. This is also a repeated call on the same cached formatter, so nothing may carry
    // over from the first.
    EXPECT_EQ(c.display, formatter->format(&ctx, nullptr)) << c.what;
}

// In money rows a point or comma marks the decimals, which are padded or cut to two: "1,5" gives
// "1,50" and "1,234" gives "1,23", without rounding. For date ranges kz normally holds all digits,
// but field 0500703 with a full 21-character range keeps only day and month of both dates, so
// "01.01.2012-31.12.2012" gives "01013112". A range one character short, or one with too few
// digits, keeps every digit it has. Yes/no accepts exactly "true"; "TRUE" and "1" count as "Nein".
const Case CASES[] = {
    // worked examples
    {"2 decimals, cents", 4, "f", "123456", zahl(2), "", "", "1.234,56", "1.234,56"},
    {"2 decimals, point", 4, "f", "1234.56", zahl(2), "", "", "1.234,56", "1.234,56"},
    {"2 decimals, one digit", 3, "f", "5", zahl(2), "", "", "0,05", "0,05"},
    {"2 decimals, empty", 4, "f", "", zahl(2), "", "", "0,00", "0,00"},
    {"2 decimals, negative", 4, "f", "-123456", zahl(2), "", "", "-1.234,56", "-1.234,56"},
    {"0 decimals", 5, "f", "1234567", zahl(0), "", "", "1.234.567", "1.234.567"},
    {"0 decimals, negative", 5, "f", "-1000", zahl(0), "", "", "-1.000", "-1.000"},
    {"0 decimals, short", 3, "f", "12", zahl(0), "", "", "12", "12"},
    {"area", 3, "f", "12345", zahl(0), "ha/a/m", "", "1/23/45", "1/23/45"},
    {"area, padded", 3, "f", "7", zahl(2), "ha/a/m", "", "0/00/07", "0/00/07"},
    {"date MM", 1, "f", "03", datum("MM"), "", "2012", "03.2012", "03.2012"},
    {"date TT.MM.", 1, "f", "24.12.", datum("TT.MM."), "", "2012", "24.12.2012", "2412"},
    {"date, other", 1, "f", "24.12.2012", datum("TT.MM.JJJJ"), "", "2012", "24.12.2012", "24122012"},
    {"date range", 2, "0500703", "01.01.2012-31.12.2012", datum("TT.MM.JJJJ-TT.MM.JJJJ"), "", "",
     "01.01.2012-31.12.2012", "01013112"},
    {"yes/no widerruf", 7, "widerruf", "true", text(), "", "", "Ja", "Ja"},
    {"enumeration umsatzart", 10, "umsatzart", "D", text(), "", "", "2", "2"},
    // further rules
    {"2 decimals, one decimal place padded", 4, "f", "1,5", zahl(2), "", "", "1,50", "1,50"},
    {"2 decimals, three places cut", 4, "f", "1,234", zahl(2), "", "", "1,23", "1,23"},
    {"2 decimals, short negative", 4, "f", "-5", zahl(2), "", "", "-0,05", "-0,05"},
    {"2 decimals, comma form kept", 4, "f", "12,34", zahl(2), "", "", "12,34", "12,34"},
    {"2 decimals, grouped comma form", 4, "f", "1234567,89", zahl(2), "", "", "1.234.567,89", "1.234.567,89"},
    {"2 decimals, no integer part", 4, "f", ",5", zahl(2), "", "", "0,50", "0,50"},
    {"1 decimal, no fill", 3, "f", "1234.5", zahl(1), "", "", "1.234,5", "1.234,5"},
    {"0 decimals, empty", 3, "f", "", zahl(0), "", "", "", ""},
    {"yes/no TRUE", 7, "widerruf", "TRUE", text(), "", "", "Nein", "Nein"},
    {"yes/no 1", 7, "widerruf", "1", text(), "", "", "Nein", "Nein"},
    {"yes/no empty", 7, "widerruf", "", text(), "", "", "Nein", "Nein"},
    {"yes/no other field", 7, "anders", "true", text(), "", "", "true", "true"},
    {"enumeration S", 10, "umsatzart", "S", text(), "", "", "1", "1"},
    {"enumeration lower-case s", 10, "umsatzart", "s", text(), "", "", "", ""},
    {"enumeration other field", 10, "art", "D", text(), "", "", "D", "D"},
    {"string", 8, "f", " frei ", text(), "", "", " frei ", " frei "},
    {"ja", 6, "f", "X", text(), "", "", "X", "X"},
    {"date MM, no vz", 1, "f", "03", datum("MM"), "", "", "03.", "03."},
    {"date range, 20 characters", 2, "0501903", "01.01.2012-31.12.201", datum("x-x"), "", "", "01.01.2012-31.12.201",
     "010120123112201"},
    {"date range, 21 characters, few digits", 2, "0503903", "01.01.20xx-31.12.2xxx", datum("x-x"), "", "",
     "01.01.20xx-31.12.2xxx", "01012031122"},
    {"date range, other field", 2, "0500704", "01.01.2012-31.12.2012", datum("x-x"), "", "", "01.01.2012-31.12.2012",
     "0101201231122012"},
    {"predefined MMJJ", 9, "f", "03/12", vordefiniert("DATUM_MMJJ"), "", "", "03/12", "0312"},
    {"predefined TTMMJJ", 9, "f", "24.12.12", vordefiniert("DATUM_TTMMJJ"), "", "", "24.12.12", "241212"},
    {"tax number valid", 9, "f", "2181081508150", vordefiniert("Steuernummer"), "", "", "2181/815/08150",
     "2181081508150"},
    {"tax number, longer than 13", 9, "f", "2181081508150 ", vordefiniert("Steuernummer"), "", "", "2181081508150 ",
     "2181081508150 "},
    {"tax number failing the check", 9, "f", "21/815/08150", vordefiniert("Steuernummer"), "", "", "21/815/08150",
     "21/815/08150"},
    {"predefined other", 9, "f", "X1", vordefiniert("IDNr"), "", "", "X1", "X1"},
    // wrong host formats
    {"number without number format", 3, "zz", "12", text(), "", "", "12", KEEP},
    {"date without date format", 1, "dd", "24.12.", text(), "", "2012", "24.12.", ""},
    {"predefined without its format", 9, "vv", "1", FeldFormatPtr(), "", "", "1", ""},
};

// Instances are numbered from 0 in table order, so inserting a row in the middle renames the tests
// after it.
INSTANTIATE_TEST_SUITE_P(Formatters, FormatterCases, ::testing::ValuesIn(CASES));

TEST(FormatterTest, WrongFormatIsLoggedFatalWithTheFieldId) {
    ScopedLogCapture capture(Level::Fatal);
    FieldSpec spec;
    spec.kennung = "0100200";
    spec.wert = "1";
    spec.format = text();
    BaseIntrusivePtr<DataField> field = makeField(spec);
    FieldContext ctx(field.get(), "2012");
    std::string kz;
    FormatterFactory::getInstance(3)->format(&ctx, &kz);
    FormatterFactory::getInstance(1)->format(&ctx, &kz);
    FormatterFactory::getInstance(9)->format(&ctx, &kz);
    // \374 is the single Latin-1 byte for u-umlaut. An octal escape ends after three digits, so
    // the following "r" stays a separate character.
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal, "Illegales Feldformat f\374r ZahlFormatter: 0100200"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal, "Illegales Feldformat f\374r DatumFormatter: 0100200"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal, "Illegales Feldformat f\374r VordefiniertFormatter: 0100200"));
    // One record for each of the three calls, so neither building the field nor formatting may log
    // anything further at this level.
    EXPECT_EQ(3u, capture.sink().records().size());
}

// Both a null context and a context without a field must give empty text for every id, and the
// caller's string has to survive all twenty calls.
TEST(FormatterTest, NoContextOrFieldGivesEmptyText) {
    std::string kz = "vorher";
    for (int id = 1; id <= 10; ++id) {
        FieldContext empty;
        EXPECT_EQ("", FormatterFactory::getInstance(id)->format(nullptr, &kz));
        EXPECT_EQ("", FormatterFactory::getInstance(id)->format(&empty, &kz));
    }
    EXPECT_EQ("vorher", kz);
}

TEST(FormatterFactoryTest, OneCachedInstancePerIdOfTheRightClass) {
    const struct {
        int id;
        // type_info cannot be copied, so the table holds references; the objects behind typeid
        // live until the program ends.
        const std::type_info& type;
    } classes[] = {{1, typeid(DatumFormatter)},        {2, typeid(DatumBereichFormatter)},
                   {3, typeid(ZahlFormatter)},         {4, typeid(GeldMitCentFormatter)},
                   {5, typeid(GeldOhneCentFormatter)}, {6, typeid(JaFormatter)},
                   {7, typeid(JaNeinFormatter)},       {8, typeid(StringFormatter)},
                   {9, typeid(VordefiniertFormatter)}, {10, typeid(EnumerationFormatter)}};
    for (const auto& c : classes) {
        Formatter* first = FormatterFactory::getInstance(c.id);
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(typeid(*first), c.type) << c.id;
        EXPECT_EQ(first, FormatterFactory::getInstance(c.id)) << c.id;
        // The cache owns the only reference. getInstance returns a plain pointer without adding
        // one, so callers must not release it.
        EXPECT_EQ(1, first->getReferenceCount()) << c.id;
        EXPECT_EQ(first, FormatterFactory::formatters[c.id].get());
    }
}

TEST(FormatterFactoryTest, UnknownIdLogsEachTimeAndGivesTheCachedStringFormatter) {
    Formatter* string = FormatterFactory::getInstance(8);
    ScopedLogCapture capture(Level::Error);
    // 0 appears twice to show that the error is logged on each request, not just the first.
    for (int id : {0, 11, 0, -3}) {
        EXPECT_EQ(string, FormatterFactory::getInstance(id)) << id;
        // An unknown id must not get a cache entry of its own. count is used for the check because
        // operator[] would insert the missing key.
        EXPECT_EQ(0u, FormatterFactory::formatters.count(id)) << id;
    }
    EXPECT_EQ(2u, capture.sink().count(Level::Error,
                                       "Unbekanntes Feldformat: 0. Es wird das Feldformat 'String' verwendet."));
    EXPECT_EQ(1u, capture.sink().count(Level::Error,
                                       "Unbekanntes Feldformat: 11. Es wird das Feldformat 'String' verwendet."));
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Unbekanntes Feldformat: -3. Es wird"));
    EXPECT_EQ(string, FormatterFactory::getInstance(8));
    EXPECT_EQ(1, string->getReferenceCount());
}

TEST(FormatterFactoryTest, UnknownIdFirstCreatesTheStringFormatter) {
    // This drops the sole reference and with it the formatter, so no pointer obtained earlier for
    // id 8 may be used afterwards.
    FormatterFactory::formatters.erase(8); // a fresh process has none
    Formatter* fallback = FormatterFactory::getInstance(11);
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ(typeid(StringFormatter), typeid(*fallback));
    // The instance created for the fallback is stored under 8, so a later regular request finds
    // the same object.
    EXPECT_EQ(fallback, FormatterFactory::getInstance(8));
}

TEST(ZahlFormatterTest, StepsOnTheirOwn) {
    // Areas are padded to at least five digits, then the last two pairs are split off: "" becomes
    // "00000" and then "0/00/00".
    EXPECT_EQ("0/00/00", ZahlFormatter::formatFlaeche(""));
    EXPECT_EQ("1234/56/78", ZahlFormatter::formatFlaeche("12345678"));
    // The sign is set aside before padding: "7" is filled to "007", split into "0,07" and gets its
    // "+" back. A lone "-" therefore becomes "-0,00".
    EXPECT_EQ("+0,07", ZahlFormatter::zweiNachkommastellen("+7"));
    EXPECT_EQ("-0,00", ZahlFormatter::zweiNachkommastellen("-"));
    EXPECT_EQ("12,00", ZahlFormatter::zweiNachkommastellen("12,"));
    EXPECT_EQ("+1.000", ZahlFormatter::tausenderPunkte("+1000"));
    // The sign does not count as a digit, and a group of exactly three gets no leading point.
    EXPECT_EQ("-12", ZahlFormatter::tausenderPunkte("-12"));
    EXPECT_EQ("123", ZahlFormatter::tausenderPunkte("123"));
    // Grouping works by position in front of the comma; it does not check for digits and leaves
    // the part after the comma alone.
    EXPECT_EQ("ab.cde,fgh", ZahlFormatter::tausenderPunkte("abcde,fgh"));
    EXPECT_EQ("", ZahlFormatter::tausenderPunkte(""));
}

} // namespace
