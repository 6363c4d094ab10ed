#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"

#include "PrintAPI.h"
#include "formatting/doubles/DataDoubles.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace doubles;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef std::vector<std::string> Calls;

class IteratorTest : public ::testing::Test {
protected:
    IteratorTest() : code("1"), state(new FormatEngineState(code)), iterator(new FormatDataItemSetVEmODataIterator()) {}
    ~IteratorTest() override { PrintAPI::isErsteSeiteDruck = false; }

    void ignore(const std::string& ids) {
        BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
        parameters->setStringVariable(FormatDataItemSetVEmODataIterator::CONFIG_IGNORE_IDS, ids);
        iterator->setParameters(parameters);
    }

    Calls iterate(const VectorDataItemSet::items_t& items) {
        set = new VectorDataItemSet(items);
        BaseIntrusivePtr<AbstractDataItemSet> asSet(set);
        tree.calls.clear();
        iterator->iterate(state.get(), asSet, &tree);
        return tree.calls;
    }

    std::string code;
    BaseIntrusivePtr<FormatEngineState> state;
    BaseIntrusivePtr<FormatDataItemSetVEmODataIterator> iterator;
    BaseIntrusivePtr<VectorDataItemSet> set;
    RecordingTreeFactory tree;
};

TEST_F(IteratorTest, AssignsEveryItemInOrderBetweenPrepareAndFinalize) {
    EXPECT_EQ(Calls({"prepare", "assign b", "assign a", "finalize"}), iterate({item("b"), item("a")}));
    EXPECT_EQ(Calls({"prepare", "finalize"}), iterate({}));
    EXPECT_EQ(0, set->liveIterators);
    EXPECT_EQ("ignoriereFeldkennungen", FormatDataItemSetVEmODataIterator::CONFIG_IGNORE_IDS);
}

TEST_F(IteratorTest, IgnoredIdsAreSplitAtCommasOnly) {
    ScopedLogCapture capture(Level::Debug);
    ignore("a, b,,zz");
    EXPECT_EQ(Calls({"prepare", "assign b", "assign c", "finalize"}), iterate({item("a"), item("b"), item(" b"),
                                                                                 item("c")}));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Zu ignorierende Feldkennungen: a, b,,zz"));
    EXPECT_EQ(1u, capture.sink().count(Level::Debug, "Datenfeld mit ID=a wird ignoriert"));
    EXPECT_EQ(1u, capture.sink().count(Level::Debug, "Datenfeld mit ID= b wird ignoriert"));
    EXPECT_EQ(0u, capture.sink().count(Level::Debug, "Datenfeld mit ID=zz"));

    // Ids read once stay ignored by the same object.
    ignore("");
    EXPECT_EQ(Calls({"prepare", "assign b", "assign c", "finalize"}), iterate({item("a"), item("b"), item("c")}));

    iterator = new FormatDataItemSetVEmODataIterator();
    ignore("");
    EXPECT_EQ(Calls({"prepare", "assign a", "assign b", "finalize"}), iterate({item("a"), item("b")}));
}

TEST_F(IteratorTest, NonStringParameterPassesThrough) {
    BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
    parameters->setIntVariable(FormatDataItemSetVEmODataIterator::CONFIG_IGNORE_IDS, 1);
    iterator->setParameters(parameters);
    EXPECT_THROW(iterate({item("a")}), IllegalArgumentException);
    EXPECT_TRUE(tree.calls.empty());
}

TEST_F(IteratorTest, FirstPagePrintoutLeavesOutOtherFieldsSilently) {
    ScopedLogCapture capture(Level::Debug);
    ignore("nichtErsteSeite");
    const VectorDataItemSet::items_t items = {itemWithFirstPage("ja", true), itemWithFirstPage("nein", false),
                                              item("ohne"), itemWithFirstPage("nichtErsteSeite", false)};
    PrintAPI::isErsteSeiteDruck = true;
    EXPECT_EQ(Calls({"prepare", "assign ja", "assign ohne", "finalize"}), iterate(items));
    EXPECT_FALSE(capture.sink().contains(Level::Debug, "Datenfeld mit ID=nichtErsteSeite wird ignoriert"));
    EXPECT_FALSE(capture.sink().contains(Level::Debug, "nein"));

    PrintAPI::isErsteSeiteDruck = false;
    EXPECT_EQ(Calls({"prepare", "assign ja", "assign nein", "assign ohne", "finalize"}), iterate(items));
}

TEST_F(IteratorTest, NullItemIsLoggedAndSkipped) {
    ScopedLogCapture capture(Level::Error);
    for (bool firstPage : {false, true}) {
        PrintAPI::isErsteSeiteDruck = firstPage;
        EXPECT_EQ(Calls({"prepare", "assign a", "assign b", "finalize"}),
                  iterate({item("a"), BaseIntrusivePtr<AbstractDataItem>(), item("b")}));
    }
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Datenfeld konnte nicht geladen werden - wird ignoriert"));
}

TEST_F(IteratorTest, MissingIteratorOrTreeEndsTheCallQuietly) {
    ScopedLogCapture capture(Level::Error);
    BaseIntrusivePtr<AbstractDataItemSet> noData(new VectorDataItemSet({item("a")}, false));
    iterator->iterate(state.get(), noData, &tree);
    EXPECT_TRUE(tree.calls.empty());
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "Keine Daten fuer DataItemSet mit id=SET-7 vorhanden - wird ignoriert"));

    BaseIntrusivePtr<AbstractDataItemSet> withData(new VectorDataItemSet({item("a")}));
    iterator->iterate(state.get(), withData, nullptr);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Template-Baum nicht vorhanden - Abbruch der Iteration"));

    BaseIntrusivePtr<AbstractDataItemSet> none;
    iterator->iterate(state.get(), none, &tree);
    EXPECT_TRUE(tree.calls.empty());
}

TEST_F(IteratorTest, ItemIteratorIsReleasedWhenTheTreeThrows) {
    tree.throwAt = "b";
    EXPECT_THROW(iterate({item("a"), item("b"), item("c")}), IllegalStateException);
    EXPECT_EQ(Calls({"prepare", "assign a"}), tree.calls);
    EXPECT_EQ(0, set->liveIterators);
}

TEST_F(IteratorTest, UnheldEngineStateIsRefusedBeforeTheTreeSeesIt) {
    FormatEngineState unheld(code);
    BaseIntrusivePtr<AbstractDataItemSet> withData(new VectorDataItemSet({item("a")}));
    EXPECT_THROW(iterator->iterate(&unheld, withData, &tree), IllegalStateException);
    EXPECT_TRUE(tree.calls.empty());
}

TEST(AllocatorFormatDataItemSetVEmODataIteratorTest, MakesAnUnconfiguredIterator) {
    AllocatorFormatDataItemSetVEmODataIterator allocator;
    BaseIntrusivePtr<BaseObject> made(allocator.allocate());
    FormatDataItemSetVEmODataIterator* it = dynamic_cast<FormatDataItemSetVEmODataIterator*>(made.get());
    ASSERT_NE(nullptr, it);
    EXPECT_EQ("**unbekannt**", it->getName());
    EXPECT_TRUE(it->getIgnoredIds().empty());
}

} // namespace
