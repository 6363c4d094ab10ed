/*
 * Checks how XMLConfigComponentReader builds components from a <konfigurationen> section and finds
 * them again by type, client and name. The fixture parses a body into a section and passes it to
 * the reader together with a test object factory, which creates the classes the document names.
 * Configurations are stored under an id made of type and client, and much of the file is about
 * which of them replaces which. The other cases cover skipped components, results handed back
 * through the caller's variables, and what a failure or a second page description leaves behind.
 */
#include "DescriptionTestDoubles.h"

#include "description/xml/XDConfig.h"
#include "description/xml/XDKonfigurationen.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "util/IllegalArgumentException.h"
#include "util/SimplyTypedMap.h"
#include "util/XMLConfigComponentReader.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>

using desctest::KeineKomponente;
using desctest::TestAndereKomponente;
using desctest::TestKomponente;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::util::XMLConfigComponentReader;

namespace {

// Members are destroyed in reverse order, so the reader and the parser go before the factory that
// created their objects.
class ComponentReaderTest : public ::testing::Test {
protected:
    // Parses <vemoprint><konfigurationen>body</konfigurationen></vemoprint> into parser.
    XDKonfigurationen* section(XDParser& parser, const std::string& body) {
        // The section belongs to the tree of the parser passed in. A test that needs two sections
        // at once must therefore use two parsers, as a second parse would replace the first tree.
        parser.parseString("<vemoprint><konfigurationen>" + body + "</konfigurationen></vemoprint>",
                           VEMOPRINT_XML_ENCODING_DEFAULT);
        std::list<XDKonfigurationen*> sections =
            parser.getConfigurationRoot()->getChildrenByTagname<XDKonfigurationen>(XD_TAG_NAME_konfigurationen);
        EXPECT_EQ(1u, sections.size());
        // The check above does not end the function, so front() relies on the parse having given
        // exactly one section.
        return sections.front();
    }

    // Expects success, so a test in which configureComponents throws calls it directly.
    void configure(const std::string& body) {
        EXPECT_TRUE(reader.configureComponents(section(parser, body), factory.get()));
    }

    // Starts with an empty list on each call. An unknown configuration leaves that list alone, so
    // it gives the same result as a configuration without components.
    std::list<std::string> componentNames(const std::string& type, const std::string& client) {
        XMLConfigComponentReader::component_list_t components;
        reader.getComponentsOfConfiguration(type, client, components);
        std::list<std::string> names;
        for (const BaseIntrusivePtr<XMLConfigComponent>& c : components) {
            names.push_back(c->getName());
        }
        return names;
    }

    static std::map<std::string, std::string> parametersOf(XMLConfigComponent* component) {
        // Starts out null; getParameters supplies the map through the reference.
        BaseIntrusivePtr<SimplyTypedMap> parameters;
        component->getParameters(parameters);
        std::map<std::string, std::string> out;
        EntryMap::entry_map_ptr_t table = parameters->getEntryMap();
        for (EntryMap::entry_map_t::const_iterator it = table->begin(); it != table->end(); ++it) {
            // out[it->first] creates the entry, and getStringVariable writes the value straight
            // into it.
            parameters->getStringVariable(it->first, out[it->first]);
        }
        return out;
    }

    desctest::ScopedTestObjectFactory factory;
    XDParser parser;
    XMLConfigComponentReader reader;
};

// Only the first and the last of the six components are usable. The four between them have a class
// of the wrong kind, no name, no class, or a class that gives no object; each is logged and
// skipped without losing those after it.
TEST_F(ComponentReaderTest, ComponentsWithParametersAndSkippedElements) {
    ScopedLogCapture capture(Level::Debug);
    configure("<konfiguration name=\"k\" typ=\"pdf\" klienten=\"swhersteller\">"
              "<komponente name=\"FormatFinder\" klassenname=\"TestKomponente\" extra=\"e\">"
              "<variable varname=\"p\" varstringwert=\"1\"/><variable varname=\"extra\" varstringwert=\"v\"/>"
              "</komponente>"
              "<komponente name=\"kaputt\" klassenname=\"KeineKomponente\"/>"
              "<komponente klassenname=\"TestKomponente\"/>"
              "<komponente name=\"ohneklasse\"/>"
              "<komponente name=\"leer\" klassenname=\"Leer\"/>"
              "<komponente name=\"FormatTemplateRenderer\" klassenname=\"TestAndereKomponente\"/>"
              "</konfiguration>");
    EXPECT_EQ((std::list<std::string>{"FormatFinder", "FormatTemplateRenderer"}),
              componentNames("pdf", "swhersteller"));
    // An object of this class is of no use to the reader, because it is not an XMLConfigComponent.
    // The count of zero shows that none is left alive after the refusal.
    EXPECT_EQ(0, KeineKomponente::liveInstances);

    BaseIntrusivePtr<TestKomponente> finder;
    // Asserted rather than expected, because finder is dereferenced below.
    ASSERT_TRUE(reader.getComponent("pdf", "swhersteller", "FormatFinder", finder));
    // Attributes (name and class included) win over variables of the same name.
    EXPECT_EQ((std::map<std::string, std::string>{
                  {"extra", "e"}, {"klassenname", "TestKomponente"}, {"name", "FormatFinder"}, {"p", "1"}}),
              parametersOf(finder.get()));

    const vemo::logger::MemoryLogSink& sink = capture.sink();
    EXPECT_TRUE(sink.contains(Level::Fatal, "Die Klasse KeineKomponente der Komponenten kaputt ist nicht von "
                                            "XMLConfigComponent abgeleitet - wird ignoriert"));
    EXPECT_TRUE(sink.contains(Level::Fatal, "Komponente *ohne* Namen angegeben - wird ignoriert"));
    // A missing class is logged as an error, the other three cases as fatal.
    EXPECT_TRUE(sink.contains(Level::Error, "Angabe der Klasse fehlt fuer Komponente ohneklasse - wird ignoriert"));
    EXPECT_TRUE(sink.contains(Level::Fatal, "Kann die Klasse Leer der Komponenten leer nicht finden - wird ignoriert"));
}

// A configuration is identified by its type and client, not by its name. The fourth one gives
// neither, takes the defaults "pdf" and "swhersteller" and so gets the id of "zuerst", whose
// component "alt" disappears with it.
TEST_F(ComponentReaderTest, ConfigurationIdsNamesAndDefaults) {
    ScopedLogCapture capture(Level::Warn);
    configure("<konfiguration name=\"zuerst\" typ=\"pdf\" klienten=\"swhersteller\">"
              "<komponente name=\"alt\" klassenname=\"TestKomponente\"/></konfiguration>"
              "<konfiguration name=\"xmlserver\" typ=\"xml\" klienten=\"server\"/>"
              "<konfiguration name=\"beide\" typ=\"pdf\" klienten=\"server,swhersteller\"/>"
              "<konfiguration><komponente name=\"neu\" klassenname=\"TestKomponente\"/></konfiguration>");
    EXPECT_EQ("pdf@@swhersteller", reader.createConfigId("pdf", "swhersteller"));
    EXPECT_EQ(" pdf@@x ", reader.createConfigId(" PDF", "x ")); // folded, not trimmed
    EXPECT_TRUE(reader.containsConfigurationFor("xml", "server"));
    EXPECT_TRUE(reader.containsConfigurationFor("XML", "Server"));
    EXPECT_FALSE(reader.containsConfigurationFor("xml ", "server"));
    // The client list is one undivided part of the id: "server,swhersteller" is not split, so
    // asking for "server" alone finds nothing.
    EXPECT_FALSE(reader.containsConfigurationFor("pdf", "server"));
    // In sorted order the ids are "pdf@@server,swhersteller", "pdf@@swhersteller" and
    // "xml@@server", which puts "beide" first in the list of names below and "xmlserver" last.
    EXPECT_TRUE(reader.containsConfigurationFor("pdf", "server,swhersteller"));
    // The last configuration without typ and klienten replaced "zuerst" completely.
    EXPECT_EQ((std::list<std::string>{"neu"}), componentNames("pdf", "swhersteller"));
    // Ordered by configuration id, not by document order.
    EXPECT_EQ((std::list<std::string>{"beide", "", "xmlserver"}), reader.getConfigurationNames());
    // One warning for the missing type and one for the missing client, both from the fourth
    // configuration.
    EXPECT_EQ(2u, capture.sink().count(Level::Warn, "Seitenbeschreibung muss angepasst werden!"));
    EXPECT_TRUE(capture.sink().contains(Level::Warn, "kein (Ausgabe-) Typ angegeben. Annahme \"pdf\" per Default."));
    EXPECT_TRUE(
        capture.sink().contains(Level::Warn, "kein (Ziel-) Client angegeben. Annahme \"swhersteller\" per Default."));
}

// Type and client are folded to lower case when stored and when looked up, so both configurations
// share the id "pdf@@swhersteller" and one remains. Its components are replaced, not merged: "alt"
// is gone.
TEST_F(ComponentReaderTest, ALaterConfigurationEqualButForCaseReplacesTheEarlier) {
    configure("<konfiguration typ=\"pdf\" klienten=\"swhersteller\">"
              "<komponente name=\"alt\" klassenname=\"TestKomponente\"/></konfiguration>"
              "<konfiguration name=\"gross\" typ=\"PDF\" klienten=\"SWHersteller\">"
              "<komponente name=\"neu\" klassenname=\"TestKomponente\"/></konfiguration>");
    EXPECT_EQ((std::list<std::string>{"gross"}), reader.getConfigurationNames());
    EXPECT_EQ((std::list<std::string>{"neu"}), componentNames("Pdf", "swHERSTELLER"));
    BaseIntrusivePtr<TestKomponente> out;
    EXPECT_TRUE(reader.getComponent("pdf", "swhersteller", "neu", out));
    EXPECT_FALSE(reader.getComponent("pdf", "swhersteller", "NEU", out)); // names stay exact
}

// Tells apart the two ways a lookup can fail: an unknown name leaves the caller's pointer as it
// was, while a component of another class sets it to null. Callers must go by the return value,
// since a pointer that is still set proves nothing.
TEST_F(ComponentReaderTest, GetComponentByNameAndClass) {
    ScopedLogCapture capture(Level::Error);
    configure("<konfiguration typ=\"pdf\" klienten=\"server\">"
              "<komponente name=\"doppelt\" klassenname=\"TestAndereKomponente\"/>"
              "<komponente name=\"doppelt\" klassenname=\"TestKomponente\"/>"
              "</konfiguration>");
    // Filled beforehand, because with a null pointer the two failures would look alike.
    BaseIntrusivePtr<TestKomponente> out(new TestKomponente());
    BaseIntrusivePtr<TestKomponente> before = out;
    EXPECT_FALSE(reader.getComponent("pdf", "server", "fehlt", out));
    EXPECT_EQ(before, out);
    // Only the first component of a name counts; of another class it empties out.
    EXPECT_FALSE(reader.getComponent("pdf", "server", "doppelt", out));
    // The second "doppelt" would have the right class, but the search does not go on to it.
    EXPECT_TRUE(out.isNull());
    EXPECT_TRUE(capture.sink().contains(
        Level::Error,
        "Die Komponente doppelt der Konfiguration pdf@@server ist nicht vom erwarteten Typ - wird ignoriert"));
    // With the base class as target the class check cannot fail, which shows which of the two was
    // found: the first one.
    BaseIntrusivePtr<XMLConfigComponent> any;
    EXPECT_TRUE(reader.getComponent("pdf", "server", "doppelt", any));
    EXPECT_NE(nullptr, dynamic_cast<TestAndereKomponente*>(any.get()));
    EXPECT_FALSE(reader.getComponent("pdf", "swhersteller", "doppelt", any));
}

// An unknown configuration leaves the list with its one component. A known one without components
// empties it, so the list is replaced rather than appended to.
TEST_F(ComponentReaderTest, UnknownConfigurationLeavesTheCallersList) {
    configure("<konfiguration typ=\"xml\" klienten=\"server\"/>");
    XMLConfigComponentReader::component_list_t components;
    components.push_back(BaseIntrusivePtr<XMLConfigComponent>(new TestKomponente()));
    reader.getComponentsOfConfiguration("pdf", "swhersteller", components);
    EXPECT_EQ(1u, components.size());
    reader.getComponentsOfConfiguration("xml", "server", components);
    EXPECT_TRUE(components.empty());
}

// A new page description never keeps the configurations of the one before;
// components already handed out live on with their holders.
TEST_F(ComponentReaderTest, SecondPageDescriptionReplacesAllConfigurations) {
    configure("<konfiguration typ=\"pdf\" klienten=\"swhersteller\">"
              "<komponente name=\"erste\" klassenname=\"TestKomponente\"/></konfiguration>"
              "<konfiguration typ=\"xml\" klienten=\"server\">"
              "<komponente name=\"nurErste\" klassenname=\"TestKomponente\"/></konfiguration>");
    BaseIntrusivePtr<TestKomponente> kept;
    // Takes a reference of its own, which has to keep the component alive once the reader drops
    // the configuration.
    ASSERT_TRUE(reader.getComponent("xml", "server", "nurErste", kept));

    // A parser of its own leaves the first tree in place, so what disappears below is due to the
    // reader and not to a replaced tree.
    XDParser second;
    EXPECT_TRUE(
        reader.configureComponents(section(second, "<konfiguration typ=\"pdf\" klienten=\"swhersteller\">"
                                                   "<komponente name=\"zweite\" klassenname=\"TestKomponente\"/>"
                                                   "</konfiguration>"),
                                   factory.get()));
    // The second description does not mention this id, so it has to be gone: the whole set is
    // replaced, not just the ids that occur again.
    EXPECT_FALSE(reader.containsConfigurationFor("xml", "server"));
    EXPECT_EQ((std::list<std::string>{"zweite"}), componentNames("pdf", "swhersteller"));
    EXPECT_EQ("nurErste", kept->getName());
    // A count of 1 means that kept is the last holder and that the reader has given up its
    // reference.
    EXPECT_EQ(1, kept->getReferenceCount());
}

// A class the factory does not know throws, unlike the faulty components above, which are logged
// and skipped. The configuration finished before it stays available. The one being read is not
// stored at all, although its first component "a" was valid, so callers never see it half filled.
TEST_F(ComponentReaderTest, UnknownClassThrowsAndKeepsEarlierConfigurations) {
    XDKonfigurationen* konfigurationen =
        section(parser, "<konfiguration typ=\"xml\" klienten=\"server\"/>"
                        "<konfiguration typ=\"pdf\" klienten=\"swhersteller\">"
                        "<komponente name=\"a\" klassenname=\"TestKomponente\"/>"
                        "<komponente name=\"b\" klassenname=\"GibtEsNicht\"/></konfiguration>");
    EXPECT_THROW(reader.configureComponents(konfigurationen, factory.get()), IllegalArgumentException);
    EXPECT_TRUE(reader.containsConfigurationFor("xml", "server"));
    EXPECT_FALSE(reader.containsConfigurationFor("pdf", "swhersteller"));
}

} // namespace
