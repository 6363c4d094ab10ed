/*
 * Checks how the format engine factory caches parsed page descriptions, and what it does when a
 * source, set id, override or cache setting is unusable. The fixture passes a source double that
 * counts its loads, so a load counter that stays put means the parsed description came from the
 * cache. Entries are keyed by source name, output type and client joined with "@@". The cache
 * switch and limit are global variables, so the fixture saves them before a test and puts them
 * back afterwards. The last tests leave the cache aside and split the component name list of a
 * configuration component.
 */
#include "doubles/EngineObjectFactoryScope.h"
#include "doubles/MemoryPageDescFactory.h"

#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "description/xml/XDParser.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineFactory.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/PrintException.h"
#include "util/SimplyTypedMap.h"
#include "util/UnloadablePrintXmlException.h"
#include "util/XMLConfigComponent.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace enginedoubles;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::formatting::FormatEngineFactory;

namespace {

// Small but complete: it parses and yields a configuration root, which
// DroppedParserStaysValidForItsEngine relies on.
const char* const PAGE = "<vemoprint><laufdaten ID=\"wurzel\"/></vemoprint>";

// A set id that exists but is not a DataItemSetIdSteuerfall, so the factory's type check meets
// something other than null. Equality is object identity; the constant hash is compatible with
// that, as equal ids still get equal hashes.
class OtherSetId : public DataItemSetId {
public:
    bool isEqual(const AbstractDataId* other) const override { return other == this; }
    uint32_t hashCode() const override { return 1; }
    const std::string& toString() const override { return m_text; }

private:
    std::string m_text = "anders";
};

// Restores the two cache settings after a test.
class CacheSettings {
public:
    // Copies the globals while the fixture is being built, so before a test body can change them.
    CacheSettings() : m_active(PRINTXMLCACHE_ACTIVE), m_entries(PRINTXMLCACHE_MAX_LRU_ENTRIES) {}
    // Runs even when an ASSERT leaves the test early. Without it, the capacity -3 from
    // CapacityBelowOneIsRefused would remain, and the next factory built in this process would
    // throw in its constructor.
    ~CacheSettings() {
        PRINTXMLCACHE_ACTIVE = m_active;
        PRINTXMLCACHE_MAX_LRU_ENTRIES = m_entries;
    }

private:
    bool m_active;
    int32_t m_entries;
};

class FormatEngineFactoryTest : public ::testing::Test {
protected:
    // Every call makes a new source with its own load counter. Tests about cache hits therefore
    // keep one pointer and pass it repeatedly.
    BaseIntrusivePtr<MemoryPageDescFactory> source(const std::string& name, const std::string& xml = PAGE) {
        return BaseIntrusivePtr<MemoryPageDescFactory>(new MemoryPageDescFactory(name, xml));
    }

    // Returns the engine through a local that starts empty, and lets exceptions from the factory
    // pass to the test. The base-class pointer is made from the raw one; the reference count sits
    // in the object, so both pointers count on the same object.
    BaseIntrusivePtr<FormatEngine> create(FormatEngineFactory& factory, BaseIntrusivePtr<MemoryPageDescFactory> src,
                                          const std::string& type = "pdf", const std::string& client = "swhersteller") {
        BaseIntrusivePtr<FormatEngine> engine;
        BaseIntrusivePtr<PageDescFactory> asSource(src.get());
        factory.createFormatEngine(engine, setId, asSource, type, client);
        return engine;
    }

    CacheSettings settings;
    EngineObjectFactoryScope factoryScope;
    // Declared before setId, which is given its address. Members are destroyed in reverse order,
    // so the id goes first and does not outlive the object it points to.
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<DataItemSetId> setId{new DataItemSetIdSteuerfall(&steuerfall)};
};

} // namespace

TEST_F(FormatEngineFactoryTest, IdenticalRequestsShareOneParsedPageDescription) {
    // The hit message is logged at Debug, so the capture has to include that level and start
    // before the requests.
    ScopedLogCapture capture(Level::Debug);
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> src = source("ESt_2024");
    BaseIntrusivePtr<FormatEngine> first = create(factory, src);
    BaseIntrusivePtr<FormatEngine> second = create(factory, src);
    EXPECT_EQ(1, src->loads);
    ASSERT_FALSE(first->getParser().isNull());
    EXPECT_EQ(first->getParser().get(), second->getParser().get());
    // The cache shares the parser, not the engine: two requests give two engines that point to one
    // parsed description.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(factory.isCached("ESt_2024@@pdf@@swhersteller"));
    EXPECT_TRUE(capture.sink().contains(
        Level::Debug, "Seitenbeschreibung wurde mit Schluessel >ESt_2024@@pdf@@swhersteller< im Cache gefunden!"));
}

TEST_F(FormatEngineFactoryTest, OutputTypeAndClientAreSeparateEntries) {
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> src = source("USt");
    // Four requests make three keys: USt@@pdf@@swhersteller, USt@@xml@@swhersteller and
    // USt@@pdf@@server. The fourth repeats the third key and is a hit, hence three loads and three
    // entries.
    create(factory, src, "pdf", "swhersteller");
    create(factory, src, "xml", "swhersteller");
    create(factory, src, "pdf", "server");
    create(factory, src, "pdf", "server");
    EXPECT_EQ(3, src->loads);
    EXPECT_EQ(3u, factory.getCacheSize());
    EXPECT_TRUE(factory.isCached("USt@@pdf@@server"));
}

TEST_F(FormatEngineFactoryTest, EvictsTheLeastRecentlyUsedPageDescription) {
    // Set before the factory exists, because its constructor already evaluates the limit, as
    // CapacityBelowOneIsRefused shows.
    PRINTXMLCACHE_MAX_LRU_ENTRIES = 2;
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> a = source("A"), b = source("B"), c = source("C");
    create(factory, a);
    create(factory, b);
    create(factory, a); // hit: A is now the most recent
    create(factory, c); // drops B
    EXPECT_TRUE(factory.isCached("A@@pdf@@swhersteller"));
    EXPECT_FALSE(factory.isCached("B@@pdf@@swhersteller"));
    EXPECT_TRUE(factory.isCached("C@@pdf@@swhersteller"));
    // B has to be loaded again, its second load. At this point the order from oldest to newest is
    // A, C, so adding B pushes out A, while A's own counter is still 1.
    create(factory, b);
    EXPECT_EQ(1, a->loads);
    EXPECT_EQ(2, b->loads);
    EXPECT_FALSE(factory.isCached("A@@pdf@@swhersteller")); // A was now the oldest
}

TEST_F(FormatEngineFactoryTest, DroppedParserStaysValidForItsEngine) {
    PRINTXMLCACHE_MAX_LRU_ENTRIES = 1;
    FormatEngineFactory factory;
    // The engine holds its own reference to the parser. When B takes the single place, the cache
    // gives up its reference to A's parser, but the document stays reachable through the engine.
    BaseIntrusivePtr<FormatEngine> engine = create(factory, source("A"));
    create(factory, source("B"));
    ASSERT_FALSE(factory.isCached("A@@pdf@@swhersteller"));
    ASSERT_FALSE(engine->getParser().isNull());
    EXPECT_NE(nullptr, engine->getParser()->getConfigurationRoot());
}

TEST_F(FormatEngineFactoryTest, CacheSwitchedOffLoadsEveryTimeAndLeavesEntriesAlone) {
    ScopedLogCapture capture(Level::Debug);
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> src = source("KSt");
    BaseIntrusivePtr<FormatEngine> cached = create(factory, src);
    // The switch is looked at per request, not just at construction: the same factory changes its
    // behaviour from here on.
    PRINTXMLCACHE_ACTIVE = false;
    BaseIntrusivePtr<FormatEngine> uncached1 = create(factory, src);
    BaseIntrusivePtr<FormatEngine> uncached2 = create(factory, src, "xml", "server");
    // One load filled the cache and two more bypassed it. The bypassing requests add no entry
    // either, so the size stays at 1 although the second one used a new type and client.
    EXPECT_EQ(3, src->loads);
    EXPECT_EQ(1u, factory.getCacheSize());
    EXPECT_NE(cached->getParser().get(), uncached1->getParser().get());
    EXPECT_TRUE(capture.sink().contains(
        Level::Debug, "Seitenbeschreibungscache ist deaktiviert. Seitenbeschreibung wird eingelesen..."));
    // Switching the cache back on finds the old entry again: the counter stays at 3 and the parser
    // is the one from the first request.
    PRINTXMLCACHE_ACTIVE = true;
    BaseIntrusivePtr<FormatEngine> again = create(factory, src);
    EXPECT_EQ(3, src->loads);
    EXPECT_EQ(cached->getParser().get(), again->getParser().get());
}

TEST_F(FormatEngineFactoryTest, CapacityBelowOneIsRefused) {
    // Zero is the boundary value; a limit of 1 is accepted, as DroppedParserStaysValidForItsEngine
    // shows.
    for (int32_t capacity : {0, -3}) {
        PRINTXMLCACHE_MAX_LRU_ENTRIES = capacity;
        try {
            FormatEngineFactory factory;
            // Records a failure without leaving the test, so the second capacity is tried too.
            ADD_FAILURE() << "capacity " << capacity << " accepted";
        } catch (const PrintException& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("Grund: size must be > 0")) << e.what();
        }
    }
}

TEST_F(FormatEngineFactoryTest, SetIdOfAnotherKindIsRefusedBeforeTheSourceIsAsked) {
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> src = source("ESt");
    BaseIntrusivePtr<PageDescFactory> asSource(src.get());
    BaseIntrusivePtr<FormatEngine> engine;
    // One empty pointer and one id of a foreign type; both must end in the same exception.
    BaseIntrusivePtr<DataItemSetId> ids[] = {BaseIntrusivePtr<DataItemSetId>(), new OtherSetId()};
    // The check has to hold on the cached and on the uncached path, so there are four calls: two
    // settings times two ids.
    for (bool cacheOn : {true, false}) {
        PRINTXMLCACHE_ACTIVE = cacheOn;
        for (BaseIntrusivePtr<DataItemSetId>& id : ids) {
            try {
                factory.createFormatEngine(engine, id, asSource, "pdf", "swhersteller");
                ADD_FAILURE() << "no exception";
            } catch (const IllegalStateException& e) {
                EXPECT_NE(std::string::npos,
                          std::string(e.what()).find("DataItemSetId ist nicht von einem erwarteten Typ - Abbruch"));
            }
        }
    }
    // No load in four calls shows that the id is checked before the source is read, and the engine
    // pointer passed in is left empty.
    EXPECT_EQ(0, src->loads);
    EXPECT_TRUE(engine.isNull());
}

TEST_F(FormatEngineFactoryTest, UnloadableOrMalformedPageDescriptionIsNotCached) {
    ScopedLogCapture capture(Level::Fatal);
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> missing = source("fehlt");
    missing->available = false;
    // The laufdaten element is never closed, so the source delivers text but the text cannot be
    // parsed.
    BaseIntrusivePtr<MemoryPageDescFactory> broken = source("kaputt", "<vemoprint><laufdaten></vemoprint>");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(create(factory, missing), UnloadablePrintXmlException);
        EXPECT_THROW(create(factory, broken), UnloadablePrintXmlException);
    }
    EXPECT_EQ(2, missing->loads); // the next request tries again
    EXPECT_EQ(2, broken->loads);
    EXPECT_EQ(0u, factory.getCacheSize());
    // Four requests fail but two lines appear, one for each attempt on the malformed text. The
    // missing source gives no text to parse and fails with the same exception type without this
    // line.
    EXPECT_EQ(2u, capture.sink().count(Level::Fatal, "Exception beim Parsen der Seitenbescheibung erhalten: Exception in: "));
}

TEST_F(FormatEngineFactoryTest, ParsePageDescriptionReportsFailureWithAnEmptyParser) {
    ScopedLogCapture capture(Level::Fatal);
    FormatEngineFactory factory;
    BaseIntrusivePtr<XDParser> parser(new XDParser());
    // The parser argument goes in filled and comes back empty, so a caller cannot go on with a
    // half-parsed document.
    EXPECT_FALSE(factory.parsePageDescription("kein XML", parser));
    EXPECT_TRUE(parser.isNull());
    // Starts with the pointer emptied by the failed call: the method has to supply a parser
    // itself.
    EXPECT_TRUE(factory.parsePageDescription("<konfigurationen/>", parser)); // parses, without XDConfig root
    ASSERT_FALSE(parser.isNull());
    // A true result means well-formed XML, not a usable page description. Callers still have to
    // check the root for null.
    EXPECT_EQ(nullptr, parser->getConfigurationRoot());
}

TEST_F(FormatEngineFactoryTest, MalformedOverrideFallsBackToThePageDescription) {
    ScopedLogCapture capture(Level::Error);
    FormatEngineFactory factory;
    BaseIntrusivePtr<MemoryPageDescFactory> src = source("ESt", MemoryPageDescFactory::readFixture(
                                                                      "pagedesc/engine/konfiguriert.xml"));
    src->hasOverride = true;
    // Both elements stay open, so parsing the override fails. The failure is logged as an error
    // and create() still returns an engine.
    src->overrideXml = "<vemoprint><konfigurationen>";
    BaseIntrusivePtr<FormatEngine> engine = create(factory, src);
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Konfigurationsueberschreibung konnte nicht geladen werden. "
                                                      "Benutze Originalkonfiguration der Seitenbeschreibung"));
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(engine->getOutputChannel(channel));
    EXPECT_EQ("FormatOutputChannel", channel->getName()); // the page description's own configuration
}

// "benutzeKomponenten": pieces at "," (empty ones kept, blanks kept),
// appended after what the list holds.
struct NamesCase {
    const char* name;
    const char* value; // null: no parameter
    bool expected;
    // Only the pieces that are added; the test puts the preset entry in front of them.
    std::list<std::string> names;
};

class ReferencedComponentNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ReferencedComponentNames, AreAppendedInOrder) {
    const NamesCase& c = GetParam();
    FormatEngineFactory factory;
    BaseIntrusivePtr<XMLConfigComponent> component(new XMLConfigComponent());
    // For the null case the component gets no parameter map at all, rather than an empty one.
    if (c.value != nullptr) {
        BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
        parameters->setStringVariable("benutzeKomponenten", c.value);
        component->setParameters(parameters);
    }
    // The preset entry shows that the method appends and does not clear the list first.
    std::list<std::string> names = {"vorher"};
    EXPECT_EQ(c.expected, factory.extractReferencedComponentNames(component.get(), names));
    std::list<std::string> expected = {"vorher"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    EXPECT_EQ(expected, names);
}

// A value with n commas gives n+1 pieces: "A,,B, C" gives four, ",," gives three empty ones. An
// empty value is still a value, so it yields one empty piece and true, whereas a missing parameter
// yields false and leaves the list alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferencedComponentNames,
    ::testing::Values(NamesCase{"threeWithEmptyPiece", "A,,B, C", true, {"A", "", "B", " C"}},
                      NamesCase{"single", "A", true, {"A"}}, NamesCase{"empty", "", true, {""}},
                      NamesCase{"onlyCommas", ",,", true, {"", "", ""}}, NamesCase{"none", nullptr, false, {}}),
    [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

TEST(ReferencedComponentNamesType, NonStringParameterThrows) {
    FormatEngineFactory factory;
    BaseIntrusivePtr<XMLConfigComponent> component(new XMLConfigComponent());
    BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
    parameters->setIntVariable("benutzeKomponenten", 3);
    component->setParameters(parameters);
    std::list<std::string> names;
    // A parameter of the wrong type is not treated as missing: it throws instead of returning
    // false.
    EXPECT_THROW(factory.extractReferencedComponentNames(component.get(), names), IllegalArgumentException);
}
