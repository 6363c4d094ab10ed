#include "formatting/attendant/IteratorAttendantDebug.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "formatting/FormatEngineState.h"
#include "formatting/doubles/TemplateDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace doubles;
using vemo::print::formatting::attendant::IteratorAttendantDebug;

namespace {

const char* const BEGIN = "IteratorAttendantDebug.dump.element.begin";
const char* const END = "IteratorAttendantDebug.dump.element.end";

class DebugAttendantTest : public ::testing::Test {
protected:
    DebugAttendantTest() : code("1"), engine(new FormatEngineState(code)), debug(new IteratorAttendantDebug()) {
        engine->newAndPushContext("_rootContext_", false);
        local = engine->newAndPushContext("instanz", true);
    }

    std::string valueOf(const char* name) {
        std::string value;
        return local->variables->getStringVariable(name, value) ? value : "<none>";
    }

    std::string code;
    BaseIntrusivePtr<FormatEngineState> engine;
    BaseIntrusivePtr<IteratorAttendantDebug> debug;
    BaseIntrusivePtr<FormatContext> local;
};

TEST_F(DebugAttendantTest, BeginAndEndHooksWriteTheirWordIntoTheLocalScope) {
    FormatState* state = engine->formatState;
    StubGroupInstance group("G", nullptr);
    FormatTemplateInstanceField field("F", nullptr, nullptr);
    struct Case {
        std::function<void()> begin;
        std::function<void()> end;
        const char* word;
    } cases[] = {
        {[&] { debug->beginIteration(state, &group); }, [&] { debug->endIteration(state, &group); }, "Iteration"},
        {[&] { debug->beginBlock(state, &group); }, [&] { debug->endBlock(state, &group); }, "block"},
        {[&] { debug->beginField(state, &field, nullptr); }, [&] { debug->endField(state, &field, nullptr); },
         "field"},
        {[&] { debug->beginPrintout(state, &group, 2); }, [&] { debug->endPrintout(state, &group, 2); },
         "printout"},
    };
    for (const Case& c : cases) {
        c.begin();
        EXPECT_EQ(c.word, valueOf(BEGIN));
        c.end();
        EXPECT_EQ(c.word, valueOf(END));
    }
    EXPECT_FALSE(engine->contextStack.back()->hasEntry(BEGIN));
}

TEST_F(DebugAttendantTest, OtherHooksLeaveTheVariablesAlone) {
    FormatState* state = engine->formatState;
    StubGroupInstance group("G", nullptr);
    StubInstance plain(4, "S", nullptr);
    debug->beginStaticField(state, &plain);
    debug->endIndexedStaticField(state, &plain);
    debug->beginSubArea(state, &group, 1);
    debug->endMultiBlock(state, &group, 1);
    debug->beginIndexedBlock(state, &group, IteratorAttendant::index_key_t());
    debug->beginTrigger(state, &group);
    debug->endMehrfachangabe(state, &group);
    EXPECT_FALSE(local->hasEntry(BEGIN));
    EXPECT_FALSE(local->hasEntry(END));

    debug->beginBlock(nullptr, &group); // no state: nothing to write into
    EXPECT_EQ("**unbekannt**", debug->getName());
}

} // namespace
