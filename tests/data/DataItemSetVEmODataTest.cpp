// The data item set over a host tax case: walk, lookups, ids and features,
// first-page rules, set ids and the factory's refusals.
#include "data/vemodata/DataItemSetVEmOData.h"
#include "PrintAPI.h"
#include "data/DataItemIdString.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/exception/VemoException.h>
#include <vemo/logger/Logger.h>
#include <vemo/vemobasis/FeldFormatDatum.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vemo::data;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::data::DataItemIdString;
using vemo::util::VemoTypedMap;

namespace {

// Builds a tax case in memory, reads it through the data item set and compares items, ids and log
// texts with what the case holds. A test gets its set from the factory or constructs it directly,
// then reads it either by a walk, which turns the host iterator's entries into items, or by a
// lookup, which turns an id's text into a field key. The set id carries the address of the case,
// so the case has to outlive the set. The first-page switch and the data service registry are
// global state that the fixture resets around each test.
typedef DataItemSetVEmOData P; // property names

// The same pair is used for the case ids and for registering the metadata. Both must match, since
// the data service is found by Unterfallart and year.
const Unterfallart UFA(3, "ESt");
const Veranlagungszeitraum VZ(2017);

// A set id of a class other than the tax case one, used to show that the factory looks at the kind
// of id and not only at whether there is one.
class OtherSetId : public DataItemSetId {
public:
    bool isEqual(const AbstractDataId* other) const override { return other == this; }
    uint32_t hashCode() const override { return 0; }
    const std::string& toString() const override { return text_; }

private:
    std::string text_ = "andere";
};

// Holds one case with six values under five field ids. Tests address the walked items by index,
// and the indexes follow the order of the setFeldWert calls, so a new value belongs at the end and
// changes each expected count of six.
class SteuerfallFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clearUfaVzDatenServiceRegistry();
        PrintAPI::isErsteSeiteDruck = false;
        steuerfall.setSteuerFallId(SteuerFallId("1234567890", "a", "b", UFA, VZ));
        // The key is made of field id, form copy, Mzi and sub-area, in that order. This one, 1, 1
        // and 0, is the key that a lookup by field id alone reaches.
        steuerfall.setFeldWert(FeldSchluessel("0100001", 1, 1, 0), "Max");
        // This field id gets no metadata below, so it stands for a value that the data service
        // does not know.
        steuerfall.setFeldWert(FeldSchluessel("0100002", 0, 0, FeldSchluessel::KEIN_UNTERSACHBEREICH), "Null");
        // The next two keys share a field id and differ only in form copy and Mzi. Neither is 1,
        // 1, 0, so a lookup by field id alone misses both.
        steuerfall.setFeldWert(FeldSchluessel("0100003", 2, 1, 0), "zweite Kopie");
        steuerfall.setFeldWert(FeldSchluessel("0100003", 1, 2, 0), "zweite Angabe");
        steuerfall.setFeldWert(FeldSchluessel("0100004", 1, 1, 5), "ignoriert");
        steuerfall.setFeldWert(FeldSchluessel("0100005", 1, 1, 0), "nicht erste Seite");
        // The mark goes on the full key, sub-area 5 included, exactly as the value was stored.
        steuerfall.setKennzahlIgnoriert(FeldSchluessel("0100004", 1, 1, 5), true);

        // Must exist before the registrations below, three of which share it.
        format.reset(new vemo::vemobasis::FeldFormatDatum("TT.MM.JJJJ", 'D'));
        // The arguments after the field id are Kennzahl, Sachbereich, Sonderdruck, field format
        // and the first-page flag. Only 0100001 and 0100004 are first-page fields.
        registerKennzahlMetaInformation(UFA, VZ, "0100001", KennzahlMetaInformation("10", "SB1", "S1", format, true));
        // The null format is deliberate input: items of this field must come out without the field
        // format property.
        registerKennzahlMetaInformation(
            UFA, VZ, "0100003", KennzahlMetaInformation("30", "SB3", "", vemo::vemobasis::FeldFormatPtr(), false));
        registerKennzahlMetaInformation(UFA, VZ, "0100004", KennzahlMetaInformation("40", "SB4", "S4", format, true));
        registerKennzahlMetaInformation(UFA, VZ, "0100005", KennzahlMetaInformation("50", "SB5", "", format, false));
    }
    // Without this, the registered metadata and the print switch would carry over into whichever
    // test runs next in the process.
    void TearDown() override {
        clearUfaVzDatenServiceRegistry();
        PrintAPI::isErsteSeiteDruck = false;
    }

    // Takes the same route as a caller of the factory: fetch its id factory, let that make a set
    // id from the case, then ask for the set. The checks are EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    BaseIntrusivePtr<AbstractDataItemSet> makeSet(DataItemSetFactoryVEmOData& factory) {
        BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory;
        factory.getIdFactory(idFactory);
        DataItemIdFactorySteuerfall* steuerfallIds = dynamic_cast<DataItemIdFactorySteuerfall*>(idFactory.get());
        EXPECT_NE(nullptr, steuerfallIds);
        BaseIntrusivePtr<DataItemSetId> setId;
        EXPECT_TRUE(steuerfallIds->createDataItemSetId(&steuerfall, setId));
        BaseIntrusivePtr<AbstractDataItemSet> set;
        EXPECT_TRUE(factory.getDataItemSet(setId, set));
        return set;
    }

    // The flag tells a factory whose features were never set from one that was given a feature
    // text, even an empty one. The factory is destroyed on return, so the set has to work without
    // it.
    BaseIntrusivePtr<AbstractDataItemSet> makeSet(const std::string& features = std::string(), bool configure = false) {
        DataItemSetFactoryVEmOData factory;
        if (configure) {
            factory.setDataItemIdFeatures(features);
        }
        return makeSet(factory);
    }

    // Collects whatever getNext returns, null entries included, so that an index in the result
    // matches the position of the value in the case.
    static std::vector<BaseIntrusivePtr<AbstractDataItem>> walk(AbstractDataItemSet& set) {
        AbstractDataItemSet::item_iterator_t* raw = nullptr;
        set.allDataItems(&raw);
        // allDataItems hands out a raw pointer. Wrapping it at once gives the iterator an owner
        // that releases it when the walk ends.
        BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
        std::vector<BaseIntrusivePtr<AbstractDataItem>> items;
        while (iterator->hasNext()) {
            items.push_back(iterator->getNext());
        }
        return items;
    }

    // Wraps the text as an item id. Which key parts the text stands for depends on the features of
    // the set's id factory, not on the text.
    static bool lookup(AbstractDataItemSet& set, const std::string& id, BaseIntrusivePtr<AbstractDataItem>& out) {
        BaseIntrusivePtr<DataItemId> itemId(new DataItemIdString(id));
        return set.getDataItem(itemId, out);
    }

    VEmOErklSteuerFall steuerfall;
    // Kept as a member so that a test can compare its address with that of the format found in an
    // item.
    vemo::vemobasis::FeldFormatPtr format;
};

// The start value is a text that no fixture value uses, so a property that get does not fill
// cannot be mistaken for an empty one.
std::string str(const BaseIntrusivePtr<AbstractDataItem>& item, const std::string& name) {
    std::string value = "<fehlt>";
    item->getProperties().get(name, value);
    return value;
}
// Properties are stored by type: form copy and sub-area are read as unsigned, Mzi as int. The
// start value 12345 appears in no key and so exposes a property that was not filled.
unsigned uns(const BaseIntrusivePtr<AbstractDataItem>& item, const std::string& name) {
    unsigned value = 12345;
    item->getProperties().get(name, value);
    return value;
}
int num(const BaseIntrusivePtr<AbstractDataItem>& item, const std::string& name) {
    int value = 12345;
    item->getProperties().get(name, value);
    return value;
}

// With no features configured, an item's id is its field id. The capture starts after the set is
// made, so the counted messages come from the walk alone.
TEST_F(SteuerfallFixture, WalkMakesOneItemPerFieldValueWithKeyAndMetadata) {
    BaseIntrusivePtr<AbstractDataItemSet> set = makeSet();
    ScopedLogCapture capture(Level::Debug);
    std::vector<BaseIntrusivePtr<AbstractDataItem>> items = walk(*set);
    ASSERT_EQ(6u, items.size());
    for (const BaseIntrusivePtr<AbstractDataItem>& item : items) {
        ASSERT_FALSE(item.isNull());
        EXPECT_EQ(str(item, P::PROPERTY_FELDKENNUNG), item->getId()->toString());
        EXPECT_FALSE(item->hasProperty(P::PROPERTY_ERSTE_SEITE_FELD)); // first-page printing is off
    }

    const BaseIntrusivePtr<AbstractDataItem>& first = items[0];
    EXPECT_EQ("Max", str(first, P::PROPERTY_WERT));
    EXPECT_EQ("10", str(first, P::PROPERTY_KENNZAHL));
    EXPECT_EQ("SB1", str(first, P::PROPERTY_SACHBEREICH));
    EXPECT_EQ("S1", str(first, P::PROPERTY_SONDERDRUCK));
    vemo::util::FeldFormatPtr copy;
    ASSERT_TRUE(first->getProperties().get(P::PROPERTY_FELDFORMAT, copy));
    EXPECT_NE(format.get(), copy.get()); // the item keeps its own copy
    EXPECT_EQ(format->getIDTyp(), copy->getIDTyp());
    EXPECT_TRUE(capture.sink().contains(
        Level::Debug, "Erstelle DataItem aus: FK [0100001], LFDNRV [1], USB [0], MZI [1], Wert [Max]"));
    EXPECT_TRUE(capture.sink().contains(Level::Debug,
                                        "Ergaenze um Metainfos: SB [SB1], KZ [10], FormatTyp [1], Sonderdruck [S1]"));

    // Key parts 0, 0 and "no sub-area" are stored as 1, 1 and 0; no metadata.
    const BaseIntrusivePtr<AbstractDataItem>& second = items[1];
    EXPECT_EQ(1u, uns(second, P::PROPERTY_LFDNR_VORDRUCK));
    EXPECT_EQ(1, num(second, P::PROPERTY_MZI));
    EXPECT_EQ(0u, uns(second, P::PROPERTY_UNTERSACHBEREICH));
    // The four key parts and the value make five properties; metadata would add more.
    EXPECT_EQ(5u, second->getProperties().size());
    // Only one of the six values lacks metadata. That is logged as an error, yet the item is still
    // delivered.
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Metainformationen fuer Feldschluessel >"));

    // Form copy 2 and Mzi 2 of the same field; metadata without a field format.
    EXPECT_EQ(2u, uns(items[2], P::PROPERTY_LFDNR_VORDRUCK));
    EXPECT_EQ(2, num(items[3], P::PROPERTY_MZI));
    EXPECT_FALSE(items[2]->hasProperty(P::PROPERTY_FELDFORMAT));
    EXPECT_EQ("30", str(items[2], P::PROPERTY_KENNZAHL));
    // Form copy and Mzi differ, but neither is part of the default id. Items of one walk can
    // therefore be equal although their values are not.
    EXPECT_TRUE(items[2]->isEqualTo(items[3].get())); // same default id: the field id

    // Kennzahl assignment ignored: neither Kennzahl nor Sachbereich.
    const BaseIntrusivePtr<AbstractDataItem>& ignored = items[4];
    // The mark is stored as the int 1, not as a bool. It suppresses Kennzahl and Sachbereich only;
    // Sonderdruck still comes from the metadata.
    EXPECT_EQ(1, num(ignored, P::PROPERTY_KENNZAHL_IGNORIERT));
    EXPECT_FALSE(ignored->hasProperty(P::PROPERTY_KENNZAHL));
    EXPECT_FALSE(ignored->hasProperty(P::PROPERTY_SACHBEREICH));
    EXPECT_EQ("S4", str(ignored, P::PROPERTY_SONDERDRUCK));
    EXPECT_EQ(5u, uns(ignored, P::PROPERTY_UNTERSACHBEREICH));
}

// With first-page printing on, the walk delivers every value and merely adds the flag where
// metadata exists, so its reader has to filter. A lookup does the filtering itself and refuses
// what is not a first-page field.
TEST_F(SteuerfallFixture, FirstPageRuleWalkKeepsLookupRefuses) {
    PrintAPI::isErsteSeiteDruck = true;
    BaseIntrusivePtr<AbstractDataItemSet> set = makeSet();
    std::vector<BaseIntrusivePtr<AbstractDataItem>> items = walk(*set);
    ASSERT_EQ(6u, items.size());
    bool flag = false;
    EXPECT_TRUE(items[0]->getProperties().get(P::PROPERTY_ERSTE_SEITE_FELD, flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(items[1]->hasProperty(P::PROPERTY_ERSTE_SEITE_FELD)); // no metadata: kept without the property
    EXPECT_TRUE(items[5]->getProperties().get(P::PROPERTY_ERSTE_SEITE_FELD, flag));
    EXPECT_FALSE(flag);

    struct Case {
        const char* id;
        bool firstPageOn;
        // A field is found if the switch is off or its metadata marks it as a first-page field.
        // 0100002 has no metadata and so counts as not first page: refused with the switch on,
        // found with it off.
        bool found;
    } cases[] = {{"0100001", true, true},  {"0100002", true, false}, {"0100005", true, false},
                 {"0100001", false, true}, {"0100002", false, true}, {"0100005", false, true}};
    for (const Case& c : cases) {
        // The set was made once, before the loop. The results change with the switch, so it is
        // read at each lookup and not remembered by the set.
        PrintAPI::isErsteSeiteDruck = c.firstPageOn;
        ScopedLogCapture capture(Level::Debug);
        BaseIntrusivePtr<AbstractDataItem> out;
        EXPECT_EQ(c.found, lookup(*set, c.id, out)) << c.id << " " << c.firstPageOn;
        EXPECT_EQ(!c.found,
                  capture.sink().contains(Level::Debug, "Datenelement wird wegen Erste-Seite-Druck ignoriert."))
            << c.id;
        if (c.found) {
            // The property depends on the switch too: with it off, even the first-page field
            // 0100001 comes back without it.
            EXPECT_EQ(c.firstPageOn, out->hasProperty(P::PROPERTY_ERSTE_SEITE_FELD)) << c.id;
        }
    }
}

// Key parts that the id does not name are taken as form copy 1, Mzi 1 and sub-area 0. The id
// 0100001 thus reads key 1, 1, 0 and finds "Max", while 0100003 is stored only under 2, 1, 0 and
// 1, 2, 0 and is not found.
TEST_F(SteuerfallFixture, LookupReadsTheFirstFormCopyAndEntryByDefault) {
    BaseIntrusivePtr<AbstractDataItemSet> set = makeSet();
    BaseIntrusivePtr<AbstractDataItem> out;
    ASSERT_TRUE(lookup(*set, "0100001", out));
    EXPECT_EQ("Max", str(out, P::PROPERTY_WERT));
    BaseIntrusivePtr<AbstractDataItem> again;
    ASSERT_TRUE(lookup(*set, "0100001", again));
    EXPECT_NE(out.get(), again.get()); // nothing is cached
    EXPECT_TRUE(out->isEqualTo(again.get()));

    ScopedLogCapture capture(Level::Debug);
    // 0100003 exists only on form copy 2 and as Mzi 2; 0100004 only with a sub-area.
    for (const char* id : {"0100003", "0100004", "9999999"}) {
        BaseIntrusivePtr<AbstractDataItem> missing;
        EXPECT_FALSE(lookup(*set, id, missing)) << id;
        EXPECT_TRUE(missing.isNull());
    }
    // A miss is an ordinary result: one Debug message per id, no error, and the out pointer stays
    // null.
    EXPECT_EQ(3u, capture.sink().count(Level::Debug, "Konnte Datenelement fuer ID >"));
    EXPECT_EQ(0u, capture.sink().count(Level::Error, ""));
}

// The configured features decide both ways: which properties are joined with @ to make an item's
// id, and which key parts a lookup reads back out of such a text. The mark in braces goes with the
// property's type, {U} for the unsigned form copy and {I} for the int Mzi; the field id, a string,
// has none.
TEST_F(SteuerfallFixture, ConfiguredFeaturesMakeTheIdsAndAddressTheLookup) {
    BaseIntrusivePtr<AbstractDataItemSet> byCopy = makeSet("property.feld.kennung,property.feld.vordruck{U}", true);
    std::vector<BaseIntrusivePtr<AbstractDataItem>> items = walk(*byCopy);
    ASSERT_EQ(6u, items.size());
    EXPECT_EQ("0100001@1", items[0]->getId()->toString());
    EXPECT_EQ("0100003@2", items[2]->getId()->toString());
    EXPECT_EQ("0100003@1", items[3]->getId()->toString());
    BaseIntrusivePtr<AbstractDataItem> out;
    // The part after @ is the form copy and the Mzi falls back to 1, so key 2, 1, 0 is read.
    ASSERT_TRUE(lookup(*byCopy, "0100003@2", out));
    EXPECT_EQ("zweite Kopie", str(out, P::PROPERTY_WERT));

    BaseIntrusivePtr<AbstractDataItemSet> byMzi = makeSet("property.feld.kennung,property.feld.mzi{I}", true);
    // The same text now means Mzi 2 on form copy 1, key 1, 2, 0, and finds the other value. An id
    // is only meaningful together with the features it was made with.
    ASSERT_TRUE(lookup(*byMzi, "0100003@2", out));
    EXPECT_EQ("zweite Angabe", str(out, P::PROPERTY_WERT));
    // Read as key 1, 1, 0, whereas the value is stored under sub-area 5.
    EXPECT_FALSE(lookup(*byMzi, "0100004@1", out)); // the sub-area is not in the id

    BaseIntrusivePtr<AbstractDataItemSet> empty = makeSet("", true);
    for (const BaseIntrusivePtr<AbstractDataItem>& item : walk(*empty)) {
        EXPECT_EQ("", item->getId()->toString());
    }
}

// An id needs every configured feature. Where the item lacks the Kennzahl property, no id can be
// made and getNext returns null in that place, so callers must test each item before using it.
TEST_F(SteuerfallFixture, ItemWithoutAFeatureIsSkippedAndTheWalkGoesOn) {
    BaseIntrusivePtr<AbstractDataItemSet> set = makeSet("property.feld.kennung,property.feld.kennzahl", true);
    ScopedLogCapture capture(Level::Error);
    std::vector<BaseIntrusivePtr<AbstractDataItem>> items = walk(*set);
    ASSERT_EQ(6u, items.size());
    EXPECT_TRUE(items[1].isNull()); // no metadata
    EXPECT_TRUE(items[4].isNull()); // Kennzahl assignment ignored
    // The feature contributes the property's value: field id 0100001 with Kennzahl 10 gives
    // 0100001@10.
    EXPECT_EQ("0100001@10", items[0]->getId()->toString());
    EXPECT_EQ("0100005@50", items[5]->getId()->toString());
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "Kann DataItem fuer Feldkennung=0100002 nicht erstellen - wird ignoriert"));
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "Kann DataItem fuer Feldkennung=0100004 nicht erstellen - wird ignoriert"));
}

// The lookup checks the tax type before it makes an item and logs an unknown one as fatal. The
// walk still yields six entries for the same case.
TEST_F(SteuerfallFixture, UnknownTaxTypeRefusesLookupsButNotTheWalk) {
    steuerfall.setSteuerTyp(2);
    BaseIntrusivePtr<AbstractDataItemSet> set = makeSet();
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<AbstractDataItem> out;
    EXPECT_FALSE(lookup(*set, "0100001", out));
    EXPECT_TRUE(capture.sink().contains(
        Level::Fatal, "Unbekannter Steuertyp >2< - kann Datenelement fuer ID >0100001< nicht erstellen"));
    EXPECT_EQ(6u, walk(*set).size());
}

// Having no values is not an error: the set is made as usual, and its iterator reports no next
// item from the start.
TEST_F(SteuerfallFixture, EmptyCaseHasNoItems) {
    VEmOErklSteuerFall leer;
    leer.setSteuerFallId(SteuerFallId("1", "", "", UFA, VZ));
    DataItemIdFactorySteuerfall ids;
    BaseIntrusivePtr<DataItemSetId> setId;
    ASSERT_TRUE(ids.createDataItemSetId(&leer, setId));
    DataItemSetFactoryVEmOData factory;
    BaseIntrusivePtr<AbstractDataItemSet> set;
    ASSERT_TRUE(factory.getDataItemSet(setId, set));
    EXPECT_TRUE(walk(*set).empty());
}

// A host iterator that can fail while a value is read, and counts its moves.
class ScriptedIterator : public SteuerFallFeldWerteIterator {
public:
    // Selects what getWert throws for an entry: the host's exception, a standard one, or something
    // that is no exception class at all.
    enum Failure { NONE, HOST, STANDARD, OTHER };
    struct Entry {
        std::string kennung;
        Failure failure;
    };
    explicit ScriptedIterator(const std::vector<Entry>& entries) : entries_(entries) {}
    bool isValid() const override { return position_ < entries_.size(); }
    // Counts the call before testing the position, so calls made at the end are counted as well
    // although they move nothing.
    void next() override {
        ++moves_;
        if (position_ < entries_.size()) {
            ++position_;
        }
    }
    // Past the end this gives an empty text instead of reading beyond the vector.
    std::string getFeldkennung() const override { return isValid() ? entries_[position_].kennung : ""; }
    FeldSchluessel getFeldSchluessel() const override { return FeldSchluessel(getFeldkennung()); }
    // Throws while the value is read, not while moving. The position stays intact, so the caller
    // can go on to the next entry after a failure.
    std::string getWert() const override {
        switch (isValid() ? entries_[position_].failure : NONE) {
        // The two numbers are the error code and the subsystem, which the expected log text
        // repeats as 42 and 7.
        case HOST: throw vemo::exception::VemoException("Wert defekt", 42, 7);
        case STANDARD: throw std::runtime_error("kaputt");
        case OTHER: throw 5;
        default: return "w";
        }
    }
    size_t moves_ = 0;

private:
    std::vector<Entry> entries_;
    size_t position_ = 0;
};

// Returns the address of its own member, so the iterator lives as long as the case. Each call
// gives the same object at its current position, which means a case can be walked only once.
class ScriptedSteuerfall : public VEmOErklSteuerFall {
public:
    explicit ScriptedSteuerfall(const std::vector<ScriptedIterator::Entry>& entries) : iterator_(entries) {}
    SteuerFallFeldWerteIterator* getFeldWerteIterator() const override { return &iterator_; }
    // Mutable because the const getter returns a non-const pointer; public so that tests can read
    // the move count.
    mutable ScriptedIterator iterator_;
};

// Each of the three kinds of failure costs just the item concerned: null in its place, one
// matching error message, and the walk continues to the last entry.
TEST_F(SteuerfallFixture, ExceptionsWhileMakingAnItemGiveNullItems) {
    ScriptedSteuerfall scripted({{"0100001", ScriptedIterator::NONE},
                                 {"0100002", ScriptedIterator::HOST},
                                 {"0100003", ScriptedIterator::STANDARD},
                                 {"0100004", ScriptedIterator::OTHER},
                                 {"0100005", ScriptedIterator::NONE}});
    scripted.setSteuerFallId(SteuerFallId("1", "", "", UFA, VZ));
    DataItemIdFactorySteuerfall ids;
    BaseIntrusivePtr<DataItemSetId> setId;
    ids.createDataItemSetId(&scripted, setId);
    DataItemSetFactoryVEmOData factory;
    BaseIntrusivePtr<AbstractDataItemSet> set;
    ASSERT_TRUE(factory.getDataItemSet(setId, set));

    ScopedLogCapture capture(Level::Error);
    std::vector<BaseIntrusivePtr<AbstractDataItem>> items = walk(*set);
    ASSERT_EQ(5u, items.size());
    EXPECT_FALSE(items[0].isNull());
    EXPECT_TRUE(items[1].isNull());
    EXPECT_TRUE(items[2].isNull());
    EXPECT_TRUE(items[3].isNull());
    EXPECT_FALSE(items[4].isNull());
    EXPECT_TRUE(capture.sink().contains(
        Level::Error, "Exception beim Iterieren erhalten: Wert defekt (Fehlercode: 42, Subsystem: 7)"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Exception beim Iterieren erhalten: kaputt"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Unbekannte Exception beim Iterieren erhalten"));
}

// Drives the iterator step by step instead of through walk, because the number of host moves after
// each call is what matters here.
TEST_F(SteuerfallFixture, HostIteratorMovesLazilyOncePerItem) {
    ScriptedSteuerfall scripted({{"0100001", ScriptedIterator::NONE}, {"0100005", ScriptedIterator::NONE}});
    scripted.setSteuerFallId(SteuerFallId("1", "", "", UFA, VZ));
    BaseIntrusivePtr<DataItemSetIdSteuerfall> setId(new DataItemSetIdSteuerfall(&scripted));
    BaseIntrusivePtr<DataItemIdFactorySteuerfall> ids(new DataItemIdFactorySteuerfall());
    // An id factory constructed directly is given its feature here; with the field id as the only
    // one, ids equal field ids.
    ids->addDataItemIdFeature(P::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
    BaseIntrusivePtr<AbstractDataItemSet> set(
        new DataItemSetVEmOData(setId, ids, DataItemSetVEmOData::DatenServicePtr(getUfaVzDatenService(UFA, VZ))));

    AbstractDataItemSet::item_iterator_t* raw = nullptr;
    set->allDataItems(&raw);
    BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
    // Drops the test's only reference to the set while the iterator is still in use.
    set.reset(); // the iterator keeps the set alive
    EXPECT_TRUE(iterator->hasNext());
    EXPECT_TRUE(iterator->hasNext());
    // The host iterator already stands on the first value, so asking for it, even twice, must not
    // move it.
    EXPECT_EQ(0u, scripted.iterator_.moves_);
    EXPECT_EQ("0100001", iterator->getNext()->getId()->toString());
    EXPECT_TRUE(iterator->hasNext());
    EXPECT_TRUE(iterator->hasNext());
    // One move after the first item, however often hasNext is asked. A second move would skip a
    // value.
    EXPECT_EQ(1u, scripted.iterator_.moves_);
    EXPECT_EQ("0100005", iterator->getNext()->getId()->toString());
    EXPECT_FALSE(iterator->hasNext());
    EXPECT_TRUE(iterator->getNext().isNull());
    EXPECT_FALSE(iterator->hasNext()); // moving past the end does nothing
    // One move for each getNext call: two items and the call past the end make three. The host's
    // next does nothing at the end, so the extra call is harmless.
    EXPECT_EQ(3u, scripted.iterator_.moves_);
}

// Compares cases that are separate objects, so equality has to rest on the content of the case id
// and not on the address of the case.
TEST_F(SteuerfallFixture, SetIdNamesTheCase) {
    VEmOErklSteuerFall twin;
    twin.setSteuerFallId(SteuerFallId("1234567890", "a", "b", UFA, VZ));
    VEmOErklSteuerFall otherIds;
    otherIds.setSteuerFallId(SteuerFallId("1234567890", "x", "y", UFA, VZ));
    VEmOErklSteuerFall otherYear;
    otherYear.setSteuerFallId(SteuerFallId("1234567890", "a", "b", UFA, Veranlagungszeitraum(2018)));

    BaseIntrusivePtr<DataItemSetIdSteuerfall> id(new DataItemSetIdSteuerfall(&steuerfall));
    BaseIntrusivePtr<DataItemSetIdSteuerfall> twinId(new DataItemSetIdSteuerfall(&twin));
    BaseIntrusivePtr<DataItemSetIdSteuerfall> otherIdsId(new DataItemSetIdSteuerfall(&otherIds));
    BaseIntrusivePtr<DataItemSetIdSteuerfall> otherYearId(new DataItemSetIdSteuerfall(&otherYear));

    // Two hashes are involved: the case id's text is hashed to form the number in the set id's
    // text, and that text is hashed again for hashCode.
    const uint32_t caseHash = DataItemIdString::hashText(steuerfall.getSteuerFallId().toString());
    EXPECT_EQ("DataItemSetIdSteuerfall: " + std::to_string(caseHash), id->toString());
    EXPECT_EQ(DataItemIdString::hashText(id->toString()), id->hashCode());
    EXPECT_EQ(&steuerfall, id->getSteuerfall());

    EXPECT_TRUE(id->isEqual(twinId.get()));
    EXPECT_EQ(id->toString(), twinId->toString());
    EXPECT_EQ(id->hashCode(), twinId->hashCode());
    EXPECT_TRUE(id->isEqual(otherIdsId.get()));        // the two ids take no part in equality
    EXPECT_NE(id->toString(), otherIdsId->toString()); // but show in the text
    EXPECT_FALSE(id->isEqual(otherYearId.get()));
    BaseIntrusivePtr<DataItemId> itemId(new DataItemIdString(id->toString()));
    // The item id has exactly the same text, but its class differs.
    EXPECT_FALSE(id->isEqual(itemId.get()));
    EXPECT_FALSE(id->isEqual(nullptr));
}

// Each refusal returns false, logs its reason and leaves the out pointer alone. The same pointer
// goes through all four factory calls, so the null check after the last one covers them all.
TEST_F(SteuerfallFixture, FactoryRefusesWhatItCannotServe) {
    DataItemSetFactoryVEmOData factory;
    DataItemIdFactorySteuerfall ids;
    BaseIntrusivePtr<AbstractDataItemSet> out;

    ScopedLogCapture capture(Level::Debug);
    BaseIntrusivePtr<DataItemSetId> noCase;
    EXPECT_FALSE(ids.createDataItemSetId(nullptr, noCase));
    EXPECT_TRUE(noCase.isNull());
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "NULL-Pointer als Steuerfallobjekt gegeben - ID kann nicht erstellt werden."));

    BaseIntrusivePtr<DataItemSetId> nullId;
    EXPECT_FALSE(factory.getDataItemSet(nullId, out));
    BaseIntrusivePtr<DataItemSetId> wrongKind(new OtherSetId());
    EXPECT_FALSE(factory.getDataItemSet(wrongKind, out));
    // A null id and an id of the wrong class end in the same message, hence two.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Keine gueltige Steuerfall-ID gegeben"));

    // createDataItemSetId turns a null case away, so the set id is constructed directly to bring a
    // null case as far as the factory.
    BaseIntrusivePtr<DataItemSetId> caseless(new DataItemSetIdSteuerfall(nullptr));
    EXPECT_FALSE(factory.getDataItemSet(caseless, out));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Steuerfallinformationen nicht richtig initialisiert"));

    // A case whose Unterfallart has no code has no data service: refused.
    VEmOErklSteuerFall ohneDienst;
    ohneDienst.setSteuerFallId(SteuerFallId("1", "", "", Unterfallart("ohne Code"), VZ));
    BaseIntrusivePtr<DataItemSetId> serviceless;
    ASSERT_TRUE(ids.createDataItemSetId(&ohneDienst, serviceless));
    EXPECT_FALSE(factory.getDataItemSet(serviceless, out));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Kein Datenservice fuer Unterfallart >ohne Code<"));
    EXPECT_TRUE(out.isNull());

    // The set itself, given no data service, refuses to make items.
    BaseIntrusivePtr<DataItemIdFactorySteuerfall> steuerfallIds(new DataItemIdFactorySteuerfall());
    steuerfallIds->addDataItemIdFeature(P::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
    BaseIntrusivePtr<AbstractDataItemSet> bare(new DataItemSetVEmOData(
        new DataItemSetIdSteuerfall(&steuerfall), steuerfallIds, DataItemSetVEmOData::DatenServicePtr()));
    // The missing service is noticed per item, not when the set is made: the walk still has six
    // steps, each giving null.
    std::vector<BaseIntrusivePtr<AbstractDataItem>> items = walk(*bare);
    ASSERT_EQ(6u, items.size());
    for (const BaseIntrusivePtr<AbstractDataItem>& item : items) {
        EXPECT_TRUE(item.isNull());
    }
    BaseIntrusivePtr<AbstractDataItem> looked;
    EXPECT_FALSE(lookup(*bare, "0100001", looked));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Kein Datenservice vorhanden"));
}

// Setting features replaces the factory's id factory instead of changing it. Sets made earlier
// keep the one they were given, so their ids stay the same.
TEST_F(SteuerfallFixture, FactorySharesItsIdFactoryUntilFeaturesAreSetAgain) {
    DataItemSetFactoryVEmOData factory;
    BaseIntrusivePtr<AbstractDataItemSet> set = makeSet(factory);
    BaseIntrusivePtr<AbstractDataItemIdFactory> before;
    factory.getIdFactory(before);
    EXPECT_EQ(before.get(), set->getIdFactory().get());
    factory.setDataItemIdFeatures("property.feld.kennung,property.feld.mzi{I}");
    BaseIntrusivePtr<AbstractDataItemIdFactory> after;
    factory.getIdFactory(after);
    EXPECT_NE(before.get(), after.get());
    EXPECT_EQ(before.get(), set->getIdFactory().get());
    // With the new features this id would be 0100001@1; the old set still uses the field id alone.
    EXPECT_EQ("0100001", walk(*set)[0]->getId()->toString());
}

} // namespace
