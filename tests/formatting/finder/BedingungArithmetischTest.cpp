/*
 * Runs Bedingung_arithmetisch, which compares the parameters wert1 and wert2 by the word in
 * operation, against variables held in an engine state. Each call of run builds a condition from a
 * parameter map and evaluates it in the fixture's state, so ${...} placeholders are resolved from
 * the current context. A table covers the comparisons and the rejected inputs together with their
 * log lines. The later tests cover what may reach the log, an empty context stack, a variable of
 * the wrong type and repeated evaluation of one condition.
 */
#include "formatting/finder/FinderTestSupport.h"

#include "formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/IllegalArgumentException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <vector>

using namespace findertest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::formatting::finder::expressions::Bedingung_arithmetisch;

namespace {

// GoogleTest builds a new fixture for each test, so variables set in one test do not reach the
// next. Within Cases, however, all rows share the one state filled by SetUp.
class BedingungArithmetischTest : public ::testing::Test {
protected:
    void SetUp() override {
        vemoprint_init_output_channel_pdf_utils();
        state.current()->variables->setStringVariable("sieben", "7");
        state.current()->variables->setStringVariable("text", "abc");
        state.current()->variables->setLiteralStringVariable("wert", "4"); // a case value
        // The explicit length 3 keeps the NUL byte, at which the const char* constructor would
        // stop. The literal is split because "\02" in one piece would be read as a single octal
        // escape; the pieces give the bytes '4', NUL, '2'.
        state.current()->variables->setLiteralStringVariable("mitNul", std::string("4\0" "2", 3)); // printed "42"
    }
    // The condition is built anew for each call, so no result can depend on an earlier evaluation.
    // The map argument of evaluate stays null.
    bool run(const params_t& parameters) {
        return makeCondition<Bedingung_arithmetisch>(parameters)->evaluate(state.formatState(), nullptr);
    }
    EngineState state;
};

struct ArithmeticCase {
    const char* operation; // null: no "operation" attribute
    const char* wert1;     // null: attribute missing
    const char* wert2;
    bool expected;
    const char* error; // expected error message, or null for none
};

// A null member leaves the key out altogether, which is how a row reaches the "konnte nicht
// gefunden werden" messages. The key "auswerten" is passed in every row and must not disturb the
// comparison.
params_t parametersOf(const ArithmeticCase& c) {
    params_t parameters{{"auswerten", "Bedingung_arithmetisch"}};
    if (c.operation != nullptr)
        parameters["operation"] = c.operation;
    if (c.wert1 != nullptr)
        parameters["wert1"] = c.wert1;
    if (c.wert2 != nullptr)
        parameters["wert2"] = c.wert2;
    return parameters;
}

TEST_F(BedingungArithmetischTest, Cases) {
    // Operation words match in either letter case ("groesser"), and operands may mix text with
    // placeholders: "1${wert}" becomes "14". Operands have to be numeric as a whole, so "12a" is
    // refused rather than read as 12, and 99999999999 is refused because it exceeds a 32-bit
    // integer.
    const std::vector<ArithmeticCase> cases = {
        {"GLEICH", "5", "5", true, nullptr},
        {"UNGLEICH", "5", "5", false, nullptr},
        {"GROESSER", "5", "5", false, nullptr},
        {"KLEINER", "5", "5", false, nullptr},
        {"GROESSER", "3", "2", true, nullptr},
        {"KLEINER", "3", "2", false, nullptr},
        {"UNGLEICH", "3", "2", true, nullptr},
        {"groesser", "3", "2", true, nullptr},
        {"KLEINER", "-3", "2", true, nullptr},
        {"GROESSER", "${sieben}", "6", true, nullptr},
        {"GLEICH", "${sieben}", "${sieben}", true, nullptr},
        // A case value next to other text is read without its guards.
        {"GLEICH", "1${wert}", "14", true, nullptr},
        {"GLEICH", "${wert}${wert}", "${wert}4", true, nullptr},
        // And without the bytes that printing drops, as printed.
        {"GLEICH", "${mitNul}", "42", true, nullptr},
        {"GRAU85", "3", "2", false, "Nicht unterst\374tzte Operation erhalten: GRAU85 - wird ignoriert"},
        {"LINKSMITTE", "3", "2", false, "Nicht unterst\374tzte Operation erhalten: LINKSMITTE - wird ignoriert"},
        // Colour and alignment words with codes 0 to 3 are no comparisons either.
        {"rot", "1", "2", false, "Nicht unterst\374tzte Operation erhalten: rot - wird ignoriert"},
        {"LINKS", "3", "2", false, "Nicht unterst\374tzte Operation erhalten: LINKS - wird ignoriert"},
        {"Plus", "3", "2", false, "Nicht unterst\374tzte Operation erhalten: Plus - wird ignoriert"},
        {nullptr, "3", "2", false, "Keine Operation fuer die Bedingungsklasse angegeben! - wird ignoriert"},
        {"GLEICH", nullptr, "2", false, "Attribut 'wert1' konnte nicht gefunden werden - Abbruch"},
        {"GLEICH", "2", nullptr, false, "Attribut 'wert2' konnte nicht gefunden werden - Abbruch"},
        {"GLEICH", "12a", "12", false, "Attribut 'wert1' hat keinen numerischen Wert: 12a - Abbruch"},
        // A substituted value goes into the line by its length only.
        {"GLEICH", "${text}", "1", false, "Attribut 'wert1' hat keinen numerischen Wert: [3 Zeichen] - Abbruch"},
        {"GLEICH", "", "0", false, "Attribut 'wert1' hat keinen numerischen Wert:  - Abbruch"},
        {"GROESSER", "99999999999", "1", false, "Attribut 'wert1' hat keinen numerischen Wert: 99999999999 - Abbruch"},
        {"GROESSER", "${nix}", "1", false, "Fehler beim Aufloesen von Variablen in \"${nix}\" - Abbruch"},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.operation ? c.operation : "-") << " " << (c.wert1 ? c.wert1 : "-")
                                          << " " << (c.wert2 ? c.wert2 : "-"));
        // Created inside the loop so that the error counts below start from zero for each row.
        ScopedLogCapture capture(Level::Debug);
        EXPECT_EQ(c.expected, run(parametersOf(c)));
        if (c.error != nullptr) {
            EXPECT_TRUE(hasLine(capture.sink(), Level::Error, c.error)) << c.error;
            // Exactly one error is allowed, so a row with a faulty operand must not add a second
            // message after the first.
            EXPECT_EQ(1u, countLines(capture.sink(), Level::Error));
        } else {
            EXPECT_EQ(0u, countLines(capture.sink(), Level::Error));
        }
        // The result line is expected even after an error, where the condition ends as not
        // fulfilled.
        EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, c.expected ? "Ergebnis: wahr" : "Ergebnis: nicht erfuellt"));
    }
}

TEST_F(BedingungArithmetischTest, ACaseValueStaysOutOfTheLogAboveDebug) {
    // The marker has 5 + 5 + 12 = 22 characters, which is the number the expected message shows in
    // place of the text. Changing the marker means changing that number too.
    const std::string marker = "Wert-7f3a-Arithmetisch";
    state.current()->variables->setStringVariable("feld.wert", marker);
    const params_t parameters = {{"operation", "GLEICH"}, {"wert1", "${feld.wert}"}, {"wert2", "1"}};
    // Captured from Info upwards, because debug lines may show operand values, as "Operand-B: 7"
    // does in the next test.
    ScopedLogCapture capture(Level::Info);
    EXPECT_FALSE(run(parameters));
    EXPECT_TRUE(
        hasLine(capture.sink(), Level::Error, "Attribut 'wert1' hat keinen numerischen Wert: [22 Zeichen] - Abbruch"));
    EXPECT_EQ(0u, countWithText(capture.sink(), marker));
}

TEST_F(BedingungArithmetischTest, OperandLinesOnlyWhenBothRead) {
    ScopedLogCapture capture(Level::Debug);
    // -4 is less than 7, hence true. The log shows the operands after substitution but the
    // operation as it was written, in small letters.
    EXPECT_TRUE(run({{"operation", "kleiner"}, {"wert1", "-4"}, {"wert2", "${sieben}"}}));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Operand-A: -4"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Operand-B: 7"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Operation: kleiner"));
    // Without this the operand lines of the first run would still be counted at the end.
    capture.sink().clear();
    // Here wert1 is missing as well as the operation being unsupported, which shows that the
    // operation is checked first.
    EXPECT_FALSE(run({{"operation", "GRAU"}, {"wert2", "1"}}));
    // The operands of a rejected operation are not read.
    EXPECT_FALSE(hasLine(capture.sink(), Level::Error, "Attribut 'wert1' konnte nicht gefunden werden - Abbruch"));
    EXPECT_EQ(0u, capture.sink().count(Level::Debug, "Operand-"));
}

TEST_F(BedingungArithmetischTest, NoLocalScopeIsSilentlyFalse) {
    // Removes the root context too, so no current context is left. The operands 1 and 1 would
    // otherwise compare as equal, so the false result comes from the missing scope.
    state.state->contextStack.clear();
    ScopedLogCapture capture(Level::Debug);
    EXPECT_FALSE(run({{"operation", "GLEICH"}, {"wert1", "1"}, {"wert2", "1"}}));
    // Only the enter trace of the condition (the format state traces its own lookup).
    std::vector<std::string> lines;
    // Keeps lines that name the class or contain " - ", which the condition's error messages do ("
    // - Abbruch"). An error logged on this path would therefore show up in the comparison below.
    for (const auto& record : capture.sink().records()) {
        if (record.line.find("Bedingung_arithmetisch") != std::string::npos ||
            record.line.find(" - ") != std::string::npos) {
            lines.push_back(record.line);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"ENTER: Bedingung_arithmetisch::evaluate"}), lines);
}

// The exception leaves evaluate instead of becoming false with a log line, although 3 and 3 would
// be equal. Callers have to expect it.
TEST_F(BedingungArithmetischTest, IntVariableInPlaceholderThrows) {
    state.current()->variables->setIntVariable("zahl", 3);
    EXPECT_THROW(run({{"operation", "GLEICH"}, {"wert1", "${zahl}"}, {"wert2", "3"}}), IllegalArgumentException);
}

TEST_F(BedingungArithmetischTest, EachEvaluationReadsCurrentVariables) {
    // One condition object is kept for both evaluations, so a substituted value stored in it at
    // the first call would make the second one fail.
    auto condition =
        makeCondition<Bedingung_arithmetisch>({{"operation", "GLEICH"}, {"wert1", "${v}"}, {"wert2", "1"}});
    state.current()->variables->setStringVariable("v", "1");
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    // The new context does not inherit and becomes the current one. The root still holds v = 1, so
    // false shows that the 2 of the front context is used.
    state.push("kind", false);
    state.current()->variables->setStringVariable("v", "2");
    EXPECT_FALSE(condition->evaluate(state.formatState(), nullptr));
}

} // namespace
