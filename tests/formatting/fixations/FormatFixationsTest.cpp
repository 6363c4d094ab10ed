/*
 * Runs page descriptions through the fixation evaluator and checks what remains: root variables,
 * static output nodes, log lines and the lifetime of business-logic objects. The fixture registers
 * small test classes with the object factory, parse turns XML into a configuration tree with a
 * finder, and a Run supplies a fresh engine for renderFixations to work on. The evaluator creates
 * the test classes by name, so they report back through the global calls record, which SetUp
 * resets. A test must parse before it renders; the tree may then serve several runs.
 */
#include "formatting/finder/FinderTestSupport.h"

#include "businesslogic/FormatStateVariables.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDFixierung.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDVorlage.h"
#include "formatting/FormatEngineRegistration.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/fixations/FormatFixationExternalCall.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "formatting/fixations/FormatFixationVariableDeclarations.h"
#include "formatting/fixations/FormatFixationsEvaluator.h"
#include "formatting/fixations/FormatGenericFixation.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "util/IllegalArgumentException.h"
#include "util/SimplyTypedMap.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace findertest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// What the test business-logic classes saw and how many of them live.
struct Calls {
    // Raised by the constructor and lowered by the destructor of TestVorbereitung, so subclasses
    // are counted as well.
    int alive = 0;
    // Highest value alive has reached; 2 would mean that a new object was built before the old one
    // was released.
    int maxAlive = 0;
    int created = 0;
    int finalizedAlive = 0; // instances alive while finalize ran
    std::list<std::string> names;
    // Collects across evaluate calls, whereas names holds just the list of the latest call.
    std::set<std::string> inNames;
    std::string wert;
};
// Global because the factory creates the instances and the tests hold no pointer to them. Objects
// must not outlive their test: one destroyed after the reset in SetUp would take alive down to -1.
Calls calls;

// Plays a well-behaved business-logic class: it records its input and sets two requested exports,
// one variable nobody asked for (extra) and one that already exists in the root context (titel).
class TestVorbereitung : public FormatFixationExternalClass {
public:
    TestVorbereitung() {
        ++calls.alive;
        ++calls.created;
        calls.maxAlive = std::max(calls.maxAlive, calls.alive);
    }
    ~TestVorbereitung() override { --calls.alive; }
    void evaluate(FormatState*, std::list<std::string> exportVariables, SimplyTypedMap* in,
                  SimplyTypedMap* out) override {
        calls.names = exportVariables;
        BasicIterator<SimplyTypedMap::entry_info_t>* iterator = nullptr;
        in->getEntryInfoIterator(&iterator);
        // Takes over the raw pointer so that the iterator is released when evaluate returns.
        BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t>> guard(iterator);
        while (iterator->hasNext()) {
            calls.inNames.insert(iterator->getNext().first);
        }
        in->getStringVariable("wert", calls.wert);
        out->setStringVariable("export.a", calls.wert);
        out->setStringVariable("export.b", "B");
        out->setStringVariable("extra", "E");
        out->setStringVariable("titel", "Neu");
    }
    // Records the count instead of a flag: 1 shows that this object is still there and that no
    // other counted object is alive beside it.
    void finalize(FormatState*) override { calls.finalizedAlive = calls.alive; }
};

// Fails in both phases. The variable is written before the throw so that a test can tell whether
// output of a failed evaluate still reaches the root context. Its finalize throws without touching
// calls.finalizedAlive.
class WerfendeVorbereitung : public TestVorbereitung {
public:
    void evaluate(FormatState*, std::list<std::string>, SimplyTypedMap*, SimplyTypedMap* out) override {
        out->setStringVariable("export.w", "x");
        throw std::runtime_error("kaputt");
    }
    void finalize(FormatState*) override { throw std::runtime_error("auch kaputt"); }
};

// Can be allocated through the factory but is no FormatFixationExternalClass, which leads to the
// type error instead of the failed instantiation.
class KeineVorbereitung : public BaseObject {};

template <class T> class TestAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new T(); }
};

// Binary mode keeps the bytes as stored, which matters because parse declares the text as
// ISO-8859-15. A file that cannot be opened yields an empty string.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(VEMO_TEST_DATA_DIR) + "/pagedesc/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FormatFixationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls = Calls();
        vemoprint_formatting_init(factory.get());
        // The key is the word Allocator followed by the klassenname used in the XML: klassenname
        // TestVorbereitung is served by AllocatorTestVorbereitung. NichtRegistriert has no entry
        // here, so its instantiation fails.
        factory.get()->registerAllocator("AllocatorTestVorbereitung", new TestAllocator<TestVorbereitung>());
        factory.get()->registerAllocator("AllocatorWerfendeVorbereitung", new TestAllocator<WerfendeVorbereitung>());
        factory.get()->registerAllocator("AllocatorKeineVorbereitung", new TestAllocator<KeineVorbereitung>());
    }

    // Has to return void because ASSERT_NE leaves the enclosing function with a plain return; the
    // results are therefore kept in members.
    void parse(const std::string& text) {
        parser = new XDParser();
        parser->parseString(text, "ISO-8859-15");
        root = parser->getConfigurationRoot();
        ASSERT_NE(nullptr, root);
        finder = new FormatFinder();
        finder->init(root);
    }

    // One static stage: a run with the root context and the static root node.
    struct Run {
        EngineState engine;
        BaseIntrusivePtr<OutputNode> staticRoot;
        explicit Run(const std::string& mandant) {
            // The one variable a fresh run starts with; EmptySectionAddsNothing counts on that.
            engine.root()->variables->setStringVariable("mandant", mandant);
            staticRoot = new OutputNode(new OutputContext(engine.root()), OutputNode::CONTAINER_BEGIN_NODE);
            // At the front of the list this node acts as the current parent, so rendered fixations
            // become its children and can be read from there.
            engine.state->outputNodes.push_front(staticRoot);
        }
        std::string rootString(const std::string& name) const {
            std::string value = "<unset>";
            engine.root()->variables->getStringVariable(name, value);
            return value;
        }
    };

    // Needs a prior parse of a text with a fixierungen section, since the first match is taken.
    // The evaluator is new each time, so anything carried from run to run could only sit in the
    // tree or the finder.
    void renderFixations(Run& run) {
        XDFixierung* section = root->getChildrenByTagname<XDFixierung>(XD_TAG_NAME_fixierungen).front();
        BaseIntrusivePtr<FormatFixationsEvaluator> evaluator(new FormatFixationsEvaluator());
        evaluator->renderFixations(section, run.engine.get(), finder.get());
    }

    ScopedObjectFactory factory;
    BaseIntrusivePtr<XDParser> parser;
    XDConfig* root = nullptr;
    BaseIntrusivePtr<FormatFinder> finder;
};

// The substitute text turns a node without format info into a readable mismatch instead of a null
// access.
std::string idOf(const BaseIntrusivePtr<OutputNode>& node) {
    return node->getFormatInfo() != nullptr ? node->getFormatInfo()->getId() : std::string("<null>");
}

// Reads from the node's own context, which keeps values as they were when the node was made, even
// if the root context changes later.
std::string snapshotString(const BaseIntrusivePtr<OutputNode>& node, const std::string& name) {
    std::string value = "<unset>";
    node->context->getStringVariable(name, value);
    return value;
}

TEST_F(FormatFixationsTest, RunOverPageDescription) {
    parse(readFixture("fixierungen_lauf.xml"));
    Run run("Muster");
    ScopedLogCapture capture(Level::Debug);
    renderFixations(run);

    // Variables of the root context.
    EXPECT_EQ("2023", run.rootString("jahr"));
    EXPECT_EQ("Neu", run.rootString("titel")); // replaced by the export of the business logic
    EXPECT_EQ("2023", run.rootString("export.a"));
    EXPECT_EQ("B", run.rootString("export.b"));
    EXPECT_EQ("E", run.rootString("extra"));
    EXPECT_EQ("2023", run.rootString("spaet"));
    EXPECT_EQ("1", run.rootString("ausgabeGlobal"));
    EXPECT_EQ("fuss", run.rootString("vorlageRef")); // attributes are variables too
    // Names that must not be left in the root context after the run; export.w belongs to the class
    // that throws in evaluate, so its output is dropped.
    for (const char* gone : {"zeile", "art", "weg", "verirrt", "export.w", "globalLokal", "inhalt"}) {
        EXPECT_FALSE(run.engine.root()->hasEntry(gone)) << gone;
    }
    // Only the root context is left: each local context opened on the way was closed again.
    EXPECT_EQ(1u, run.engine.state->contextStack.size());

    // Static output: one node per rendered fixation, in document order.
    const std::vector<BaseIntrusivePtr<OutputNode>> nodes(run.staticRoot->children.begin(),
                                                          run.staticRoot->children.end());
    // Fatal on mismatch because the lines below index up to nodes[2].
    ASSERT_EQ(3u, nodes.size());
    EXPECT_EQ("kopf", idOf(nodes[0]));
    EXPECT_EQ("fussLokal", idOf(nodes[1])); // the condition sees the fixation's own variable
    EXPECT_EQ("fussSonst", idOf(nodes[2]));
    for (const auto& node : nodes) {
        EXPECT_EQ(OutputNode::FIXATION_NODE, node->type);
        EXPECT_TRUE(node->children.empty());
    }
    EXPECT_EQ("Jahr 2023", snapshotString(nodes[0], "zeile"));
    EXPECT_EQ("kopf", snapshotString(nodes[0], "vorlageRef"));
    // The node still shows the title from before the business logic replaced it with Neu in the
    // root context. The escape \344 is the single ISO-8859-15 byte for a-umlaut, so strings keep
    // that encoding internally.
    EXPECT_EQ("Erkl\344rung Muster", snapshotString(nodes[0], "titel"));
    EXPECT_EQ("lokal", snapshotString(nodes[1], "art"));
    EXPECT_EQ("2023", snapshotString(nodes[2], "spaet"));
    // The variable art was local to the fixation before this one and must not leak into its
    // successor.
    EXPECT_EQ("<unset>", snapshotString(nodes[2], "art"));

    // What the business logic got.
    EXPECT_EQ((std::list<std::string>{"export.a", "export.b", " export.c"}), calls.names);
    EXPECT_EQ("2023", calls.wert);
    // The tag's own attributes arrive as input beside wert, but root variables such as mandant or
    // jahr do not.
    EXPECT_EQ((std::set<std::string>{"exportvariablen", "klassenname", "wert"}), calls.inNames);
    // One TestVorbereitung and one WerfendeVorbereitung. KeineVorbereitung has no counter, and the
    // unregistered and the nameless entry produce no object.
    EXPECT_EQ(2, calls.created);
    EXPECT_EQ(1, calls.finalizedAlive);
    EXPECT_EQ(0, calls.alive); // released after finalize

    const auto& sink = capture.sink();
    EXPECT_TRUE(hasLine(sink, Level::Error, "Unbekanntes Fixierungselement - wird ignoriert."));
    EXPECT_TRUE(hasLine(sink, Level::Error,
                        "Kann Vorlage \"fehlt\" fuer Fixierungselement nicht finden. Ausgabe wird ignoriert"));
    // The blank in front of export.c is part of the name, since the list is split without
    // trimming. TestVorbereitung sets no such variable, so this is reported while the other
    // exports go through.
    EXPECT_TRUE(hasLine(sink, Level::Error,
                        "Variable \" export.c\" wurde von externer Fixierungsklasse \"TestVorbereitung\" nicht "
                        "gesetzt - wird ignoriert"));
    EXPECT_TRUE(hasLine(sink, Level::Error,
                        "Exception waehrend der Ausfuehrung der externen Fixierungsklasse \"WerfendeVorbereitung\" "
                        "- wird ignoriert"));
    EXPECT_TRUE(hasLine(sink, Level::Error,
                        "Exception waehrend der Ausfuehrung von finalize der externen Fixierungsklasse "
                        "\"WerfendeVorbereitung\" - wird ignoriert"));
    EXPECT_TRUE(hasLine(sink, Level::Fatal,
                        "Instanziierung der externen Fixierungsklasse \"NichtRegistriert\" schlug fehl - wird "
                        "ignoriert"));
    EXPECT_TRUE(hasLine(sink, Level::Error,
                        "Angabe einer Fixierungsklasse ohne Klassennamen in Seitenbeschreibung - wird ignoriert"));
    EXPECT_TRUE(hasLine(sink, Level::Error,
                        "Die Klasse \"KeineVorbereitung\" ist nicht von FormatFixationExternalClass abgeleitet - "
                        "wird ignoriert"));
    // After a failed evaluate the exports are not checked one by one, so no additional line
    // complains about an unset export.w.
    EXPECT_FALSE(sink.contains(Level::Error, "export.w"));
    EXPECT_FALSE(sink.contains(Level::Error, "export.n"));
}

// Evaluates one parsed tree twice, with a new engine each time, to show that the tree keeps
// nothing from the first run.
TEST_F(FormatFixationsTest, CachedDocumentRunsAgainFromScratch) {
    parse(readFixture("fixierungen_lauf.xml"));
    {
        Run first("Erster");
        renderFixations(first);
    }
    Run second("Zweiter");
    renderFixations(second);
    // Three nodes again, not six, and below the title carries the second run's mandant.
    EXPECT_EQ(3u, second.staticRoot->children.size());
    EXPECT_EQ("Erkl\344rung Zweiter", snapshotString(second.staticRoot->children.front(), "titel"));
    // Two objects per run add up to 4, because calls is reset per test and not per run.
    EXPECT_EQ(4, calls.created);
    EXPECT_EQ(1, calls.finalizedAlive);
    EXPECT_EQ(0, calls.alive);
}

TEST_F(FormatFixationsTest, EmptySectionAddsNothing) {
    parse("<vemoprint><formatvorlagen><vorlage ID=\"a\"/></formatvorlagen><fixierungen/></vemoprint>");
    Run run("M");
    renderFixations(run);
    EXPECT_TRUE(run.staticRoot->children.empty());
    // The single variable is mandant, set by the Run constructor.
    EXPECT_EQ(1u, run.engine.root()->variables->getSize());
}

// Covers an exception that is not swallowed: errors thrown by business-logic classes are logged
// and skipped, but one from the template lookup ends the whole section.
TEST_F(FormatFixationsTest, FailingTemplateLookupStillClosesTheLocalContext) {
    parse("<vemoprint><formatvorlagen><bedingtevorlage ID=\"wirft\"><alternativen><alternative>"
          "<bedingung auswerten=\"Bedingung_variablenWert\" varname=\"zahl\" varstringwert=\"1\"/><vorlage/>"
          "</alternative></alternativen></bedingtevorlage></formatvorlagen>"
          "<fixierungen><ausgabe vorlageRef=\"wirft\"/><globalevariablen><variable varname=\"nie\" "
          "varstringwert=\"1\"/></globalevariablen></fixierungen></vemoprint>");
    Run run("M");
    // The condition of template wirft compares zahl with a string value while zahl is stored as an
    // integer, which makes the lookup throw.
    run.engine.root()->variables->setIntVariable("zahl", 1);
    EXPECT_THROW(renderFixations(run), IllegalArgumentException);
    // The context opened for the ausgabe element was popped while the exception passed through,
    // leaving just the root.
    EXPECT_EQ(1u, run.engine.state->contextStack.size());
    // The declaration follows the failing element and is therefore never reached.
    EXPECT_FALSE(run.engine.root()->hasEntry("nie"));
}

TEST_F(FormatFixationsTest, TagClassesBindTheirAttributes) {
    parse("<vemoprint><fixierungen>"
          "<ausgabe/><ausgabe lokalevariablen=\"nein\" vorlageRef=\"v\"/>"
          "<globalevariablen/><globalevariablen lokalevariablen=\"ja\"/>"
          "<fixierungsklasse klassenname=\"K\" exportvariablen=\"a,b\" vorlageRef=\"v\"/>"
          "</fixierungen></vemoprint>");
    XDFixierung* section = root->getChildrenByTagname<XDFixierung>(XD_TAG_NAME_fixierungen).front();
    // Order matters: the indexes below follow the order of the elements in the XML text.
    std::vector<XMLConfigObject*> children;
    for (const auto& child : section->getChildren()) {
        children.push_back(child.get());
    }
    ASSERT_EQ(5u, children.size());
    auto* plain = dynamic_cast<FormatGenericFixation*>(children[0]);
    auto* global = dynamic_cast<FormatGenericFixation*>(children[1]);
    auto* declarations = dynamic_cast<FormatFixationVariableDeclarations*>(children[2]);
    auto* localDeclarations = dynamic_cast<FormatFixationVariableDeclarations*>(children[3]);
    auto* call = dynamic_cast<FormatFixationExternalCall*>(children[4]);
    // A failed dynamic_cast gives null, so this one check covers the class chosen for each tag
    // before the pointers are used.
    ASSERT_TRUE(plain && global && declarations && localDeclarations && call);
    // Without attributes, ausgabe keeps its variables local, while globalevariablen does not;
    // lokalevariablen set to nein or ja overrides either default.
    EXPECT_TRUE(plain->hasLocalVariables());
    EXPECT_FALSE(plain->hasToBeRendered());
    EXPECT_EQ("", plain->getFormatId());
    EXPECT_FALSE(global->hasLocalVariables());
    EXPECT_TRUE(global->hasToBeRendered());
    EXPECT_EQ("v", global->getFormatId());
    EXPECT_FALSE(declarations->hasLocalVariables());
    EXPECT_TRUE(localDeclarations->hasLocalVariables());
    EXPECT_EQ("K", call->getClassName());
    EXPECT_EQ("a,b", call->getExportVariables());
    // The call stays unrendered even though its tag carries a vorlageRef, unlike ausgabe, where
    // the same attribute switches rendering on.
    EXPECT_FALSE(call->hasToBeRendered());
    EXPECT_EQ(25u, plain->getTagId());
    EXPECT_EQ(26u, declarations->getTagId());
    EXPECT_EQ(27u, call->getTagId());
    // Passing true overrides the local default of a tag that has already been parsed.
    plain->enableVariablesGlobally(true);
    EXPECT_FALSE(plain->hasLocalVariables());
}

// Drives the call object directly, without the evaluator, so that finalize can be left out after
// the first evaluate.
TEST_F(FormatFixationsTest, NoBusinessObjectIsCarriedIntoTheNextRun) {
    parse("<vemoprint><fixierungen><fixierungsklasse klassenname=\"TestVorbereitung\"/></fixierungen></vemoprint>");
    XDFixierung* section = root->getChildrenByTagname<XDFixierung>(XD_TAG_NAME_fixierungen).front();
    auto* call = dynamic_cast<FormatFixationExternalCall*>(section->getChildren().front().get());
    ASSERT_NE(nullptr, call);
    Run first("M");
    call->evaluate(first.engine.get());
    // Without finalize the business object stays alive, held by the call in the tree and not by
    // the run.
    EXPECT_EQ(1, calls.alive);
    // A run that never finalized: the next evaluate still starts without the old object.
    Run second("M");
    call->evaluate(second.engine.get());
    // Still 1 after two evaluates: the leftover object is released before its replacement is
    // constructed. The reverse order would give 2.
    EXPECT_EQ(1, calls.maxAlive);
    call->finalize(second.engine.get());
    EXPECT_EQ(0, calls.alive);
    // The second evaluate built its own object and did not reuse the first; finalize then released
    // it, leaving none alive.
    EXPECT_EQ(2, calls.created);
}

} // namespace
