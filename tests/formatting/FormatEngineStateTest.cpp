#include "formatting/FormatContextAsStringFormatMap.h"
#include "formatting/FormatEngineState.h"

#include "formatting/doubles/DataDoubles.h"
#include "util/IllegalArgumentException.h"
#include "util/StringFormat.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

class EngineStateTest : public ::testing::Test {
protected:
    EngineStateTest() : unterfallart("10"), state(new FormatEngineState(unterfallart)) {}

    std::string stringOf(const BaseIntrusivePtr<FormatContext>& context, const std::string& name) {
        std::string value;
        return context->variables->getStringVariable(name, value) ? value : "<none>";
    }

    std::string unterfallart;
    BaseIntrusivePtr<FormatEngineState> state;
};

TEST_F(EngineStateTest, NewStateIsEmpty) {
    EXPECT_EQ(1, state->status);
    EXPECT_EQ("10", state->unterfallart);
    EXPECT_TRUE(state->contextStack.empty());
    EXPECT_EQ(0u, state->contextCounter);
    EXPECT_EQ(nullptr, state->pageDescriptionRoot);
    EXPECT_NE(nullptr, state->formatState);
}

TEST_F(EngineStateTest, ContextIdsCountUpAndAreNeverReused) {
    BaseIntrusivePtr<FormatContext> root = state->newAndPushContext("_rootContext_", false);
    EXPECT_EQ(1u, root->id);
    EXPECT_EQ(nullptr, root->getParentContext());

    BaseIntrusivePtr<FormatContext> second = state->newAndPushContext("zwei", true);
    EXPECT_EQ(2u, second->id);
    EXPECT_EQ(root.get(), second->getParentContext());
    EXPECT_EQ(second, state->contextStack.front());

    state->popContext();
    EXPECT_EQ(root, state->contextStack.front());
    BaseIntrusivePtr<FormatContext> third = state->newAndPushContext("drei", true);
    EXPECT_EQ(3u, third->id);
    EXPECT_EQ(root.get(), third->getParentContext());

    state->popContext();
    state->popContext();
    EXPECT_TRUE(state->contextStack.empty());
    state->popContext(); // empty stack: nothing happens
    EXPECT_TRUE(state->contextStack.empty());
}

TEST_F(EngineStateTest, InheritanceIsACopyTakenAtOpening) {
    BaseIntrusivePtr<FormatContext> root = state->newAndPushContext("_rootContext_", false);
    root->variables->setStringVariable("a", "root-a");
    BaseIntrusivePtr<FormatContext> child = state->newAndPushContext("kind", true);
    EXPECT_EQ("root-a", stringOf(child, "a"));

    root->variables->setStringVariable("a", "later");
    root->variables->setStringVariable("b", "new");
    child->variables->setStringVariable("c", "child-c");
    EXPECT_EQ("root-a", stringOf(child, "a"));
    EXPECT_EQ("<none>", stringOf(child, "b"));
    EXPECT_EQ("<none>", stringOf(root, "c"));

    state->popContext();
    EXPECT_FALSE(root->hasEntry("c"));

    BaseIntrusivePtr<FormatContext> plain = state->newAndPushContext("ohne", false);
    EXPECT_FALSE(plain->hasEntry("a"));
    EXPECT_EQ(root.get(), plain->getParentContext());
}

TEST_F(EngineStateTest, CopyReplacesEntriesWhateverTheirType) {
    BaseIntrusivePtr<FormatContext> source(new FormatContext("q", 7, nullptr));
    BaseIntrusivePtr<FormatContext> target(new FormatContext("z", 8, nullptr));
    source->variables->setIntVariable("n", 5);
    target->variables->setStringVariable("n", "text");
    target->variables->setStringVariable("keep", "k");
    target->addModifyEntries(source.get());

    FormatContext::entry_info_t info;
    ASSERT_TRUE(target->getEntryInfo("n", info));
    EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_INT, info.second);
    EXPECT_TRUE(target->hasEntry("keep"));
    EXPECT_FALSE(source->hasEntry("keep"));

    target->addModifyEntries(static_cast<FormatContext*>(nullptr));
    target->addModifyEntries(static_cast<SimplyTypedMap*>(nullptr));
    EXPECT_TRUE(target->hasEntry("n"));
}

TEST_F(EngineStateTest, CopyingIntoItselfIsRefused) {
    ScopedLogCapture capture(Level::Error);
    BaseIntrusivePtr<FormatContext> context(new FormatContext("c", 1, nullptr));
    context->variables->setStringVariable("x", "1");

    context->addModifyEntries(context.get());
    EXPECT_TRUE(capture.sink().contains(
        Level::Error,
        "Rekursiver Aufruf: der Kontext kann nicht \"in sich selbst kopiert werden\" Aufruf wird ignoriert!"));
    context->addModifyEntries(context->variables.get());
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "Aufruf dieser Methode eigener, interner Variablen-Map ist ungueltig!"));
    EXPECT_EQ(1u, context->variables->getSize());
}

TEST_F(EngineStateTest, EntryInfoIteratorRunsInNameOrder) {
    BaseIntrusivePtr<FormatContext> context(new FormatContext("c", 1, nullptr));
    context->variables->setStringVariable("b", "x");
    context->variables->setUnsignedVariable("a", 3u);
    BasicIterator<FormatContext::entry_info_t>* raw = nullptr;
    context->getEntryInfoIterator(&raw);
    BaseIntrusivePtr<BasicIterator<FormatContext::entry_info_t> > it(raw);
    ASSERT_TRUE(it && it->hasNext());
    EXPECT_EQ(FormatContext::entry_info_t("a", SimplyTypedMap::ENTRY_TYPE_UNSIGNED), it->getNext());
    EXPECT_EQ(FormatContext::entry_info_t("b", SimplyTypedMap::ENTRY_TYPE_STRING), it->getNext());
    EXPECT_FALSE(it->hasNext());
}

TEST_F(EngineStateTest, DumpNamesContextAndEntries) {
    BaseIntrusivePtr<FormatContext> context(new FormatContext("meinKontext", 42, nullptr));
    context->variables->setStringVariable("k", "v");
    std::ostringstream out;
    context->dump(out);
    const std::string text = out.str();
    EXPECT_EQ(0u, text.find("**Dump of class: FormatContext , instance at: "));
    EXPECT_NE(std::string::npos, text.find("Context name: >>meinKontextContext-ID: 42, dump of entries:>>"));
    EXPECT_NE(std::string::npos, text.find("Name: k, Type: 3Value: >>v<<"));
    EXPECT_EQ("<<\n", text.substr(text.size() - 3));
}

TEST_F(EngineStateTest, DataItemSetIsKeptAndReplaced) {
    BaseIntrusivePtr<AbstractDataItemSet> out;
    EXPECT_FALSE(state->getDataItemSet(out));

    BaseIntrusivePtr<AbstractDataItemSet> first(new doubles::VectorDataItemSet({}));
    state->setDataItemSet(first);
    EXPECT_TRUE(state->getDataItemSet(out));
    EXPECT_EQ(first, out);
    out.reset();
    EXPECT_EQ(2, first->getReferenceCount());

    BaseIntrusivePtr<AbstractDataItemSet> none;
    state->setDataItemSet(none);
    EXPECT_EQ(1, first->getReferenceCount());
    out = first;
    EXPECT_FALSE(state->getDataItemSet(out));
    EXPECT_TRUE(out.isNull());
}

TEST_F(EngineStateTest, AttachmentsAreFoundOnlyAsTheirClass) {
    BaseIntrusivePtr<FormatContext> context(new FormatContext("c", 1, nullptr));
    state->setAttachment("key", BaseIntrusivePtr<BaseObject>(context));

    BaseIntrusivePtr<FormatContext> asContext;
    EXPECT_TRUE(state->getAttachment("key", asContext));
    EXPECT_EQ(context, asContext);
    BaseIntrusivePtr<AbstractDataItemSet> asSet(new doubles::VectorDataItemSet({}));
    EXPECT_FALSE(state->getAttachment("key", asSet));
    EXPECT_TRUE(asSet.isNull());
    EXPECT_FALSE(state->getAttachment("other", asContext));

    state->setAttachment("key", BaseIntrusivePtr<BaseObject>());
    EXPECT_EQ(1, context->getReferenceCount());
}

TEST(FormatContextAsStringFormatMapTest, SubstitutesOnlyStringEntriesOfThatContext) {
    std::string code("1");
    BaseIntrusivePtr<FormatEngineState> state(new FormatEngineState(code));
    BaseIntrusivePtr<FormatContext> root = state->newAndPushContext("_rootContext_", false);
    root->variables->setStringVariable("nurOben", "oben");
    BaseIntrusivePtr<FormatContext> child = state->newAndPushContext("kind", false);
    child->variables->setStringVariable("a", "1");
    child->variables->setIntVariable("n", 3);

    BaseIntrusivePtr<StringFormatMap> lookup(new FormatContextAsStringFormatMap(child));
    StringFormat format;
    std::string out;
    EXPECT_TRUE(format.substitute("x${a}y", out, lookup));
    EXPECT_EQ("x1y", out);
    EXPECT_FALSE(format.substitute("${nurOben}", out, lookup));
    EXPECT_EQ("${nurOben}", out);

    EXPECT_TRUE(child->hasEntry("n"));
    try {
        lookup->hasEntryFor("n");
        FAIL() << "an int entry must not pass as string";
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Variable named\"n\" is not of type with id=3"));
    }
    std::string value = "alt";
    EXPECT_FALSE(lookup->getStringEntryFor("fehlt", value));
    EXPECT_EQ("alt", value);
}

} // namespace
