// Item ids, data items and their property access.
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "util/IllegalStateException.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>
#include <vemo/vemobasis/FeldFormatString.h>

#include <gtest/gtest.h>

#include <sstream>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::data::DataItemIdString;
using vemo::util::VemoTypedMap;

namespace {

// Checks text ids, the items built on them and the ways to read an item's properties. An item
// joins an id with a shared map of typed properties: questions of equality go to the id, while
// property reads, the property iterator and the dump go to the map. The two helpers build ids and
// items directly, so neither a tax case nor a data service is needed.
BaseIntrusivePtr<DataItemId> idOf(const std::string& text) { return new DataItemIdString(text); }

// The map is shared, not handed over, so two items can use the same one. The pointer may also be
// null, which gives an item without properties.
BaseIntrusivePtr<AbstractDataItem> itemOf(const std::string& id, boost::shared_ptr<VemoTypedMap> properties) {
    return new DataItemMapEntryBased(idOf(id), properties);
}

// Two separate id objects with the same text are equal and must then have the same hash code.
TEST(DataItemIdStringTest, EqualityFollowsTheTextAndTheClass) {
    BaseIntrusivePtr<DataItemId> a = idOf("0100001@2");
    BaseIntrusivePtr<DataItemId> b = idOf("0100001@2");
    BaseIntrusivePtr<DataItemId> c = idOf("0100001@3");
    EXPECT_TRUE(a->isEqual(a.get()));
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hashCode(), b->hashCode());
    EXPECT_FALSE(a->isEqual(c.get()));
    EXPECT_FALSE(a->isEqual(nullptr));
    // Same length, different bytes; and a text that is a prefix.
    EXPECT_FALSE(idOf("ab")->isEqual(idOf("ac").get()));
    EXPECT_FALSE(idOf("ab")->isEqual(idOf("abc").get()));

    // An id of another class is never equal, whatever its text.
    BaseIntrusivePtr<DataItemSetIdSteuerfall> setId(new DataItemSetIdSteuerfall(nullptr));
    // Takes over the set id's text so that only the class differs. Both directions are asked
    // because each class has its own isEqual.
    BaseIntrusivePtr<DataItemId> sameText = idOf(setId->toString());
    EXPECT_FALSE(sameText->isEqual(setId.get()));
    EXPECT_FALSE(setId->isEqual(sameText.get()));
}

// Starts from 0 and mixes in one byte at a time. For "a" the shifts of 0 add nothing, leaving 0x61
// + 0x9E3779B9 = 0x9E377A1A.
TEST(DataItemIdStringTest, HashIsTheByteWiseCombineInThirtyTwoBits) {
    EXPECT_EQ(0u, idOf("")->hashCode());
    EXPECT_EQ(0x9E3779B9u + 0x61u, idOf("a")->hashCode());
    // Second step: h ^ (b + 0x9E3779B9 + (h << 6) + (h >> 2)), modulo 2^32.
    const uint32_t h1 = 0x9E3779B9u + 0x61u;
    // The uint32_t type matters: the left shift and the sums must drop everything above 32 bits.
    const uint32_t h2 = h1 ^ (0x62u + 0x9E3779B9u + (h1 << 6) + (h1 >> 2));
    EXPECT_EQ(h2, idOf("ab")->hashCode());
    // A byte of 0x80 or above counts as negative.
    const uint32_t negative = 0xFFFFFFA4u + 0x9E3779B9u; // 0xA4 is -92
    // The octal escape \244 is the single byte 0xA4. Adding -92 gives 0x9E37795D; taken as 164 it
    // would give another hash.
    EXPECT_EQ(negative, idOf("\244")->hashCode());
}

// The return value says whether the property exists, not whether it has a text. The field format
// and the bool both return true with an empty text, and a missing name returns false.
TEST(AbstractDataItemTest, PropertiesReadAsText) {
    boost::shared_ptr<VemoTypedMap> properties(new VemoTypedMap());
    properties->insert<std::string>("s", "Wert");
    properties->insert<int>("i", -3);
    properties->insert<unsigned>("u", 1u);
    properties->insert<bool>("b", true);
    properties->insert<vemo::util::FeldFormatPtr>(
        "f", vemo::util::FeldFormatPtr(new vemo::vemobasis::FeldFormatString(-1, "", 'Y')));
    BaseIntrusivePtr<AbstractDataItem> item = itemOf("x", properties);

    ScopedLogCapture capture(Level::Warn);
    struct Case {
        const char* name;
        bool found;
        const char* text;
    } cases[] = {{"s", true, "Wert"}, {"i", true, "-3"}, {"u", true, "1"},
                 {"f", true, ""},     {"b", true, ""},   {"fehlt", false, "unveraendert"}};
    for (const Case& c : cases) {
        // Set anew for each case, so the last one can show that a missing property leaves the
        // caller's string untouched.
        std::string out = "unveraendert";
        EXPECT_EQ(c.found, item->getPropertyAsString(c.name, out)) << c.name;
        EXPECT_EQ(c.text, out) << c.name;
        EXPECT_EQ(c.found, item->hasProperty(c.name)) << c.name;
    }
    // Only the bool property has no text form worth a warning.
    EXPECT_EQ(1u, capture.sink().count(Level::Warn, "Property kann nicht in String umgewandelt werden: b"));
    // One record in all at this level: the field format also yields an empty text, but without a
    // warning.
    EXPECT_EQ(1u, capture.sink().records().size());
    EXPECT_TRUE(item->getProperties().containsKey("b"));
}

// Properties play no part: a and b differ in their maps and are equal, while a and c share a map
// and are not.
TEST(AbstractDataItemTest, EqualityIsTheIdsEquality) {
    boost::shared_ptr<VemoTypedMap> one(new VemoTypedMap());
    one->insert<std::string>("a", "1");
    boost::shared_ptr<VemoTypedMap> other(new VemoTypedMap());
    BaseIntrusivePtr<AbstractDataItem> a = itemOf("k", one);
    BaseIntrusivePtr<AbstractDataItem> b = itemOf("k", other);
    BaseIntrusivePtr<AbstractDataItem> c = itemOf("l", one);
    EXPECT_TRUE(a->isEqualTo(a.get()));
    EXPECT_TRUE(a->isEqualTo(b.get()));
    EXPECT_FALSE(a->isEqualTo(c.get()));
    EXPECT_FALSE(a->isEqualTo(nullptr));
}

// The names are inserted in reverse, so getting kennung before mzi shows that the order comes from
// the names.
TEST(AbstractDataItemTest, PropertyIteratorWalksInNameOrderAndOutlivesTheItem) {
    boost::shared_ptr<VemoTypedMap> properties(new VemoTypedMap());
    properties->insert<int>("property.feld.mzi", 1);
    properties->insert<std::string>("property.feld.kennung", "0100001");
    BaseIntrusivePtr<AbstractDataItem::PropertyInfoIterator> iterator;
    {
        BaseIntrusivePtr<AbstractDataItem> item = itemOf("0100001", properties);
        // Gives up the test's own hold on the map. Once the block ends and the item is gone, the
        // iterator has to keep the properties alive by itself.
        properties.reset();
        AbstractDataItem::PropertyInfoIterator* raw = nullptr;
        item->getPropertyInfoIterator(&raw);
        iterator = raw;
    }
    ASSERT_TRUE(iterator->hasNext());
    AbstractDataItem::PropertyInfo first = iterator->getNext();
    EXPECT_EQ("property.feld.kennung", first.first);
    EXPECT_TRUE(first.second->isTypeOf<std::string>());
    ASSERT_TRUE(iterator->hasNext());
    EXPECT_EQ("property.feld.mzi", iterator->getNext().first);
    EXPECT_FALSE(iterator->hasNext());
    // Going past the end throws here, unlike the data item set's iterator, which returns null.
    // Callers must ask hasNext first.
    EXPECT_THROW(iterator->getNext(), IllegalStateException);
}

// An empty map and a null map must behave alike. Even without a map, getProperties has to return a
// reference to an empty one.
TEST(AbstractDataItemTest, ItemWithoutPropertiesIsEmptyNotBroken) {
    BaseIntrusivePtr<AbstractDataItem> empty = itemOf("e", boost::shared_ptr<VemoTypedMap>(new VemoTypedMap()));
    BaseIntrusivePtr<AbstractDataItem> none = itemOf("n", boost::shared_ptr<VemoTypedMap>());
    for (const BaseIntrusivePtr<AbstractDataItem>& item : {empty, none}) {
        AbstractDataItem::PropertyInfoIterator* raw = nullptr;
        item->getPropertyInfoIterator(&raw);
        BaseIntrusivePtr<AbstractDataItem::PropertyInfoIterator> iterator(raw);
        EXPECT_FALSE(iterator->hasNext());
        EXPECT_THROW(iterator->getNext(), IllegalStateException);
        EXPECT_FALSE(item->hasProperty("x"));
        EXPECT_TRUE(item->getProperties().empty());
    }
}

// A dump is a header followed by one line per property with name, type in braces and value.
TEST(AbstractDataItemTest, DumpListsEveryProperty) {
    boost::shared_ptr<VemoTypedMap> properties(new VemoTypedMap());
    properties->insert<std::string>("property.feld.kennung", "0100001");
    properties->insert<int>("property.feld.mzi", 1);
    BaseIntrusivePtr<AbstractDataItem> item = itemOf("0100001", properties);
    std::ostringstream out;
    item->dump(out);
    const std::string text = out.str();
    // Only the start of the header is compared, because the instance address after it changes from
    // run to run.
    EXPECT_EQ(0u, text.find("**Dump of class: AbstractDataItem , instance at: ")) << text;
    const size_t kennung = text.find("\tproperty.feld.kennung{string}:\t0100001\n");
    const size_t mzi = text.find("\tproperty.feld.mzi{int}:\t1\n");
    // Both texts must be found before their positions are compared: npos is the largest size_t, so
    // a missing mzi line would pass the order check.
    ASSERT_NE(std::string::npos, kennung) << text;
    ASSERT_NE(std::string::npos, mzi) << text;
    EXPECT_LT(kennung, mzi);
}

} // namespace
