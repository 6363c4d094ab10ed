/*
 * Tests four conditions that work on the variables of an engine state: one that is true whatever
 * its parameters, one that asks whether a variable exists, one that compares its text, and one
 * that is true until its lock is set. Most checks are table rows run by runCases, which prepares a
 * state, builds the condition and compares the result and one log line. The lock tests are written
 * out because they evaluate one condition several times while contexts are pushed and popped. The
 * result depends on which context is in front and whether it inherits, so the order of the pushes
 * matters throughout.
 */
#include "formatting/finder/FinderTestSupport.h"

#include "businesslogic/FormatStateVariables.h"
#include "formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "formatting/finder/expressions/Bedingung_istWahr.h"
#include "formatting/finder/expressions/Bedingung_variablenWert.h"
#include "util/IllegalArgumentException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace findertest;
using namespace vemo::print::formatting::finder::expressions;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The local scope is a context "lokal" (inheriting the root) unless the case
// prepares the state itself.
struct ConditionCase {
    const char* name;
    params_t parameters;
    // Runs on a new state that already has its root context, before the condition is built. It may
    // push contexts or clear the stack.
    std::function<void(EngineState&)> prepare;
    bool expected;
    // Read only together with line; a row without a line ignores it.
    Level level;
    const char* line; // expected message of that level; null for none
};

// The context is pushed first and filled afterwards, so the variables lie in the local context and
// the root stays without them.
void withLocal(EngineState& s, const std::function<void(SimplyTypedMap&)>& fill) {
    s.push("lokal", true);
    fill(*s.current()->variables);
}

template <class T> void runCases(const std::vector<ConditionCase>& cases) {
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each row, since the conditions may write to it: a lock set by one row
        // would otherwise turn the next one false.
        EngineState state;
        c.prepare(state);
        auto condition = makeCondition<T>(c.parameters);
        // Opened after the preparation, so only lines from the evaluation can match.
        ScopedLogCapture capture(Level::Debug);
        EXPECT_EQ(c.expected, condition->evaluate(state.formatState(), nullptr));
        if (c.line != nullptr) {
            // Looks for one line among those logged; further lines of the same evaluation do not
            // fail the row.
            EXPECT_TRUE(hasLine(capture.sink(), c.level, c.line)) << c.line;
        }
    }
}

// Neither a null state nor "negiert" changes the result, and nothing is logged. The parameters are
// given to show that they are ignored.
TEST(BedingungIstWahr, TrueWithoutAnyStateAndSilent) {
    auto condition = makeCondition<Bedingung_istWahr>({{"varname", "x"}, {"negiert", "ja"}});
    EngineState state;
    ScopedLogCapture capture(Level::Debug);
    EXPECT_TRUE(condition->evaluate(nullptr, nullptr));
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_TRUE(capture.sink().records().empty());
}

// What counts is that the variable exists in the current context, not its type or content: an int
// is as good as a string. A missing varname gives false as well, but with an error line instead of
// a debug line.
TEST(BedingungIstGesetzt, Cases) {
    runCases<Bedingung_istGesetzt>({
        {"string variable",
         {{"varname", "a"}},
         [](EngineState& s) { withLocal(s, [](SimplyTypedMap& m) { m.setStringVariable("a", "x"); }); },
         true,
         Level::Debug,
         "Variable >a< ist gesetzt"},
        {"empty string counts",
         {{"varname", "a"}},
         [](EngineState& s) { withLocal(s, [](SimplyTypedMap& m) { m.setStringVariable("a", ""); }); },
         true,
         Level::Debug,
         "Ergebnis: >true<"},
        {"int counts",
         {{"varname", "a"}},
         [](EngineState& s) { withLocal(s, [](SimplyTypedMap& m) { m.setIntVariable("a", 3); }); },
         true,
         Level::Debug,
         "Variable >a< ist gesetzt"},
        {"missing",
         {{"varname", "b"}},
         [](EngineState& s) { withLocal(s, [](SimplyTypedMap& m) { m.setStringVariable("a", "x"); }); },
         false,
         Level::Debug,
         "Variable >b< ist nicht gesetzt!"},
        {"only in the parent, not inherited",
         {{"varname", "a"}},
         [](EngineState& s) {
             // The root is filled before the push, so the false result comes from the missing
             // inheritance and not from a variable that was set too late.
             s.root()->variables->setStringVariable("a", "x");
             s.push("lokal", false);
         },
         false,
         Level::Debug,
         "Variable >a< ist nicht gesetzt!"},
        {"no varname",
         {{"auswerten", "Bedingung_istGesetzt"}},
         [](EngineState& s) { withLocal(s, [](SimplyTypedMap&) {}); },
         false,
         Level::Error,
         "Attribut >varname< ist nicht gesetzt!"},
    });
}

// The comparison respects letter case, and "negiert" reverses it when set to "ja" in any of the
// tested spellings, while "true" has no effect. The reversal also covers failures: a missing
// variable gives false and thus true when negated. Only the missing local scope ends before it and
// stays false.
TEST(BedingungVariablenWert, Cases) {
    // The lambdas keep the bare pointer, not a copy of the text, which works because the rows pass
    // string literals that live as long as the program. The control bytes are written as octal
    // escapes, which end after three digits: "\001B" is a control byte and then 'B', whereas a hex
    // escape would take the B as a further digit.
    auto setA = [](const char* value) {
        return
            [value](EngineState& s) { withLocal(s, [value](SimplyTypedMap& m) { m.setStringVariable("a", value); }); };
    };
    runCases<Bedingung_variablenWert>({
        {"equal",
         {{"varname", "a"}, {"varstringwert", "Wert"}},
         setA("Wert"),
         true,
         Level::Debug,
         "Erwarteten Wert >Wert< gefunden"},
        {"letter case differs",
         {{"varname", "a"}, {"varstringwert", "wert"}},
         setA("Wert"),
         false,
         Level::Debug,
         "Wert >Wert< entspricht nicht dem erwarteten Wert"},
        {"both empty", {{"varname", "a"}, {"varstringwert", ""}}, setA(""), true, Level::Debug, "Ergebnis: >true<"},
        // The text as printed: a case value's guards and the other dropped bytes do not count.
        {"guarded case value after text",
         {{"varname", "a"}, {"varstringwert", "X$B"}},
         setA("X\032$\032B"),
         true,
         Level::Debug,
         "Erwarteten Wert >X$B< gefunden"},
        {"control byte of a case value",
         {{"varname", "a"}, {"varstringwert", "AB"}},
         setA("A\001B\037"),
         true,
         Level::Debug,
         "Ergebnis: >true<"},
        {"tab and line feed stay",
         {{"varname", "a"}, {"varstringwert", "AB"}},
         setA("A\tB\n"),
         false,
         Level::Debug,
         "Ergebnis: >false<"},
        {"equal, negated",
         {{"varname", "a"}, {"varstringwert", "x"}, {"negiert", "Ja"}},
         setA("x"),
         false,
         Level::Debug,
         "Ergebnis: >false<"},
        {"missing variable, negated",
         {{"varname", "b"}, {"varstringwert", "x"}, {"negiert", "JA"}},
         setA("x"),
         true,
         Level::Error,
         "Variable >b< nicht gefunden"},
        {"missing expected value, negated",
         {{"varname", "a"}, {"negiert", "ja"}},
         setA("x"),
         true,
         Level::Error,
         "Benoetigter Parameter >varname< ODER >varstringwert< nicht gesetzt!"},
        {"negiert true does not negate",
         {{"varname", "a"}, {"varstringwert", "y"}, {"negiert", "true"}},
         setA("x"),
         false,
         Level::Debug,
         "Pruefe Variable >a< auf den Wert >y<"},
        {"no local scope is never negated",
         {{"varname", "a"}, {"varstringwert", "x"}, {"negiert", "ja"}},
         [](EngineState& s) { s.state->contextStack.clear(); },
         false,
         Level::Fatal,
         "Keinen Zugriff auf lokalen Variablenspeicher - Abbruch der Bedingung"},
    });
}

// Bedingung_istGesetzt accepts an int variable, but here the value is needed as a string, and an
// exception leaves evaluate even though the number 1 matches the text "1".
TEST(BedingungVariablenWert, IntVariableThrows) {
    EngineState state;
    state.current()->variables->setIntVariable("a", 1);
    auto condition = makeCondition<Bedingung_variablenWert>({{"varname", "a"}, {"varstringwert", "1"}});
    EXPECT_THROW(condition->evaluate(state.formatState(), nullptr), IllegalArgumentException);
}

// Without sperrBereich the lock goes into the root context. The first evaluation finds no lock,
// sets it to 1 and returns true; the second finds it and returns false.
TEST(BedingungEinmaligWahr, GlobalLockOncePerRun) {
    EngineState state;
    state.push("lokal", true);
    auto condition = makeCondition<Bedingung_einmaligWahr>({{"sperrVariable", "gesperrt"}});
    ScopedLogCapture capture(Level::Debug);
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_TRUE(
        hasLine(capture.sink(), Level::Debug, "Setze SperrVariable >gesperrt< auf >1< (VariablenScope: GLOBAL)"));
    int lock = 0;
    // Reading it with getIntVariable also fixes the type of the lock, which is an int and not the
    // string "1".
    EXPECT_TRUE(state.root()->variables->getIntVariable("gesperrt", lock));
    EXPECT_EQ(1, lock);
    // The local context was pushed before the lock was set, so its inheritance from the root does
    // not bring the entry in.
    EXPECT_FALSE(state.current()->hasEntry("gesperrt"));
    EXPECT_FALSE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_TRUE(
        hasLine(capture.sink(), Level::Debug, "SperrVariable >gesperrt< ist bereits gesetzt (VariablenScope: GLOBAL)"));
    // A second condition with the same lock shares it.
    auto other = makeCondition<Bedingung_einmaligWahr>({{"sperrVariable", "gesperrt"}, {"sperrBereich", "Global"}});
    EXPECT_FALSE(other->evaluate(state.formatState(), nullptr));
}

// A local lock belongs to the context in front. It is set in "a", so a context that inherits from
// "a" is locked too, while the root stays free of it. After the pop, a context pushed without
// inheritance does not see the lock and gets its own first true.
TEST(BedingungEinmaligWahr, LocalLockFollowsContexts) {
    EngineState state;
    state.push("a", true);
    auto condition = makeCondition<Bedingung_einmaligWahr>({{"sperrVariable", "s"}, {"sperrBereich", "lokal"}});
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_FALSE(state.root()->hasEntry("s"));
    state.push("inheriting", true);
    EXPECT_FALSE(condition->evaluate(state.formatState(), nullptr));
    state.state->popContext();
    state.push("fresh", false);
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
}

// With only the root on the stack there is no parent, so the condition gives false and a fatal
// line instead of falling back to another scope.
TEST(BedingungEinmaligWahr, ParentLock) {
    EngineState state;
    auto condition = makeCondition<Bedingung_einmaligWahr>({{"sperrVariable", "s"}, {"sperrBereich", "VATER"}});
    {
        ScopedLogCapture capture(Level::Debug);
        EXPECT_FALSE(condition->evaluate(state.formatState(), nullptr));
        EXPECT_TRUE(
            hasLine(capture.sink(), Level::Fatal, "Keinen Zugriff auf den Variablenspeicher - Abbruch der Bedingung"));
    }
    // Three levels are needed here: with only two, the parent would be the root and the result
    // could not be told from a global lock. The entry must appear in "eltern" alone.
    BaseIntrusivePtr<FormatContext> parent = state.push("eltern", true);
    state.push("kind", false);
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_TRUE(parent->hasEntry("s"));
    EXPECT_FALSE(state.current()->hasEntry("s"));
    EXPECT_FALSE(state.root()->hasEntry("s"));
}

// An unusable sperrBereich falls back to GLOBAL with a warning that shows the value in capitals
// (xyz as [XYZ]), and the lock still works. An existing entry of any value counts as a lock, even
// the string "x" that the condition did not write itself. For LOKAL an empty stack ends in false.
TEST(BedingungEinmaligWahr, Cases) {
    runCases<Bedingung_einmaligWahr>({
        {"invalid scope warns and uses global",
         {{"sperrVariable", "s"}, {"sperrBereich", "xyz"}},
         [](EngineState&) {},
         true,
         Level::Warn,
         "Ungueltiger Wert [XYZ] fuer Attribut [sperrBereich]  - ignoriere und verwende GLOBAL"},
        {"empty scope warns",
         {{"sperrVariable", "s"}, {"sperrBereich", ""}},
         [](EngineState&) {},
         true,
         Level::Warn,
         "Ungueltiger Wert [] fuer Attribut [sperrBereich]  - ignoriere und verwende GLOBAL"},
        {"existing string lock",
         {{"sperrVariable", "s"}},
         [](EngineState& s) { s.root()->variables->setStringVariable("s", "x"); },
         false,
         Level::Debug,
         "Ergebnis: >false<"},
        {"no local scope for LOKAL",
         {{"sperrVariable", "s"}, {"sperrBereich", "LOKAL"}},
         [](EngineState& s) { s.state->contextStack.clear(); },
         false,
         Level::Fatal,
         "Keinen Zugriff auf den Variablenspeicher - Abbruch der Bedingung"},
    });
}

// Without the parameter sperrVariable the condition does not lock: the second evaluation is true
// like the first, although an entry has been left in the root.
TEST(BedingungEinmaligWahr, WithoutLockNameAlwaysTrue) {
    EngineState state;
    auto condition = makeCondition<Bedingung_einmaligWahr>({});
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_TRUE(condition->evaluate(state.formatState(), nullptr));
    EXPECT_TRUE(state.root()->hasEntry(""));
}

} // namespace
