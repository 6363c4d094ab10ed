/*
 * Tests the scope lookup, typed variable access and service registry that a FormatState gives on
 * top of a FormatEngineState. The fixture starts with an empty context stack, and a test pushes
 * the contexts it needs before it works with a scope. The views it gets back are not snapshots: a
 * write through one lands in the context itself and can be read through another view of it.
 */
#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/FormatStateVariablesAsStringFormatMap.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "formatting/FormatEngineState.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/StringFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

typedef BaseIntrusivePtr<FormatStateVariables> Vars;

class FormatStateTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration, so code and engine must stay
    // declared before state. state is a raw pointer into the engine and is valid only while the
    // engine lives.
    FormatStateTest() : code("10"), engine(new FormatEngineState(code)), state(engine->formatState) {}

    // The check is a non-fatal EXPECT, since an ASSERT cannot return from a function with a
    // result. With an empty stack the caller would get a null view, so push a context first.
    Vars scope(FormatState::variable_scope_t s) {
        Vars out;
        EXPECT_TRUE(state->getVariables(out, s));
        return out;
    }

    // The marker keeps a missing name apart from one that holds an empty text. A name held with
    // another type throws instead.
    std::string stringOf(Vars vars, const std::string& name) {
        std::string out;
        return vars->getStringVariable(name, out) ? out : "<none>";
    }

    std::string code;
    BaseIntrusivePtr<FormatEngineState> engine;
    FormatState* state;
};

TEST_F(FormatStateTest, EmptyStackHasNoScopes) {
    Vars out;
    EXPECT_FALSE(state->getVariables(out, FormatState::VARIABLE_SCOPE_GLOBAL));
    EXPECT_FALSE(state->getVariables(out, FormatState::VARIABLE_SCOPE_LOCAL));
    EXPECT_FALSE(state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_LOCAL, out));
    EXPECT_TRUE(out.isNull());
    EXPECT_TRUE(state->getFormatContextOfScope(FormatState::VARIABLE_SCOPE_GLOBAL).isNull());
}

TEST_F(FormatStateTest, WithOnlyTheRootBothScopesAreTheRoot) {
    engine->newAndPushContext("_rootContext_", false);
    scope(FormatState::VARIABLE_SCOPE_GLOBAL)->setStringVariable("x", "1");
    EXPECT_EQ("1", stringOf(scope(FormatState::VARIABLE_SCOPE_LOCAL), "x"));
    Vars parent;
    EXPECT_FALSE(state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_LOCAL, parent));
    EXPECT_FALSE(state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_GLOBAL, parent));
    EXPECT_TRUE(parent.isNull());
}

TEST_F(FormatStateTest, LocalScopeIsTheNewestContextAndItsParentTheOneBelow) {
    BaseIntrusivePtr<FormatContext> root = engine->newAndPushContext("_rootContext_", false);
    // true lets the new context start with a copy of the variables below it. Neither of the names
    // written below exists yet at this point.
    engine->newAndPushContext("FormatGenericFixation", true);

    Vars parent;
    ASSERT_TRUE(state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_LOCAL, parent));
    parent->setStringVariable("viaParent", "p");
    EXPECT_TRUE(root->hasEntry("viaParent"));
    EXPECT_FALSE(state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_GLOBAL, parent));

    // A global write is not seen by the open local context, nor by one opened
    // on top of it (it copies its parent); one opened on the root inherits it.
    scope(FormatState::VARIABLE_SCOPE_GLOBAL)->setStringVariable("neu", "g");
    EXPECT_EQ("g", stringOf(scope(FormatState::VARIABLE_SCOPE_GLOBAL), "neu"));
    EXPECT_EQ("<none>", stringOf(scope(FormatState::VARIABLE_SCOPE_LOCAL), "neu"));
    engine->newAndPushContext("oben", true);
    EXPECT_EQ("<none>", stringOf(scope(FormatState::VARIABLE_SCOPE_LOCAL), "neu"));
    // The first pop drops oben, the second FormatGenericFixation, which leaves the root on top
    // with neu already set, so instanz copies it.
    engine->popContext();
    engine->popContext();
    engine->newAndPushContext("instanz", true);
    EXPECT_EQ("g", stringOf(scope(FormatState::VARIABLE_SCOPE_LOCAL), "neu"));

    // A local write goes with its context.
    scope(FormatState::VARIABLE_SCOPE_LOCAL)->setStringVariable("lokal", "l");
    scope(FormatState::VARIABLE_SCOPE_GLOBAL)->setStringVariable("global", "g");
    engine->popContext();
    EXPECT_EQ("<none>", stringOf(scope(FormatState::VARIABLE_SCOPE_LOCAL), "lokal"));
    EXPECT_EQ("g", stringOf(scope(FormatState::VARIABLE_SCOPE_GLOBAL), "global"));
}

TEST_F(FormatStateTest, OtherScopesAreRefused) {
    engine->newAndPushContext("_rootContext_", false);
    for (unsigned int bad : {0u, 3u}) {
        Vars out;
        try {
            state->getVariables(out, static_cast<FormatState::variable_scope_t>(bad));
            FAIL() << "scope " << bad;
        } catch (const IllegalArgumentException& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("Grund: Unbekannter Variablenscope=" +
                                                                    std::to_string(bad) + " gegeben"));
        }
        EXPECT_THROW(state->getVariablesOfParentScope(static_cast<FormatState::variable_scope_t>(bad), out),
                     IllegalArgumentException);
        EXPECT_TRUE(out.isNull());
    }
}

TEST_F(FormatStateTest, VariablesAreTypedAndReplacedWhateverTheirType) {
    engine->newAndPushContext("_rootContext_", false);
    Vars vars = scope(FormatState::VARIABLE_SCOPE_LOCAL);
    vars->getVariableMap()->setIntVariable("n", 1);

    int number = 0;
    EXPECT_TRUE(vars->getIntVariable("n", number));
    EXPECT_EQ(1, number);
    try {
        std::string text;
        vars->getStringVariable("n", text);
        FAIL() << "an int entry must not read as string";
    } catch (const IllegalArgumentException& e) {
        // The id in the message is that of the type asked for, not of the one stored: 3 for string
        // here, 1 for int below.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Variable named\"n\" is not of type with id=3"));
    }

    vars->setStringVariable("n", "jetzt Text");
    EXPECT_TRUE(vars->hasEntry("n"));
    EXPECT_EQ("jetzt Text", stringOf(vars, "n"));
    try {
        vars->getIntVariable("n", number);
        FAIL() << "a string entry must not read as int";
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Variable named\"n\" is not of type with id=1"));
    }

    // A missing name is no error, unlike a wrong type: the call returns false and leaves the
    // caller's value as it was.
    std::string untouched = "alt";
    EXPECT_FALSE(vars->getStringVariable("fehlt", untouched));
    EXPECT_EQ("alt", untouched);
}

TEST_F(FormatStateTest, ViewKeepsItsContextAlive) {
    engine->newAndPushContext("_rootContext_", false);
    engine->newAndPushContext("weg", true);
    Vars vars = scope(FormatState::VARIABLE_SCOPE_LOCAL);
    vars->setStringVariable("x", "1");
    engine->popContext();
    // The context is off the stack, but the view still reads its values. The local scope is now
    // the root, which never received x.
    EXPECT_EQ("1", stringOf(vars, "x"));
    EXPECT_FALSE(scope(FormatState::VARIABLE_SCOPE_LOCAL)->hasEntry("x"));
}

TEST_F(FormatStateTest, StringFormatAdapterReadsTheViewsContextOnly) {
    engine->newAndPushContext("_rootContext_", false)->variables->setStringVariable("oben", "o");
    // false starts the context without a copy, so oben exists only in the root and the adapter
    // must not fall back to it.
    engine->newAndPushContext("kind", false);
    Vars vars = scope(FormatState::VARIABLE_SCOPE_LOCAL);
    vars->setStringVariable("a", "5");

    BaseIntrusivePtr<StringFormatMap> lookup(new FormatStateVariablesAsStringFormatMap(vars));
    StringFormat format;
    std::string out;
    EXPECT_TRUE(format.substitute("${a}+1", out, lookup));
    EXPECT_EQ("5+1", out);
    EXPECT_FALSE(lookup->hasEntryFor("oben"));

    // A null view is accepted and behaves like an empty set of variables.
    BaseIntrusivePtr<StringFormatMap> empty(new FormatStateVariablesAsStringFormatMap(Vars()));
    EXPECT_FALSE(empty->hasEntryFor("a"));
}

TEST_F(FormatStateTest, EngineStateIsHandedOutOnlyWhileHeld) {
    EXPECT_EQ(engine, state->getFormatEngineState());
    // The temporary pointers are gone by now. A count of 2 would mean that the state keeps its own
    // engine alive in a cycle.
    EXPECT_EQ(1, engine->getReferenceCount());

    std::string c("1");
    // Lives on the stack with no counted pointer to it, so the request must throw rather than hand
    // one out.
    FormatEngineState unheld(c);
    EXPECT_THROW(unheld.formatState->getFormatEngineState(), IllegalStateException);
}

class OtherService : public vemo::print::util::AbstractService {};

TEST_F(FormatStateTest, ServicesAreFoundByNameAndClass) {
    BaseIntrusivePtr<vemo::print::util::AbstractService> first(new DataSetServiceVEmODataImpl());
    BaseIntrusivePtr<vemo::print::util::AbstractService> second(new DataSetServiceVEmODataImpl());
    BaseIntrusivePtr<vemo::print::util::AbstractService> other(new OtherService());
    state->addService("DataSetServiceVEmOData", first);
    state->addService("DataSetServiceVEmOData", second);
    state->addService("anders", other);
    // Registering a second service under the same name released the first, so only the local
    // pointer still counts.
    EXPECT_EQ(1, first->getReferenceCount());

    BaseIntrusivePtr<DataSetServiceVEmODataImpl> found;
    EXPECT_TRUE(state->getService("DataSetServiceVEmOData", found));
    EXPECT_EQ(second.get(), found.get());

    // The name exists but the class does not fit, which resets found to null. An unknown name,
    // tested next, also returns false but leaves found alone, so callers must go by the result.
    EXPECT_FALSE(state->getService("anders", found));
    EXPECT_TRUE(found.isNull());

    found = dynamic_cast<DataSetServiceVEmODataImpl*>(second.get());
    EXPECT_FALSE(state->getService("unbekannt", found));
    EXPECT_EQ(second.get(), found.get());
}

} // namespace
