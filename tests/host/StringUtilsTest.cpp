/*
 * Checks the string helpers: bounded formatting, trimming, case change, replacing, padding,
 * searching and conversion between text and numbers. The functions are free of shared state, so
 * each check stands alone as input and expected result. The conversion tests use tables and print
 * the input on failure. Much of the weight lies on the edges: empty input, limits and unparsable
 * text.
 */
#include "vemo/util/StringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace vemo::util;

// The bound counts the terminating zero, as with snprintf: 5 leaves 4 characters, and 9 just holds
// the 8 digits. Bounds 1 and 0 both give an empty string.
TEST(GetFormattedString, CutsToBoundMinusOne) {
    EXPECT_EQ(getFormattedString(256, "%s:%d - %s", "Quelle", 12, "x"), "Quelle:12 - x");
    EXPECT_EQ(getFormattedString(5, "%s", "abcdefgh"), "abcd");
    EXPECT_EQ(getFormattedString(1, "%s", "abc"), "");
    EXPECT_EQ(getFormattedString(0, "%s", "abc"), "");
    EXPECT_EQ(getFormattedString(9, "%d", 12345678), "12345678");
}

TEST(GetFormattedString, LongResultBeyondInternalBuffer) {
    // The full result has 3002 characters. With bound 1001 it is cut to 1000, which is the "<" and
    // 999 letters.
    std::string big(3000, 'a');
    EXPECT_EQ(getFormattedString(5000, "<%s>", big.c_str()), "<" + big + ">");
    EXPECT_EQ(getFormattedString(1001, "<%s>", big.c_str()), "<" + std::string(999, 'a'));
}

TEST(StringHelpers, TrimAndCase) {
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    // The second argument is a set of characters to strip from both ends, not a prefix or suffix.
    EXPECT_EQ(trim("xxaxx", "x"), "a");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
    EXPECT_EQ(trimLeadingZero("00120"), "120");
    // No last zero is kept, so a text of zeros becomes empty.
    EXPECT_EQ(trimLeadingZero("000"), "");
    // Only a-z / A-Z change; ISO-8859-15 umlauts stay as they are.
    EXPECT_EQ(toupper("ab\344Z1"), "AB\344Z1");
    EXPECT_EQ(tolower("AB\304z1"), "ab\304z1");
}

TEST(StringHelpers, ReplaceAndPad) {
    EXPECT_EQ(replacePattern("1, 2, 3", ", ", "."), "1.2.3");
    // The search goes from left to right and continues after the inserted text: the first "aa"
    // becomes "b" and the remaining "a" stays.
    EXPECT_EQ(replacePattern("aaa", "aa", "b"), "ba");
    // An empty pattern would match at every position, so the text is returned unchanged.
    EXPECT_EQ(replacePattern("abc", "", "x"), "abc");
    EXPECT_EQ(replacePattern("a b", " ", ""), "ab");
    EXPECT_EQ(formatRight("12", 5, '0'), "00012");
    // Padding never shortens: a text longer than the width comes back whole.
    EXPECT_EQ(formatRight("123456", 5, '0'), "123456");
    EXPECT_EQ(left("abc", 2), "ab");
    EXPECT_EQ(left("abc", 9), "abc");
    EXPECT_EQ(right("abc", 2), "bc");
    EXPECT_EQ(right("abc", 9), "abc");
    EXPECT_EQ(reverse("abc"), "cba");
}

TEST(StringHelpers, FindIgnoringCase) {
    EXPECT_EQ(string::find("Hallo Welt", "WELT", 0, true), 6u);
    EXPECT_EQ(string::find("Hallo Welt", "WELT", 0, false), std::string::npos);
    // The start position 1 passes over the match at 0, and the result still counts from the
    // beginning of the text.
    EXPECT_EQ(string::find("abab", "AB", 1, true), 2u);
    EXPECT_EQ(string::find("ab", "b", 5, true), std::string::npos);
}

TEST(NumberConversion, String2Int) {
    // Leading blanks and a sign are accepted, and reading stops at the first non-digit, so "12 34"
    // gives 12. Without digits the result is 0, and values out of range stop at INT_MAX or
    // INT_MIN.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {{"42", 42},           {"  -17x", -17},        {"+5", 5},
                 {"", 0},              {"abc", 0},             {"-", 0},
                 {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX},
                 {"-2147483648", INT_MIN}, {"12 34", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(string2Int(c.text), c.expected) << c.text;
}

TEST(NumberConversion, String2FloatAndIsFloat) {
    // Comma and point both serve as decimal separator, but at most once, and exponents are not
    // accepted. Unlike string2Int, a bad tail voids the whole number: "12a" gives 0 and not 12.
    struct Case {
        const char* text;
        bool isFloat;
        double value;
    } cases[] = {{"1,5", true, 1.5},   {"-2.25", true, -2.25}, {"+3", true, 3.0}, {",5", true, 0.5},
                 {"7.", true, 7.0},    {"1.2.3", false, 0.0},  {"", false, 0.0},  {"-", false, 0.0},
                 {"1e5", false, 0.0},  {"12a", false, 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(isFloat(c.text), c.isFloat) << c.text;
        EXPECT_DOUBLE_EQ(string2Float(c.text), c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(string2Float(" 4,75 "), 4.75);
}

TEST(NumberConversion, String2BoolAndIsNumeric) {
    // Case and surrounding blanks do not matter, but the whole word has to match: "jaa" is false,
    // and so is the number "2".
    for (const char* word : {"1", "true", "TRUE", " Ja ", "j", "yes", "Y", "on", "wahr"})
        EXPECT_TRUE(string2Bool(word)) << word;
    for (const char* word : {"", "0", "false", "nein", "2", "jaa"})
        EXPECT_FALSE(string2Bool(word)) << word;
    EXPECT_TRUE(isNumeric("0123"));
    // isNumeric asks for at least one character and digits alone, so a sign or a trailing blank
    // fails.
    EXPECT_FALSE(isNumeric(""));
    EXPECT_FALSE(isNumeric("-1"));
    EXPECT_FALSE(isNumeric("1 "));
    EXPECT_EQ(int2String(-3), "-3");
    // The value exceeds 32 bits and needs a platform with a 64-bit long.
    EXPECT_EQ(long2String(1234567890123L), "1234567890123");
    EXPECT_EQ(unsigned2String(4294967295u), "4294967295");
    EXPECT_EQ(bool2String(true), "true");
}
