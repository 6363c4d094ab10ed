/*
 * Takes a format engine through its four stages, beginOutput, renderStaticContent,
 * renderDynamicContent and finalizeOutput, and checks what each leaves behind. One state object
 * passes through the stages and carries the context stack, the output nodes and a status: 1 when
 * new, 2 to 5 after the successive stages, 6 when the channel asked to stop, 7 after an error. The
 * doubles for channel, tree, renderer and service write into one shared event log, which makes the
 * order of calls across them comparable. The fixture wires a complete engine; the failure tests
 * then remove or break one part and look at status, log lines and what is left on the stack.
 */
#include "doubles/EngineObjectFactoryScope.h"
#include "doubles/EventLog.h"
#include "doubles/MemoryPageDescFactory.h"
#include "doubles/RecordingAttendant.h"
#include "doubles/RecordingOutputChannel.h"
#include "doubles/RecordingTemplateRenderer.h"
#include "doubles/StubTemplateTreeFactory.h"

#include "businesslogic/FormatState.h"
#include "data/AbstractDataItemSet.h"
#include "data/synthetic/DataItemSetFactorySynthetic.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineState.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "output/OutputWriterVEmOBuffer.h"
#include "util/IllegalStateException.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/logger/Logger.h>
#include <vemo/util/VEmOBuffer.h>
#include <vemo/util/VemoTypedMap.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace enginedoubles;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::output::OutputWriter;
using vemo::print::output::OutputWriterVEmOBuffer;

namespace {

// Builds a new parser on each call and bypasses the factory, so no cached page description can
// leak from one test into another.
BaseIntrusivePtr<XDParser> parse(const std::string& xml) {
    BaseIntrusivePtr<XDParser> parser(new XDParser());
    parser->parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
    return parser;
}

const char* const MINIMAL = "<vemoprint><laufdaten ID=\"wurzel\"/></vemoprint>";

// An engine wired with the doubles, the standard iterator and the finder,
// and a synthetic data item set over a CSV fixture.
class FormatEngineRun : public ::testing::Test {
protected:
    // The event log is shared by all doubles and is emptied first, so entries of an earlier test
    // cannot show up in a comparison.
    void SetUp() override {
        testEventLog().clear();
        engine = new FormatEngine();
        channel = new RecordingOutputChannel();
        tree = new StubTemplateTreeFactory();
        renderer = new RecordingTemplateRenderer();
        // Needs the engine to exist already, since it stores both the parser and the finder in it.
        setParser(MemoryPageDescFactory::readFixture("pagedesc/engine/lauf.xml"));

        BaseIntrusivePtr<FormatAbstractIterator> iterator(new FormatDataItemSetVEmODataIterator());
        engine->setInputIterator(iterator);
        // The engine takes a base-class pointer, while the fixture keeps the derived one. Both
        // refer to the same object, so the tests can read what the double recorded after the
        // engine has used it. The same applies to the tree and the renderer below.
        BaseIntrusivePtr<vemo::print::output::OutputChannel> asChannel(channel.get());
        engine->setOutputChannel(asChannel);
        BaseIntrusivePtr<FormatTemplateTreeFactory> asTree(tree.get());
        engine->setTemplateTreeFactory(asTree);
        BaseIntrusivePtr<FormatAbstractTemplateRenderer> asRenderer(renderer.get());
        engine->setTemplateRenderer(asRenderer);
        BaseIntrusivePtr<FormatStateService> service(new RecordingService("DataSetServiceVEmOData"));
        engine->addFormatStateService(service);

        writer = new OutputWriterVEmOBuffer(&buffer);
        // These two entries are what the static snapshot is compared with later; adding a third
        // here would break the checks on staticRootVariables.
        parameters["vemo.betriebsmodus"] = "Test";
        parameters["vemo.print.ersteSeiteDruck"] = "0";
    }

    // Replaces parser and finder together. The finder is initialised from this parser's
    // configuration root, so changing the parser alone would leave a finder that still works on
    // the previous page description. Call it before begin().
    void setParser(const std::string& xml) {
        BaseIntrusivePtr<XDParser> parser = parse(xml);
        engine->setParser(parser);
        BaseIntrusivePtr<FormatAbstractFinder> finder(new FormatFinder());
        finder->init(parser->getConfigurationRoot());
        engine->setFormatFinder(finder);
    }

    BaseIntrusivePtr<FormatEngineState> begin() {
        std::string unterfallart = "ESt";
        BaseIntrusivePtr<FormatEngineState> state;
        // beginOutput returns a raw pointer that already carries one reference for the caller.
        // adopt takes that reference over without counting again; an ordinary assignment would
        // raise the count to 2 and the state would never be freed. The full run checks that the
        // count is exactly 1.
        state.adopt(engine->beginOutput(unterfallart, writer, parameters, channelParameters));
        return state;
    }

    // Reads the CSV fixture through the synthetic factory. That factory is a local, so the
    // returned set has to remain usable after the factory is gone.
    BaseIntrusivePtr<AbstractDataItemSet> csvSet() {
        vemo::print::data::synthetic::DataItemSetFactorySynthetic factory;
        BaseIntrusivePtr<SimplyTypedMap> params(new SimplyTypedMap());
        params->setStringVariable("csvDatei", std::string(VEMO_TEST_DATA_DIR) + "/csv/engine/felder.csv");
        factory.setParameters(params);
        BaseIntrusivePtr<DataItemSetId> id(new DataItemSetIdSteuerfall(&steuerfall));
        BaseIntrusivePtr<AbstractDataItemSet> set;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns something.
        EXPECT_TRUE(factory.getDataItemSet(id, set));
        return set;
    }

    // First member and thus destroyed last, because the ids made in csvSet() hold its address.
    vemo::data::VEmOSteuerFallBase steuerfall;
    EngineObjectFactoryScope factoryScope;
    BaseIntrusivePtr<FormatEngine> engine;
    BaseIntrusivePtr<RecordingOutputChannel> channel;
    BaseIntrusivePtr<StubTemplateTreeFactory> tree;
    BaseIntrusivePtr<RecordingTemplateRenderer> renderer;
    // Has to stay declared before writer, which gets its address: members are destroyed in reverse
    // order, so the writer goes first.
    vemo::util::VEmOBuffer buffer;
    BaseIntrusivePtr<OutputWriter> writer;
    std::map<std::string, std::string> parameters;
    vemo::util::VemoTypedMap channelParameters;
};

} // namespace

TEST_F(FormatEngineRun, FullRunGoesThroughStatesOneToFive) {
    ScopedLogCapture capture(Level::Debug);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    ASSERT_EQ(2, state->status);
    EXPECT_EQ(1, state->getReferenceCount()); // handed over with exactly the caller's reference
    // The state points to the parser's own root element, not to a copy, and the tree factory is
    // given that same pointer.
    EXPECT_EQ(engine->getParser()->getConfigurationRoot(), state->pageDescriptionRoot);
    EXPECT_EQ(state->pageDescriptionRoot, tree->builtFrom);
    EXPECT_EQ("ESt", channel->preparedName);
    EXPECT_TRUE(channel->preparedWithWriter);

    // Set after beginOutput, when the static snapshot has already been taken. It must therefore be
    // missing from the static root's variables checked below.
    state->contextStack.front()->variables->setIntVariable("vemoprint.framework.mode", 1);
    engine->renderStaticContent(state.get());
    ASSERT_EQ(3, state->status);

    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    engine->renderDynamicContent(state.get(), set);
    ASSERT_EQ(4, state->status);

    engine->finalizeOutput(state.get());
    ASSERT_EQ(5, state->status);

    // Comparing the complete list also catches calls that are doubled or unexpected. The order
    // matters: the service knows the state before the channel is prepared, the tree is built after
    // the channel has agreed, and the data assignment is closed before rendering starts.
    const std::vector<std::string> expected = {
        "service.setFormatEngineState:DataSetServiceVEmOData",
        "channel.prepareOutput",
        "tree.createTemplateTree",
        "channel.addStaticOutput",
        "tree.prepareDataAssignment",
        "tree.finalizeDataAssignment",
        "renderer.renderTemplate",
        "channel.addDynamicOutput",
        "channel.finalizeOutput",
    };
    EXPECT_EQ(expected, testEventLog());

    // Static root: a container over a snapshot holding the initial parameters only.
    EXPECT_EQ(OutputNode::CONTAINER_BEGIN_NODE, channel->staticNodeType);
    EXPECT_EQ(0u, channel->staticChildren);
    EXPECT_EQ((std::vector<std::string>{"vemo.betriebsmodus", "vemo.print.ersteSeiteDruck"}),
              channel->staticRootVariables);

    // Items in set order, the six-digit id corrected by the set; the rendered
    // contexts inherit the root context's global variable.
    EXPECT_EQ((std::vector<std::string>{"0100001", "0100002", "0100009", "0200101"}), tree->assignedIds);
    // One id=value line per assigned item, in the same order as assignedIds, shows that the values
    // arrive in the caller's buffer by way of the writer.
    EXPECT_EQ("0100001=Max\n0100002=Mustermann\n0100009=wird ignoriert\n0200101=12,50\n", buffer.toString());

    // Only the first dateniterator counts; the unknown and the empty class
    // names are logged; a registered class that is no attendant is dropped.
    EXPECT_EQ(2u, renderer->attendantsSeen);
    EXPECT_TRUE(capture.sink().contains(
        Level::Error, "Kann Attenderklasse nicht erstellen fuer: <beobachter =\"GibtEsNicht\">, Ausnahme: Exception in: "));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Grund: Unable to find allocator for class: AllocatorGibtEsNicht"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Kann Attenderklasse nicht erstellen fuer: <beobachter =\"\">"));
    // The shorter text matches both kinds of line. Two hits mean one for the unknown and one for
    // the empty class name; the registered class that is no attendant adds none.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Kann Attenderklasse nicht erstellen"));

    // What a completed run leaves.
    EXPECT_TRUE(state->contextStack.empty());
    // After finalizeOutput the state no longer points into the page description, so code that
    // keeps the state has to fetch the root from the parser.
    EXPECT_EQ(nullptr, state->pageDescriptionRoot);
    // The dynamic root node is gone and the static one remains as the single entry.
    ASSERT_EQ(1u, state->outputNodes.size());
    EXPECT_EQ(OutputNode::CONTAINER_BEGIN_NODE, state->outputNodes.front()->type);

    // The service is registered in the run's format state under its name.
    BaseIntrusivePtr<RecordingService> registered;
    EXPECT_TRUE(state->formatState->getService("DataSetServiceVEmOData", registered));
    // The service refers to the very state whose format state it is registered in, not to a copy.
    EXPECT_EQ(state.get(), registered->receivedState);

    const char* const lines[] = {"Einrichtung der Services fuer Businesslogiken...", "Aufbau des Template-Baums...",
                                 "Aufruf des Input-Iterators", "Setting up and installing iterator attendants..."};
    for (const char* line : lines) {
        EXPECT_TRUE(capture.sink().contains(Level::Info, line)) << line;
    }
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Einrichtung des Services DataSetServiceVEmOData..."));
    EXPECT_TRUE(capture.sink().contains(
        Level::Debug, "Repraesentation der Zwischenschicht wird fuer Durck \"wurzel\" an den Ausgabekanel geschickt..."));
}

TEST_F(FormatEngineRun, StaticSnapshotHoldsOnlyTheInitialParametersAndOnlyTheFirstSectionCounts) {
    BaseIntrusivePtr<FormatEngineState> state = begin();
    // Added to the live root context after beginOutput. The snapshot was taken earlier, so the
    // channel still sees two variables and not three.
    state->contextStack.front()->variables->setStringVariable("spaeter", "x");
    engine->renderStaticContent(state.get()); // sets "titel" globally
    std::string titel;
    ASSERT_TRUE(state->contextStack.front()->variables->getStringVariable("titel", titel));
    // \344 is the octal escape for a single Latin-1 byte. The parsed text is expected in that
    // encoding, and the escape keeps the comparison independent of the encoding of this source
    // file.
    EXPECT_EQ("Einkommensteuererkl\344rung", titel);
    EXPECT_EQ(2u, channel->staticRootVariables.size());
    std::string zweiter;
    EXPECT_FALSE(state->contextStack.front()->variables->getStringVariable("zweiterAbschnitt", zweiter));
}

TEST_F(FormatEngineRun, WithoutInputIteratorNothingIsPrepared) {
    ScopedLogCapture capture(Level::Fatal);
    // Replaces the wired engine with one that gets nothing but a channel. Parser and tree factory
    // are missing as well, yet the fatal line names the iterator, so that check comes before
    // theirs.
    engine = new FormatEngine();
    BaseIntrusivePtr<vemo::print::output::OutputChannel> asChannel(channel.get());
    engine->setOutputChannel(asChannel);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    EXPECT_EQ(7, state->status);
    // A failed beginOutput also returns a state that belongs to the caller, so begin() can adopt
    // it the same way as after success.
    EXPECT_EQ(1, state->getReferenceCount());
    EXPECT_TRUE(state->contextStack.empty());
    EXPECT_TRUE(state->outputNodes.empty());
    EXPECT_TRUE(testEventLog().empty()); // the channel was not asked
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Kein Input-Iterator gesetzt - Abbruch des Ausdrucks"));
}

TEST_F(FormatEngineRun, WithoutTemplateTreeFactoryTheRootAndServicesStand) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<FormatTemplateTreeFactory> none;
    // This setter accepts an empty pointer and so removes the part, unlike setInputIterator, which
    // keeps the old one.
    engine->setTemplateTreeFactory(none);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    EXPECT_EQ(7, state->status);
    // The missing factory is noticed after root context, static root node and services have been
    // set up, but before the channel is prepared. That is why the event log below holds the
    // service call alone.
    ASSERT_EQ(1u, state->contextStack.size());
    EXPECT_EQ("_rootContext_", state->contextStack.front()->getName());
    EXPECT_EQ(1u, state->outputNodes.size());
    BaseIntrusivePtr<RecordingService> registered;
    EXPECT_TRUE(state->formatState->getService("DataSetServiceVEmOData", registered));
    EXPECT_EQ((std::vector<std::string>{"service.setFormatEngineState:DataSetServiceVEmOData"}), testEventLog());
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "TemplateTreeFactory ist nicht gesetzt - Abbruch des Ausdrucks"));
}

TEST_F(FormatEngineRun, WithoutOutputChannelBeginOutputEndsInError) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<vemo::print::output::OutputChannel> none;
    engine->setOutputChannel(none);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    EXPECT_EQ(7, state->status);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Kein Ausgabekanal gesetzt - Abbruch des Ausdrucks"));
    // Without a channel there is nothing to ask at the end, so finalizeOutput throws. With a
    // channel present it does accept a state in status 7, as FormatEngineRenderFailure shows.
    EXPECT_THROW(engine->finalizeOutput(state.get()), IllegalStateException);
}

TEST_F(FormatEngineRun, ParserWithoutDocumentEndsInError) {
    ScopedLogCapture capture(Level::Fatal);
    // The parser object exists but has parsed nothing. The check therefore has to look at the
    // document and not just at whether a parser is set.
    BaseIntrusivePtr<XDParser> empty(new XDParser());
    engine->setParser(empty);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    EXPECT_EQ(7, state->status);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Keine Seitenbeschreibung eingelesen - Abbruch des Ausdrucks"));
}

TEST_F(FormatEngineRun, ChannelThatAsksToStopAtPrepareEndsTheRun) {
    ScopedLogCapture capture(Level::Info);
    // With this result the channel double requests a stop; the status becomes 6 and not 7, because
    // a requested stop is not an error.
    channel->prepareResult = 2;
    BaseIntrusivePtr<FormatEngineState> state = begin();
    EXPECT_EQ(6, state->status);
    EXPECT_EQ(1u, capture.sink().count(Level::Fatal, "Der Ausgabekanal fordert den Abbruch der Ausgabe an."));

    // Once stopped, these two calls return early with an information line and neither throw nor
    // change the status.
    engine->renderStaticContent(state.get());
    engine->finalizeOutput(state.get());
    EXPECT_EQ(6, state->status);
    EXPECT_TRUE(capture.sink().contains(Level::Info,
                                        "Ignoring call because rendering  has been stoped by client before."));
    // Differs from the previous text by one space: the two stages have separate messages, so both
    // are looked for.
    EXPECT_TRUE(capture.sink().contains(Level::Info,
                                        "Ignoring call because rendering has been stoped by client before."));
    // The tree factory is missing from the list, so the stop takes effect before the template tree
    // is built.
    EXPECT_EQ((std::vector<std::string>{"service.setFormatEngineState:DataSetServiceVEmOData", "channel.prepareOutput"}),
              testEventLog());
}

TEST_F(FormatEngineRun, ChannelThatRefusesToFinishStopsTheRun) {
    ScopedLogCapture capture(Level::Fatal);
    // The stop comes at the very last step, after all content has been handed over.
    channel->finalizeResult = 2;
    BaseIntrusivePtr<FormatEngineState> state = begin();
    engine->renderStaticContent(state.get());
    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    engine->renderDynamicContent(state.get(), set);
    engine->finalizeOutput(state.get());
    EXPECT_EQ(6, state->status);
    EXPECT_EQ(1u, capture.sink().count(Level::Fatal, "Der Ausgabekanal fordert den Abbruch der Ausgabe an."));
    // finalizeOutput clears the contexts also when the channel refuses, so status 6 from this
    // stage leaves an empty stack just as status 5 does.
    EXPECT_TRUE(state->contextStack.empty());
}

// A failing renderer or hand-over: one FATAL line naming the root element,
// status 7, and the dynamic root node and every context above the root are
// gone again, also those the renderer left open.
struct RenderFailureCase {
    const char* name;
    // Each case sets either this or channelThrows, so the cause of a failure is unambiguous.
    RecordingTemplateRenderer::failure_t rendererFailure;
    bool channelThrows;
    // Looked for exactly once: a failure that was logged at two levels of the call chain would
    // fail the test.
    const char* fatalLine;
};

// Adds the case parameter to the complete engine fixture, so SetUp, begin() and csvSet() work here
// as in the plain tests.
class FormatEngineRenderFailure : public FormatEngineRun,
                                  public ::testing::WithParamInterface<RenderFailureCase> {};

TEST_P(FormatEngineRenderFailure, SetsErrorAndCleansUp) {
    const RenderFailureCase& c = GetParam();
    ScopedLogCapture capture(Level::Fatal);
    renderer->failure = c.rendererFailure;
    channel->throwOnDynamic = c.channelThrows;
    BaseIntrusivePtr<FormatEngineState> state = begin();
    engine->renderStaticContent(state.get());
    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    // Returns normally in all three cases: the engine catches the exception and reports it through
    // status and log. A caller that does not look at the status will not notice the failure.
    engine->renderDynamicContent(state.get(), set);

    EXPECT_EQ(7, state->status);
    EXPECT_EQ(1u, capture.sink().count(Level::Fatal, c.fatalLine)) << c.fatalLine;
    ASSERT_EQ(1u, state->outputNodes.size());
    EXPECT_EQ(0u, state->outputNodes.front()->children.size()); // the static root
    ASSERT_EQ(1u, state->contextStack.size());
    EXPECT_EQ("_rootContext_", state->contextStack.front()->getName());

    // Kept as the run defines it: finishing after an error still asks the channel.
    engine->finalizeOutput(state.get());
    // The status goes from 7 to 5. Whoever needs to know whether rendering failed has to read it
    // before calling finalizeOutput.
    EXPECT_EQ(5, state->status);
}

// A std::exception contributes its message to the fatal line. Something thrown that is not derived
// from it has no message, so the engine uses a separate text. The third case shows that an
// exception during hand-over to the channel ends in the same handler as one from the renderer.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatEngineRenderFailure,
    ::testing::Values(
        RenderFailureCase{"rendererThrowsStdException", RecordingTemplateRenderer::THROW_STD, false,
                          "Exception waehrend der Ausgabegenerierung des Wurzelelements wurzel erhalten. Ausdruck wird "
                          "ignoriert. Exception Meldung: Renderer kaputt"},
        RenderFailureCase{"rendererThrowsSomethingElse", RecordingTemplateRenderer::THROW_OTHER, false,
                          "Unbekannte Exception waehrend der Ausgabegenerierung des Wurzelements wurzel erhalten. "
                          "Ausdruck wird ignoriert."},
        RenderFailureCase{"channelThrowsOnHandOver", RecordingTemplateRenderer::NO_FAILURE, true,
                          "Exception waehrend der Ausgabegenerierung des Wurzelelements wurzel erhalten. Ausdruck wird "
                          "ignoriert. Exception Meldung: Kanal defekt"}),
    [](const ::testing::TestParamInfo<RenderFailureCase>& info) { return std::string(info.param.name); });

TEST_F(FormatEngineRun, MissingRendererFailsTheDynamicStageOnly) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<FormatAbstractTemplateRenderer> none;
    // beginOutput and the static stage work without a renderer; its absence is noticed in the
    // dynamic stage, which then ends with status 7.
    engine->setTemplateRenderer(none);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    engine->renderStaticContent(state.get());
    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    engine->renderDynamicContent(state.get(), set);
    EXPECT_EQ(7, state->status);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Kein Template-Renderer gesetzt - Abbruch des Ausdrucks"));
    EXPECT_EQ(1u, state->contextStack.size());
}

TEST_F(FormatEngineRun, WithoutRunningDataNothingGoesToTheChannel) {
    ScopedLogCapture capture(Level::Error);
    // Well-formed and with a valid root, but without a laufdaten element, so there is nothing to
    // render dynamically. It replaces the page description from SetUp and must come before
    // begin().
    setParser("<vemoprint><fixierungen/></vemoprint>");
    BaseIntrusivePtr<FormatEngineState> state = begin();
    engine->renderStaticContent(state.get());
    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    engine->renderDynamicContent(state.get(), set);
    // The status stays where the static stage left it. Having nothing to print is logged as an
    // error but does not count as a failed run, so it is not 7.
    EXPECT_EQ(3, state->status);
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Keine Elemente zur Ausgabe erhalten. Ausgabe wird ignoriert"));
    // Counts one entry instead of comparing the whole log, since the earlier stages have recorded
    // their calls there too.
    EXPECT_EQ(0, std::count(testEventLog().begin(), testEventLog().end(), std::string("channel.addDynamicOutput")));
    EXPECT_EQ(1u, state->contextStack.size());
    EXPECT_EQ(1u, state->outputNodes.size());
}

TEST_F(FormatEngineRun, FailingDataAssignmentLeavesTheStageWithItsStatus) {
    tree->throwOnPrepare = true;
    BaseIntrusivePtr<FormatEngineState> state = begin();
    engine->renderStaticContent(state.get());
    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    // An exception from the tree factory's prepare step reaches the caller, whereas one from the
    // renderer is caught and turned into status 7. Callers of this stage have to be ready for both
    // ways.
    EXPECT_THROW(engine->renderDynamicContent(state.get(), set), IllegalStateException);
    EXPECT_EQ(3, state->status);
    // The root context alone is left, so a context opened for the dynamic stage does not stay
    // behind when the exception passes through.
    EXPECT_EQ(1u, state->contextStack.size());
}

TEST_F(FormatEngineRun, StaticStageOnAnUnpreparedStateThrows) {
    std::string unterfallart = "ESt";
    // Built directly and not by beginOutput, so it is in status 1, while the static stage expects
    // 2.
    BaseIntrusivePtr<FormatEngineState> state(new FormatEngineState(unterfallart));
    try {
        engine->renderStaticContent(state.get());
        FAIL() << "no exception";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("FormatEngine is not in state PREPARED"));
    }
    // The refusal leaves the status alone. A call out of order throws and does not turn the state
    // into a failed one.
    EXPECT_EQ(1, state->status);
}

TEST_F(FormatEngineRun, SetInputIteratorRefusesAnEmptyPointer) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<FormatAbstractIterator> before;
    // Remembers the iterator from SetUp, to compare identity and not just presence afterwards.
    ASSERT_TRUE(engine->getInputIterator(before));
    BaseIntrusivePtr<FormatAbstractIterator> none;
    engine->setInputIterator(none);
    BaseIntrusivePtr<FormatAbstractIterator> after;
    EXPECT_TRUE(engine->getInputIterator(after));
    // An empty pointer is refused with a fatal log line and no exception, and the engine goes on
    // using the iterator it had.
    EXPECT_EQ(before.get(), after.get());
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "NULL-pointer fuer Input-Iterator gegeben - Abbruch"));
}

TEST_F(FormatEngineRun, ServicesOfOneNameAllSeeTheStateAndTheLaterIsKept) {
    // Has the same name as the service that SetUp added before it.
    BaseIntrusivePtr<RecordingService> second(new RecordingService("DataSetServiceVEmOData"));
    BaseIntrusivePtr<FormatStateService> asService(second.get());
    engine->addFormatStateService(asService);
    BaseIntrusivePtr<FormatEngineState> state = begin();
    // The engine keeps both services and introduces the state to each. The format state finds
    // services by name, so the one registered later takes the place of the first.
    EXPECT_EQ(2u, static_cast<size_t>(std::count(testEventLog().begin(), testEventLog().end(),
                                                 std::string("service.setFormatEngineState:DataSetServiceVEmOData"))));
    BaseIntrusivePtr<RecordingService> registered;
    ASSERT_TRUE(state->formatState->getService("DataSetServiceVEmOData", registered));
    EXPECT_EQ(second.get(), registered.get());
}

TEST_F(FormatEngineRun, GettersShareThePartsAndReportEmptyOnes) {
    BaseIntrusivePtr<FormatEngine> fresh(new FormatEngine());
    // Deliberately filled beforehand: the getter has to empty the pointer when the engine has no
    // such part, so that a caller who ignores the false result does not work with an old object.
    BaseIntrusivePtr<vemo::print::output::OutputChannel> out(channel.get());
    EXPECT_FALSE(fresh->getOutputChannel(out));
    EXPECT_TRUE(out.isNull()); // what it held is released
    BaseIntrusivePtr<AbstractDataItemSetFactory> factory;
    EXPECT_FALSE(fresh->getDataItemSetFactory(factory));
    EXPECT_TRUE(engine->getOutputChannel(out));
    // The getter hands out the engine's own channel and not a copy, so changes made through it
    // affect the engine.
    EXPECT_EQ(channel.get(), out.get());
}

// A failed run, or a state without root context or static root node, gets no
// static output: one error line, no channel call, status 7.
TEST_F(FormatEngineRun, StaticStageOnAFailedOrIncompleteStateCallsNoChannel) {
    // Each row breaks one condition and leaves the others intact, so the expected message can be
    // traced to a single cause.
    struct Case {
        const char* title;
        bool failed;
        bool withoutContext;
        bool withoutRootNode;
        const char* error;
    } const cases[] = {
        {"status 7", true, false, false, "FormatEngineState im Fehlerzustand - statische Ausgabe wird nicht erzeugt"},
        {"no root context", false, true, false,
         "Kein Wurzelkontext oder statischer Wurzelknoten vorhanden - statische Ausgabe wird nicht erzeugt"},
        {"no static root node", false, false, true,
         "Kein Wurzelkontext oder statischer Wurzelknoten vorhanden - statische Ausgabe wird nicht erzeugt"},
    };
    for (const Case& c : cases) {
        BaseIntrusivePtr<FormatEngineState> state = begin();
        ASSERT_EQ(2, state->status) << c.title;
        if (c.failed) {
            // Set by hand on an otherwise complete state: context and root node are present, so
            // the status alone has to trigger the refusal.
            state->status = 7;
        }
        if (c.withoutContext) {
            state->contextStack.clear();
        }
        if (c.withoutRootNode) {
            state->outputNodes.clear();
        }
        // beginOutput has just recorded its own calls. They are removed so that an empty log
        // really means that the static stage called no channel.
        testEventLog().clear();
        // Opened after begin() for the same reason: the single record counted below must come from
        // the static stage.
        ScopedLogCapture capture(Level::Info);
        engine->renderStaticContent(state.get());
        EXPECT_EQ(7, state->status) << c.title;
        EXPECT_TRUE(testEventLog().empty()) << c.title;
        EXPECT_EQ(1u, capture.sink().records().size()) << c.title;
        EXPECT_TRUE(capture.sink().contains(Level::Error, c.error)) << c.title;
    }
}

// A state that no pointer holds is refused, never deleted by the stage.
TEST_F(FormatEngineRun, DynamicStageRefusesAStateNobodyHolds) {
    BaseIntrusivePtr<FormatEngineState> held = begin();
    std::string unterfallart = "ESt";
    // No pointer owns this object, so its count is 0. If the stage wrapped it in a temporary
    // pointer, the count would go from 0 to 1 and back to 0, and the object would be deleted under
    // the caller.
    FormatEngineState* unheld = new FormatEngineState(unterfallart);
    // Status 3 is what the dynamic stage expects, so the exception cannot come from the check of
    // the stage order.
    unheld->status = 3;
    BaseIntrusivePtr<AbstractDataItemSet> set = csvSet();
    testEventLog().clear();
    try {
        engine->renderDynamicContent(unheld, set);
        FAIL() << "no exception";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos,
                  std::string(e.what()).find("FormatEngineState wird von keinem Zeiger gehalten - Abbruch"));
    }
    EXPECT_EQ(3, unheld->status); // still alive and untouched
    EXPECT_EQ(0, unheld->getReferenceCount());
    EXPECT_TRUE(testEventLog().empty());
    // Takes ownership at last: the count rises to 1, and the object is deleted when the pointer
    // goes out of scope at the end of the test.
    BaseIntrusivePtr<FormatEngineState> owner(unheld);
}
