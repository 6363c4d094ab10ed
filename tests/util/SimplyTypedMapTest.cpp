/*
 * Checks the typed name-to-value map, its entries and its iterator. A value set through
 * SimplyTypedMap becomes an entry with a type id, and the getters compare that id with the type
 * they were asked for. Entries are reference counted and can be shared between maps, so several
 * tests pin down that a write to one map is not seen through another: setting a value replaces the
 * entry object instead of altering it. An iterator holds a reference to its map and walks the
 * entries in name order.
 */
#include "util/BaseIntrusivePtr.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/SimplyTypedMap.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The dump contains the address of the object, so the expected text has to be built from the very
// instance that is dumped.
std::string header(const char* className, const void* address) {
    std::ostringstream out;
    out << "**Dump of class: " << className << " , instance at: " << address << "**";
    return out.str();
}

// Returns the part of the exception message behind "Grund: ", whose seven characters are skipped.
// Only PrintException is caught, so an exception of another kind fails the test; the text at the
// end makes a missing exception show up as a readable mismatch.
template <class F>
std::string reasonOf(F f) {
    try {
        f();
    } catch (const PrintException& e) {
        const std::string message = e.getMessage();
        return message.substr(message.find("Grund: ") + 7);
    }
    return "<no exception>";
}

TEST(SimplyTypedMapTest, StoresAndReadsEachType) {
    SimplyTypedMap map;
    map.setStringVariable("s", "wert");
    map.setIntVariable("i", -42);
    // Larger than the greatest 32-bit int, 2147483647, so a detour through int would show.
    map.setUnsignedVariable("u", 4000000000u);
    std::string s;
    int i = 0;
    unsigned u = 0;
    EXPECT_TRUE(map.getStringVariable("s", s));
    EXPECT_TRUE(map.getIntVariable("i", i));
    EXPECT_TRUE(map.getUnsignedVariable("u", u));
    EXPECT_EQ("wert", s);
    EXPECT_EQ(-42, i);
    EXPECT_EQ(4000000000u, u);
    EXPECT_EQ(3u, map.getSize());
}

// A miss returns false and does not touch the output, so a caller can preset a default.
TEST(SimplyTypedMapTest, MissingNameLeavesOutputUnchanged) {
    SimplyTypedMap map;
    std::string s = "vorher";
    int i = 7;
    EXPECT_FALSE(map.getStringVariable("fehlt", s));
    EXPECT_FALSE(map.getIntVariable("fehlt", i));
    EXPECT_EQ("vorher", s);
    EXPECT_EQ(7, i);
    EXPECT_EQ(nullptr, map.getVariable("fehlt", AbstractMapEntry::TYPE_STRING));
}

TEST(SimplyTypedMapTest, SettingReplacesWhateverTypeAndWrongTypeThrows) {
    SimplyTypedMap map;
    map.setIntVariable("x", 1);
    // The name alone is the key: the string takes the place of the int, and the size stays 1.
    map.setStringVariable("x", "text");
    EXPECT_EQ(1u, map.getSize());
    int i = 0;
    EXPECT_THROW(map.getIntVariable("x", i), IllegalArgumentException);
    // The id in the text is the requested type (1 INT, 2 UNSIGNED, 3 STRING), not the stored one.
    EXPECT_EQ("Variable named\"x\" is not of type with id=1", reasonOf([&] { map.getIntVariable("x", i); }));
    unsigned u = 0;
    EXPECT_EQ("Variable named\"x\" is not of type with id=2", reasonOf([&] { map.getUnsignedVariable("x", u); }));
    map.setUnsignedVariable("x", 5u);
    std::string s;
    EXPECT_EQ("Variable named\"x\" is not of type with id=3", reasonOf([&] { map.getStringVariable("x", s); }));
}

// The entry itself refuses a wrong type with IllegalStateException and reports its stored type,
// while the map refuses with IllegalArgumentException and reports the requested one.
TEST(PrimitiveMapEntryTest, GetValueOfOtherTypeThrowsIllegalState) {
    PrimitiveMapEntry text("t", std::string("v"));
    PrimitiveMapEntry number("n", 3);
    PrimitiveMapEntry count("c", 3u);
    int i = 0;
    unsigned u = 0;
    std::string s;
    EXPECT_THROW(text.getValue(i), IllegalStateException);
    EXPECT_EQ("Entry \"t\" is not of type INT. Type is: 3", reasonOf([&] { text.getValue(i); }));
    EXPECT_EQ("Entry \"n\" is not of type STRING. Type is: 1", reasonOf([&] { number.getValue(s); }));
    EXPECT_EQ("Entry \"c\" is not of type INT. Type is: 2", reasonOf([&] { count.getValue(i); }));
    EXPECT_EQ("Entry \"t\" is not of type UNSIGNED. Type is: 3", reasonOf([&] { text.getValue(u); }));
}

TEST(PrimitiveMapEntryTest, DumpTexts) {
    PrimitiveMapEntry text("a", std::string("b"));
    std::ostringstream out;
    out << text;
    // No blank or line break separates the type id from "Value:"; the text is compared exactly.
    EXPECT_EQ(header("PrimitiveMapEntry", &text) + "Name: a, Type: 3Value: >>b<<\n", out.str());

    PrimitiveMapEntry negative("n", -5);
    std::ostringstream outInt;
    negative.dump(outInt);
    EXPECT_EQ(header("PrimitiveMapEntry", &negative) + "Name: n, Type: 1Value: >>-5<<\n", outInt.str());
}

TEST(EntryMapTest, DumpListsEntriesInNameOrder) {
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setStringVariable("b", "2");
    map->setIntVariable("a", 1);
    BaseIntrusivePtr<AbstractMapEntry> a;
    BaseIntrusivePtr<AbstractMapEntry> b;
    // The entries are fetched only for their addresses, which appear in the nested dumps.
    ASSERT_TRUE(map->getEntry("a", a));
    ASSERT_TRUE(map->getEntry("b", b));
    std::ostringstream out;
    out << *map;
    // The map writes its own header and then the dump of its EntryMap part, which shows the same
    // address. "b" was set first, but "a" is listed first.
    const std::string expected = header("SimplyTypedMap", map.get()) + "dump of entries:>>" +
                                 header("EntryMap", map.get()) + "entries--->\n" + "\tkey:<<a>>Value:<<" +
                                 header("PrimitiveMapEntry", a.get()) + "Name: a, Type: 1Value: >>1<<\n>>\n" +
                                 "\tkey:<<b>>Value:<<" + header("PrimitiveMapEntry", b.get()) +
                                 "Name: b, Type: 3Value: >>2<<\n>>\n" + "<---entries\n<<\n";
    EXPECT_EQ(expected, out.str());
}

TEST(EntryMapTest, MergedMapsShareEntriesUntilReplaced) {
    SimplyTypedMap source;
    source.setStringVariable("k", "v");
    SimplyTypedMap target;
    target.addModifyEntries(&source);
    BaseIntrusivePtr<AbstractMapEntry> fromSource;
    BaseIntrusivePtr<AbstractMapEntry> fromTarget;
    ASSERT_TRUE(source.getEntry("k", fromSource));
    ASSERT_TRUE(target.getEntry("k", fromTarget));
    EXPECT_EQ(fromSource.get(), fromTarget.get());

    // Puts a new entry into target. Writing into the shared entry would change the value in source
    // as well.
    target.setStringVariable("k", "neu");
    std::string value;
    source.getStringVariable("k", value);
    EXPECT_EQ("v", value);
    target.getStringVariable("k", value);
    EXPECT_EQ("neu", value);
}

// An empty map that takes all entries of another shares its table until one
// of the two writes; a walk in progress keeps the entries it started with.
TEST(EntryMapTest, SharedTableIsCopiedOnEitherWrite) {
    BaseIntrusivePtr<SimplyTypedMap> source(new SimplyTypedMap());
    source->setStringVariable("a", "1");
    source->setIntVariable("b", 2);
    BaseIntrusivePtr<SimplyTypedMap> first(new SimplyTypedMap());
    BaseIntrusivePtr<SimplyTypedMap> second(new SimplyTypedMap());
    first->addModifyEntries(source.get());
    second->addModifyEntries(source.get());
    SimplyTypedMap copy(*source);

    BasicIterator<SimplyTypedMap::entry_info_t>* raw = nullptr;
    source->getEntryInfoIterator(&raw);
    BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t> > walk(raw);
    ASSERT_TRUE(walk->hasNext());
    // The walk pauses on "a" while source is written to below, so it has to go on over the old
    // table.
    EXPECT_EQ("a", walk->getNext().first);

    // Source needs a table of its own from here on, since first, second, copy and the walk still
    // read the old one with a and b.
    source->setStringVariable("a", "neu");
    source->setStringVariable("c", "3");
    first->setStringVariable("d", "4");
    std::string value;
    for (SimplyTypedMap* map : {first.get(), second.get(), &copy}) {
        ASSERT_TRUE(map->getStringVariable("a", value));
        EXPECT_EQ("1", value);
        EXPECT_FALSE(map->hasEntry("c"));
    }
    EXPECT_TRUE(first->hasEntry("d"));
    EXPECT_FALSE(second->hasEntry("d"));
    EXPECT_FALSE(source->hasEntry("d"));
    ASSERT_TRUE(source->getStringVariable("a", value));
    EXPECT_EQ("neu", value);
    // Source holds a, b and c; second still holds a and b.
    EXPECT_EQ(3u, source->getSize());
    EXPECT_EQ(2u, second->getSize());

    ASSERT_TRUE(walk->hasNext());
    // Had the walk moved to the new table, "c" would follow "b" and hasNext would still be true.
    EXPECT_EQ("b", walk->getNext().first);
    EXPECT_FALSE(walk->hasNext());
}

TEST(EntryMapTest, MergingIntoItselfIsRefused) {
    ScopedLogCapture capture(Level::Error);
    SimplyTypedMap map;
    map.setIntVariable("a", 1);
    map.addModifyEntries(&map);
    map.addModifyEntries(static_cast<EntryMap*>(&map));
    // The two calls with a pointer to the map itself are logged, which makes the count 2. Its own
    // table and a null pointer are passed over without that message.
    EntryMap::entry_map_ptr_t own = map.getEntryMap();
    map.addModifyEntries(own);
    map.addModifyEntries(static_cast<SimplyTypedMap*>(nullptr));
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Aufruf dieser Methode via \"this\" ist ungueltig!"));
    EXPECT_EQ(1u, map.getSize());
}

TEST(EntryMapTest, CopyHoldsSameEntriesWithOwnCount) {
    BaseIntrusivePtr<SimplyTypedMap> original(new SimplyTypedMap());
    original->setStringVariable("x", "1");
    SimplyTypedMap copy(*original);
    // The count belongs to the object and is not copied along: no pointer holds the copy, one
    // holds the original.
    EXPECT_EQ(0, copy.getReferenceCount());
    EXPECT_EQ(1, original->getReferenceCount());
    BaseIntrusivePtr<AbstractMapEntry> a;
    BaseIntrusivePtr<AbstractMapEntry> b;
    ASSERT_TRUE(original->getEntry("x", a));
    ASSERT_TRUE(copy.getEntry("x", b));
    EXPECT_EQ(a.get(), b.get());
    copy.setStringVariable("y", "2");
    EXPECT_FALSE(original->hasEntry("y"));
}

TEST(SimplyTypedMapTest, EntryInfoAndBasicTypeIds) {
    SimplyTypedMap map;
    map.setUnsignedVariable("u", 1u);
    SimplyTypedMap::entry_info_t info("vorher", SimplyTypedMap::ENTRY_TYPE_UNKNOWN);
    EXPECT_FALSE(map.getEntryInfo("fehlt", info));
    EXPECT_EQ("vorher", info.first);
    EXPECT_TRUE(map.getEntryInfo("u", info));
    EXPECT_EQ("u", info.first);
    EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_UNSIGNED, info.second);

    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_INT, SimplyTypedMap::entryType2BasicTypeId(SimplyTypedMap::ENTRY_TYPE_INT));
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_UNSIGNED,
              SimplyTypedMap::entryType2BasicTypeId(SimplyTypedMap::ENTRY_TYPE_UNSIGNED));
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_STRING, SimplyTypedMap::entryType2BasicTypeId(SimplyTypedMap::ENTRY_TYPE_STRING));
    ScopedLogCapture capture(Level::Error);
    // UNKNOWN has the id 0, as the message shows. It has no matching basic type, so the call logs
    // an error and returns INVALID.
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_INVALID,
              SimplyTypedMap::entryType2BasicTypeId(SimplyTypedMap::ENTRY_TYPE_UNKNOWN));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "nicht unterstuetzter Typ 0 als entry_info gegeben."));
}

TEST(SimplyTypedMapTest, IteratorWalksNamesInOrder) {
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setStringVariable("b", "x");
    map->setIntVariable("a", 1);
    map->setUnsignedVariable("c", 2u);
    BasicIterator<SimplyTypedMap::entry_info_t>* raw = nullptr;
    map->getEntryInfoIterator(&raw);
    BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t> > it(raw);
    EXPECT_EQ(2, map->getReferenceCount()); // the iterator keeps its owner alive
    std::vector<SimplyTypedMap::entry_info_t> seen;
    while (it->hasNext()) {
        seen.push_back(it->getNext());
    }
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ("a", seen[0].first);
    EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_INT, seen[0].second);
    EXPECT_EQ("b", seen[1].first);
    EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_STRING, seen[1].second);
    EXPECT_EQ("c", seen[2].first);
    EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_UNSIGNED, seen[2].second);

    // The owner outlives its last other holder while the iterator exists.
    SimplyTypedMap* owner = map.get();
    // Drops the count from 2 to 1. From here the raw pointer is valid only as long as the iterator
    // exists.
    map.reset();
    EXPECT_EQ(1, owner->getReferenceCount());
}

TEST(SimplyTypedMapTest, IteratorOverEmptyMapAndOverUncountedOwner) {
    SimplyTypedMap local; // not held by any pointer: the iterator must not delete it
    BasicIterator<SimplyTypedMap::entry_info_t>* raw = nullptr;
    local.getEntryInfoIterator(&raw);
    {
        // The block releases the iterator before the count is read below, which must then be back
        // at 0.
        BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t> > it(raw);
        EXPECT_FALSE(it->hasNext());
        // Past the end getNext does not throw but returns an empty name with the type UNKNOWN.
        SimplyTypedMap::entry_info_t next = it->getNext();
        EXPECT_EQ("", next.first);
        EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_UNKNOWN, next.second);
    }
    EXPECT_EQ(0, local.getReferenceCount());
    local.setIntVariable("still", 1);
    EXPECT_TRUE(local.hasEntry("still"));
}

} // namespace
