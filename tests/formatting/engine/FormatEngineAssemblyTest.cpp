#include "doubles/EngineObjectFactoryScope.h"
#include "doubles/MemoryPageDescFactory.h"
#include "doubles/RecordingAttendant.h"
#include "doubles/RecordingOutputChannel.h"
#include "doubles/RecordingTemplateRenderer.h"
#include "doubles/StubTemplateTreeFactory.h"

#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "description/xml/XDParser.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineFactory.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "output/dump/OutputChannelDump.h"
#include "output/pdf/OutputChannelPDF.h"
#include "util/IllegalArgumentException.h"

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

const char* const NO_CONFIGURATION = "<vemoprint><formatvorlagen><vorlage ID=\"kopf\"/></formatvorlagen></vemoprint>";

class FormatEngineAssembly : public ::testing::Test {
protected:
    BaseIntrusivePtr<FormatEngine> create(const std::string& xml, const std::string& type, const std::string& client,
                                          const char* overrideXml = nullptr) {
        BaseIntrusivePtr<MemoryPageDescFactory> src(new MemoryPageDescFactory("pd" + std::to_string(++m_count), xml));
        if (overrideXml != nullptr) {
            src->hasOverride = true;
            src->overrideXml = overrideXml;
        }
        BaseIntrusivePtr<PageDescFactory> asSource(src.get());
        BaseIntrusivePtr<FormatEngine> engine;
        factory.createFormatEngine(engine, setId, asSource, type, client);
        return engine;
    }

    static std::string fixture(const char* name) {
        return MemoryPageDescFactory::readFixture(std::string("pagedesc/engine/") + name);
    }

    static bool hasNoParts(const BaseIntrusivePtr<FormatEngine>& engine) {
        BaseIntrusivePtr<FormatAbstractIterator> iterator;
        BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
        BaseIntrusivePtr<AbstractDataItemSetFactory> setFactory;
        return !engine->getInputIterator(iterator) && !engine->getOutputChannel(channel) &&
               !engine->getDataItemSetFactory(setFactory) && engine->getFormatFinder().isNull() &&
               engine->getTemplateTreeFactory().isNull() && engine->getTemplateRenderer().isNull() &&
               engine->getFormatStateServices().empty();
    }

    EngineObjectFactoryScope factoryScope;
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<DataItemSetId> setId{new DataItemSetIdSteuerfall(&steuerfall)};
    FormatEngineFactory factory;

private:
    int m_count = 0;
};

// The defaults that exist, made in place: what their allocators would make.
void expectAvailableDefaults(const BaseIntrusivePtr<FormatEngine>& engine) {
    BaseIntrusivePtr<FormatAbstractIterator> iterator;
    ASSERT_TRUE(engine->getInputIterator(iterator));
    EXPECT_NE(nullptr, dynamic_cast<FormatDataItemSetVEmODataIterator*>(iterator.get()));
    EXPECT_EQ("**unbekannt**", iterator->getName());
    ASSERT_FALSE(engine->getFormatFinder().isNull());
    EXPECT_NE(nullptr, dynamic_cast<FormatFinder*>(engine->getFormatFinder().get()));
    EXPECT_NE(nullptr, engine->getFormatFinder()->getFormat(nullptr, std::string("kopf"))); // initialised
    BaseIntrusivePtr<AbstractDataItemSetFactory> setFactory;
    ASSERT_TRUE(engine->getDataItemSetFactory(setFactory));
    EXPECT_NE(nullptr, dynamic_cast<DataItemSetFactoryVEmOData*>(setFactory.get()));
    EXPECT_EQ("**unbekannt**", setFactory->getName());
    namespace indexed = vemo::print::formatting::templates::indexed;
    ASSERT_FALSE(engine->getTemplateTreeFactory().isNull());
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateTreeIndexed*>(engine->getTemplateTreeFactory().get()));
    EXPECT_EQ("**unbekannt**", engine->getTemplateTreeFactory()->getName());
    ASSERT_FALSE(engine->getTemplateRenderer().isNull());
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateRendererIndexed*>(engine->getTemplateRenderer().get()));
    EXPECT_EQ("**unbekannt**", engine->getTemplateRenderer()->getName());
    std::list<BaseIntrusivePtr<IteratorAttendant> > attendants;
    engine->getTemplateRenderer()->getIteratorAttendants(attendants);
    EXPECT_TRUE(attendants.empty());
    std::list<BaseIntrusivePtr<FormatStateService> > services = engine->getFormatStateServices();
    ASSERT_EQ(1u, services.size());
    EXPECT_NE(nullptr, dynamic_cast<DataSetServiceVEmODataImpl*>(services.front().get()));
    EXPECT_EQ("DataSetServiceVEmOData", services.front()->getServiceName());
    EXPECT_EQ(2, services.front()->getReferenceCount()); // the engine and this copy: the reader has none
}

} // namespace

TEST_F(FormatEngineAssembly, WithoutConfigurationEveryOutputTypeGetsTheDefaults) {
    // The default channel writes the output type's format.
    struct Case {
        const char* type;
        bool dump;
        const char* line;
        const char* otherLine;
    } cases[] = {{"pdf", false, "Konfiguration des Standard-Ausgabeformats PDF", "Standard-Ausgabeformats XML"},
                 {"xml", true, "Konfiguration des Standard-Ausgabeformats XML", "Standard-Ausgabeformats PDF"}};
    for (const Case& c : cases) {
        const char* type = c.type;
        ScopedLogCapture capture(Level::Debug);
        BaseIntrusivePtr<FormatEngine> engine = create(NO_CONFIGURATION, type, "server");
        SCOPED_TRACE(type);
        expectAvailableDefaults(engine);
        BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
        ASSERT_TRUE(engine->getOutputChannel(channel));
        EXPECT_EQ(!c.dump, dynamic_cast<vemo::print::output::pdf::OutputChannelPDF*>(channel.get()) != nullptr);
        EXPECT_EQ(c.dump, dynamic_cast<vemo::print::output::xml::OutputChannelDump*>(channel.get()) != nullptr);
        EXPECT_EQ(std::string(type), channel->getOutputFormat());
        EXPECT_EQ("**unbekannt**", channel->getName());
        EXPECT_EQ(1u, capture.sink().count(Level::Debug, c.line));
        EXPECT_FALSE(capture.sink().contains(Level::Debug, c.otherLine));
        EXPECT_TRUE(capture.sink().contains(
            Level::Info, "Keine Komponentenkonfiguration in Seitenbeschreibung vorhanden - benutze Standardeinstellungen"));
        for (const char* line : {"Konfiguration des Standard-Input-Iterators", "Konfiguration des Standard-FormatFinders",
                                 "Konfiguration der Standard-Template-Factory",
                                 "Konfiguration der Standard-Template-Renderers",
                                 "Konfiguration der Standard-Data-Item-Factory",
                                 "Konfiguration des Standardservices zum direkten Zugriff auf Datensaetze"}) {
            EXPECT_EQ(1u, capture.sink().count(Level::Debug, line)) << line;
        }
        EXPECT_TRUE(capture.sink().contains(Level::Info, "Initialisierung des FormatFinders..."));
    }
    // Made in place, not through the object factory.
    for (const char* name : {"AllocatorFormatTemplateTreeIndexed", "AllocatorFormatTemplateRendererIndexed"}) {
        ObjectAllocator* allocator = nullptr;
        objectFactory->unregisterAllocator(name, &allocator);
        delete allocator;
    }
    expectAvailableDefaults(create(NO_CONFIGURATION, "pdf", "server"));
}

TEST_F(FormatEngineAssembly, ConfiguredComponentsFillTheirRolesAndTheRestGetsDefaults) {
    ScopedLogCapture capture(Level::Debug);
    BaseIntrusivePtr<FormatEngine> engine = create(fixture("konfiguriert.xml"), "pdf", "swhersteller");

    // A component of the wrong class counts as missing.
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Die Komponente FormatInputIterator der Konfiguration "
                                                      "pdf@@swhersteller ist nicht vom erwarteten Typ - wird ignoriert"));
    BaseIntrusivePtr<FormatAbstractIterator> iterator;
    ASSERT_TRUE(engine->getInputIterator(iterator));
    EXPECT_NE(nullptr, dynamic_cast<FormatDataItemSetVEmODataIterator*>(iterator.get()));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Konfiguration des Standard-Input-Iterators"));

    EXPECT_EQ("FormatFinder", engine->getFormatFinder()->getName());
    EXPECT_NE(nullptr, engine->getFormatFinder()->getFormat(nullptr, std::string("kopf")));
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(engine->getOutputChannel(channel));
    EXPECT_NE(nullptr, dynamic_cast<RecordingOutputChannel*>(channel.get()));
    EXPECT_EQ("FormatOutputChannel", channel->getName());
    EXPECT_NE(nullptr, dynamic_cast<StubTemplateTreeFactory*>(engine->getTemplateTreeFactory().get()));

    // "A,B,,A,Fehlt,FormatFinder": A, B and A again; the missing one and the
    // one of the wrong class are logged; C is never named and not attached.
    std::list<BaseIntrusivePtr<IteratorAttendant> > attendants;
    engine->getTemplateRenderer()->getIteratorAttendants(attendants);
    std::list<std::string> names;
    for (auto& attendant : attendants) {
        names.push_back(attendant->getName());
    }
    EXPECT_EQ((std::list<std::string>{"A", "B", "A"}), names);
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Referenzierte Komponente Fehlt konnte nicht geladen werden!"));
    EXPECT_TRUE(
        capture.sink().contains(Level::Error, "Referenzierte Komponente FormatFinder konnte nicht geladen werden!"));
    EXPECT_EQ(3u, capture.sink().count(Level::Debug, "wurde initialisiert und zugewiesen"));

    BaseIntrusivePtr<AbstractDataItemSetFactory> setFactory;
    ASSERT_TRUE(engine->getDataItemSetFactory(setFactory));
    EXPECT_NE(nullptr, dynamic_cast<DataItemSetFactoryVEmOData*>(setFactory.get()));
    std::list<BaseIntrusivePtr<FormatStateService> > services = engine->getFormatStateServices();
    ASSERT_EQ(1u, services.size()); // the configured one, not the default as well
    EXPECT_NE(nullptr, dynamic_cast<RecordingService*>(services.front().get()));
    EXPECT_FALSE(capture.sink().contains(Level::Info, "benutze Standardeinstellungen"));
    for (const char* role : {"FormatFinder", "FormatOutputChannel", "FormatTemplateTreeFactory",
                             "FormatTemplateRenderer", "FormatDataService"}) {
        EXPECT_TRUE(capture.sink().contains(Level::Debug, std::string("Komponente fuer ") + role +
                                                              " gefunden und eingerichtet"))
            << role;
    }
}

TEST_F(FormatEngineAssembly, ConfigurationForAnotherPairOnly) {
    // The fixture configures xml/server only; pairs match without regard to case.
    struct Case {
        const char* type;
        const char* client;
        bool found;
    } cases[] = {{"pdf", "swhersteller", false}, {"PDF", "server", false}, {"xml", "swhersteller", false},
                 {"XML", "Server", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.client);
        ScopedLogCapture capture(Level::Info);
        BaseIntrusivePtr<FormatEngine> engine = create(fixture("xmlserver.xml"), c.type, c.client);
        const std::string pair = std::string("fuer Ausgabetyp=\"") + c.type + "\" und Klient=\"" + c.client +
                                 "\" vorhanden - ";
        EXPECT_FALSE(capture.sink().contains(Level::Info, pair + "benutze Standardeinstellungen fuer PDF"));
        if (c.found) {
            BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
            ASSERT_TRUE(engine->getOutputChannel(channel)); // the configured xml channel
            EXPECT_EQ(nullptr, dynamic_cast<vemo::print::output::pdf::OutputChannelPDF*>(channel.get()));
            EXPECT_FALSE(capture.sink().contains(Level::Fatal, pair + "Abbruch"));
        } else {
            EXPECT_TRUE(capture.sink().contains(Level::Fatal, pair + "Abbruch"));
            EXPECT_TRUE(hasNoParts(engine));
            EXPECT_FALSE(capture.sink().contains(Level::Info, "Initialisierung des FormatFinders..."));
        }
    }
}

TEST_F(FormatEngineAssembly, AnEarlierPageDescriptionsConfigurationNeverServesALaterOne) {
    BaseIntrusivePtr<FormatEngine> first = create(fixture("xmlserver.xml"), "xml", "server");
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(first->getOutputChannel(channel));

    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<FormatEngine> second = create(fixture("konfiguriert.xml"), "xml", "server");
    EXPECT_TRUE(hasNoParts(second));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "fuer Ausgabetyp=\"xml\" und Klient=\"server\" vorhanden - Abbruch"));
    EXPECT_TRUE(first->getOutputChannel(channel)); // the first engine keeps its parts
}

TEST_F(FormatEngineAssembly, EachConfiguringCreatesItsComponentsAnew) {
    const std::string xml = fixture("xmlserver.xml");
    BaseIntrusivePtr<FormatEngine> first = create(xml, "xml", "server");
    BaseIntrusivePtr<FormatEngine> second = create(xml, "xml", "server");
    BaseIntrusivePtr<vemo::print::output::OutputChannel> a, b;
    ASSERT_TRUE(first->getOutputChannel(a));
    ASSERT_TRUE(second->getOutputChannel(b));
    EXPECT_NE(a.get(), b.get());
}

TEST_F(FormatEngineAssembly, UnknownClassInAnyConfigurationEndsTheConfiguring) {
    const char* xml =
        "<vemoprint><konfigurationen>"
        "<konfiguration typ=\"xml\" klienten=\"server\">"
        "<komponente name=\"FormatOutputChannel\" klassenname=\"GibtEsNicht\"/></konfiguration>"
        "<konfiguration typ=\"pdf\" klienten=\"swhersteller\">"
        "<komponente name=\"FormatOutputChannel\" klassenname=\"RecordingOutputChannel\"/></konfiguration>"
        "</konfigurationen></vemoprint>";
    BaseIntrusivePtr<MemoryPageDescFactory> src(new MemoryPageDescFactory("unbekannt", xml));
    BaseIntrusivePtr<PageDescFactory> asSource(src.get());
    BaseIntrusivePtr<FormatEngine> engine;
    try {
        factory.createFormatEngine(engine, setId, asSource, "pdf", "swhersteller");
        FAIL() << "no exception";
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos,
                  std::string(e.what()).find("Unable to find allocator for class: AllocatorGibtEsNicht"));
    }
    ASSERT_FALSE(engine.isNull()); // the new engine, without parts
    EXPECT_TRUE(hasNoParts(engine));
}

TEST_F(FormatEngineAssembly, OverrideConfiguresWhileTheFinderReadsThePageDescription) {
    ScopedLogCapture capture(Level::Debug);
    BaseIntrusivePtr<FormatEngine> engine =
        create(fixture("konfiguriert.xml"), "xml", "server", fixture("xmlserver.xml").c_str());
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Benutze Konfigurationsueberschreibung"));
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(engine->getOutputChannel(channel));
    EXPECT_NE(nullptr, engine->getFormatFinder()->getFormat(nullptr, std::string("kopf")));
}

TEST_F(FormatEngineAssembly, OverrideWithoutConfigurationGivesTheDefaults) {
    ScopedLogCapture capture(Level::Info);
    BaseIntrusivePtr<FormatEngine> engine =
        create(fixture("konfiguriert.xml"), "pdf", "swhersteller", "<vemoprint/>");
    expectAvailableDefaults(engine);
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(engine->getOutputChannel(channel));
    EXPECT_NE(nullptr, dynamic_cast<vemo::print::output::pdf::OutputChannelPDF*>(channel.get()));
    EXPECT_TRUE(capture.sink().contains(
        Level::Info, "Keine Komponentenkonfiguration in Seitenbeschreibung vorhanden - benutze Standardeinstellungen"));
}

TEST_F(FormatEngineAssembly, PageDescriptionWithoutRootGetsNoParts) {
    ScopedLogCapture capture(Level::Error);
    BaseIntrusivePtr<FormatEngine> engine = create("<konfigurationen/>", "pdf", "swhersteller");
    EXPECT_TRUE(hasNoParts(engine));
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "Kann Wurzelelement aus Seitenbeschreibung nicht entnehmen - Abbruch"));
}

TEST_F(FormatEngineAssembly, AConfiguredChannelThatCannotBeMadeLeavesTheRoleEmpty) {
    struct Case {
        const char* what;
        const char* klassenname;
        const char* readerLine;
    } cases[] = {
        {"no class", "", "Angabe der Klasse fehlt fuer Komponente FormatOutputChannel - wird ignoriert"},
        {"no component", "FormatTemplateUpdateStrategySet",
         "Die Klasse FormatTemplateUpdateStrategySet der Komponenten FormatOutputChannel ist nicht von "
         "XMLConfigComponent abgeleitet - wird ignoriert"},
        {"no channel", "FormatFinder",
         "Die Komponente FormatOutputChannel der Konfiguration xml@@server ist nicht vom erwarteten Typ - wird "
         "ignoriert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture capture(Level::Debug);
        const std::string xml = std::string("<vemoprint><formatvorlagen><vorlage ID=\"kopf\"/></formatvorlagen>"
                                            "<konfigurationen><konfiguration typ=\"xml\" klienten=\"server\">"
                                            "<komponente name=\"FormatOutputChannel\" klassenname=\"") +
                                c.klassenname + "\"/></konfiguration></konfigurationen></vemoprint>";
        BaseIntrusivePtr<FormatEngine> engine = create(xml, "xml", "server");
        BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
        EXPECT_FALSE(engine->getOutputChannel(channel));
        EXPECT_TRUE(capture.sink().contains(Level::Error, c.readerLine) ||
                    capture.sink().contains(Level::Fatal, c.readerLine));
        EXPECT_TRUE(capture.sink().contains(
            Level::Fatal, "Ausgabekanal FormatOutputChannel der Konfiguration xml@@server kann nicht erstellt werden - "
                          "Abbruch"));
        EXPECT_FALSE(capture.sink().contains(Level::Debug, "Konfiguration des Standard-Ausgabeformats"));
        expectAvailableDefaults(engine); // the other roles keep their defaults
    }
}
