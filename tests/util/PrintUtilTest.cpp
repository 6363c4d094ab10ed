/*
 * Checks the PrintUtil functions and logging macros: how a log line is built and filtered by
 * level, how the two splitting functions differ, and how a name with a type suffix is taken apart
 * and composed. Log output is read back through a ScopedLogCapture, which has to be constructed
 * before the logging call and whose level decides what is written at all. The split and extraction
 * cases run as tables that attach the input text to a failure.
 */
#include "util/PrintLog.h"
#include "util/PrintUtil.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef std::vector<std::string> Pieces;

// The directory part is dropped, so "/a/b/Quelle" gives "Quelle:12 - x", and the level does not
// appear in the string. The 5000 characters check that a long message is not cut.
TEST(PrintUtilLogTest, LogStringIsFileLineMessage) {
    EXPECT_EQ("Quelle:12 - x", PrintUtil_getLogString(PRINTUTIL_LEVEL_INFO, "/a/b/Quelle", 12, "x"));
    const std::string longMessage(5000, 'm');
    EXPECT_EQ("Q:1 - " + longMessage, PrintUtil_getLogString(PRINTUTIL_LEVEL_DEBUG, "Q", 1, longMessage));
}

TEST(PrintUtilLogTest, LevelWordsHaveFiveCharacters) {
    for (const char* word : {PRINTUTIL_LEVEL_DEBUG, PRINTUTIL_LEVEL_INFO, PRINTUTIL_LEVEL_WARN, PRINTUTIL_LEVEL_ERROR,
                             PRINTUTIL_LEVEL_FATAL}) {
        EXPECT_EQ(5u, std::string(word).size()) << word;
    }
    EXPECT_STREQ("INFO ", PRINTUTIL_LEVEL_INFO);
    EXPECT_STREQ("WARN ", PRINTUTIL_LEVEL_WARN);
}

TEST(PrintUtilLogTest, MacrosWriteFormattedLineToVemoprintLogger) {
    ScopedLogCapture capture(Level::Debug);
    // Must stay directly above the macro call, because the macro logs the line it stands on.
    const int line = __LINE__ + 1;
    VEMOPRINT_LOG_WARN(256, "Wert %d von %s", 5, "x");
    VEMOPRINT_TRACE_ENTER("Klasse::methode");
    VEMOPRINT_TRACE_LEAVE("Klasse::methode");
    const auto& records = capture.sink().records();
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ(Level::Warn, records[0].level);
    EXPECT_EQ("vemoprint", records[0].logger);
    EXPECT_EQ("PrintUtilTest.cpp:" + std::to_string(line) + " - Wert 5 von x", records[0].line);
    EXPECT_EQ("ENTER: Klasse::methode", records[1].line);
    EXPECT_EQ("LEAVE: Klasse::methode", records[2].line);
}

TEST(PrintUtilLogTest, DisabledLevelWritesNothingAndBuildsNothing) {
    ScopedLogCapture capture(Level::Error);
    int evaluations = 0;
    auto text = [&evaluations] {
        ++evaluations;
        return std::string("t");
    };
    // The macro must test the level before it evaluates its argument; otherwise the lambda would
    // count a call although nothing is written.
    VEMOPRINT_LOGTEXT_INFO(text());
    VEMOPRINT_TRACE_ENTER("X::y");
    EXPECT_TRUE(capture.sink().records().empty());
    EXPECT_EQ(0, evaluations);
    // The size 10 includes the terminating zero, so nine characters remain: "abcdefghi" is logged
    // and the "j" is not.
    VEMOPRINT_LOG_ERROR(10, "%s", "abcdefghijklmnop");
    ASSERT_EQ(1u, capture.sink().records().size());
    EXPECT_NE(std::string::npos, capture.sink().records()[0].line.find(" - abcdefghi"));
    EXPECT_EQ(std::string::npos, capture.sink().records()[0].line.find("abcdefghij"));
}

TEST(PrintUtilLogTest, DebugLoggerIsNamedAfterFile) {
    vemo::logger::Logger* logger = PrintUtil_getDebugLogger("/src/util/XMLConfig.cpp");
    ASSERT_NE(nullptr, logger);
    EXPECT_EQ("vemoprint.XMLConfig.cpp", logger->getName());
    ASSERT_NE(nullptr, PrintUtil_getLogger());
    EXPECT_EQ("vemoprint", PrintUtil_getLogger()->getName());
}

struct SplitCase {
    const char* text;
    const char* separators;
    Pieces expected;
};

TEST(PrintUtilSplitTest, SplitStringDropsEmptyTokensAndAppends) {
    // Each character of the separators counts on its own, so ";," splits "a;b,c" into three.
    // Blanks stay part of a token, and without separators the whole text is one token.
    const SplitCase cases[] = {
        {";a;;b;", ";", {"a", "b"}},
        {"a, b,c", ",", {"a", " b", "c"}},
        {"a;b,c", ";,", {"a", "b", "c"}},
        {"abc", "", {"abc"}},
        {"", ";", {}},
        {";;;", ";", {}},
    };
    for (const SplitCase& c : cases) {
        Pieces out;
        PrintUtil_splitString(c.text, c.separators, out);
        EXPECT_EQ(c.expected, out) << c.text;
    }
    Pieces appended{"x"};
    PrintUtil_splitString("a;b", ";", appended);
    EXPECT_EQ((Pieces{"x", "a", "b"}), appended);
}

TEST(PrintUtilSplitTest, SplitStringIntoSetKeepsTokensOnce) {
    std::set<std::string> out;
    PrintUtil_splitString("b,a,b,,c", ",", out);
    EXPECT_EQ((std::set<std::string>{"a", "b", "c"}), out);
}

TEST(PrintUtilSplitTest, SplitStringXKeepsEmptyPieces) {
    // Here the separators are one whole string, searched from the left: "a:::b" splits at the
    // first "::" and leaves ":b". Empty pieces are kept, so an empty text still yields one piece.
    const SplitCase cases[] = {
        {"a;;b", ";", {"a", "", "b"}},
        {"a::b::", "::", {"a", "b", ""}},
        {"", ";", {""}},
        {"", "::", {""}},
        {"a;b", "", {"a;b"}},
        {";", ";", {"", ""}},
        {"a:::b", "::", {"a", ":b"}},
    };
    for (const SplitCase& c : cases) {
        Pieces out;
        PrintUtil_splitStringX(c.text, c.separators, out);
        EXPECT_EQ(c.expected, out) << c.text << " at " << c.separators;
    }
}

TEST(PrintUtilSplitTest, SplitStringXOneCharacterReplacesLongerAppends) {
    Pieces out;
    PrintUtil_splitStringX("a;b;c", ";", out);
    // A one-character separator clears the output first, so a, b and c are gone; the longer "--"
    // below adds p and q behind x and y.
    PrintUtil_splitStringX("x,y", ",", out);
    EXPECT_EQ((Pieces{"x", "y"}), out);
    PrintUtil_splitStringX("p--q", "--", out);
    EXPECT_EQ((Pieces{"x", "y", "p", "q"}), out);
}

TEST(PrintUtilTypeTest, ExtractVemoPrintType) {
    // The first opening bracket ends the name and the letter after it decides the type: "a{Ix}{S}"
    // is INT. Without a bracket, or with nothing before it, the whole text is the name and the
    // type is STRING.
    struct Case {
        const char* spec;
        const char* name;
        vemo_print_basic_type_id_t type;
    } const cases[] = {
        {"betrag{I}", "betrag", VEMO_PRINT_BASIC_TYPE_INT},
        {"betrag{U}", "betrag", VEMO_PRINT_BASIC_TYPE_UNSIGNED},
        {"text{S}", "text", VEMO_PRINT_BASIC_TYPE_STRING},
        {"ohneTyp", "ohneTyp", VEMO_PRINT_BASIC_TYPE_STRING},
        {"{S}", "{S}", VEMO_PRINT_BASIC_TYPE_STRING},
        {"a{Ix}{S}", "a", VEMO_PRINT_BASIC_TYPE_INT},
    };
    for (const Case& c : cases) {
        std::string name;
        vemo_print_basic_type_id_t type = VEMO_PRINT_BASIC_TYPE_INVALID;
        EXPECT_TRUE(PrintUtil_extractVemoPrintType(c.spec, name, type, "{", "}"));
        EXPECT_EQ(c.name, name) << c.spec;
        EXPECT_EQ(c.type, type) << c.spec;
    }
}

TEST(PrintUtilTypeTest, ExtractInvalidLetterLogsFatal) {
    ScopedLogCapture capture(Level::Fatal);
    std::string name;
    // Starts as a valid type so that the check below proves it was overwritten. An unknown letter
    // is logged, yet the call still returns true and delivers the name.
    vemo_print_basic_type_id_t type = VEMO_PRINT_BASIC_TYPE_STRING;
    EXPECT_TRUE(PrintUtil_extractVemoPrintType("betrag{X}", name, type, "{", "}"));
    EXPECT_EQ("betrag", name);
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_INVALID, type);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Ungueltiger Variablentyp \"X}\"."));
}

TEST(PrintUtilTypeTest, ComposeVemoPrintType) {
    EXPECT_EQ("betrag{U}", PrintUtil_composeVemoPrintType("betrag", 3, "{", "}"));
    EXPECT_EQ("n{S}", PrintUtil_composeVemoPrintType("n", 1, "{", "}"));
    EXPECT_EQ("n[I]", PrintUtil_composeVemoPrintType("n", 2, "[", "]"));
    ScopedLogCapture capture(Level::Fatal);
    EXPECT_EQ("n{?}", PrintUtil_composeVemoPrintType("n", 9, "{", "}"));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Ungueltiger Variablentyp \"9\"."));
}

} // namespace
