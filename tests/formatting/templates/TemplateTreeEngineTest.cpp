// An engine assembled from a page description that names only its output
// channel renders a CSV-backed set through the built-in tree and renderer.
#include "formatting/templates/TemplateTestSupport.h"

#include "doubles/EngineObjectFactoryScope.h"
#include "doubles/MemoryPageDescFactory.h"
#include "doubles/RecordingOutputChannel.h"

#include "data/AbstractDataItemSetFactory.h"
#include "data/synthetic/DataItemSetFactorySynthetic.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineFactory.h"
#include "output/OutputWriterVEmOBuffer.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <map>

using namespace enginedoubles;
using namespace templatetest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Runs the engine over the CSV of the form; the channel double records the node tree.
class FormRun {
public:
    // The engine comes back through the first argument and the result is not checked here, so a
    // test has to look at engine or channel() before it calls run().
    explicit FormRun(const std::string& xml) {
        BaseIntrusivePtr<PageDescFactory> source(new MemoryPageDescFactory("formular", xml));
        factory.createFormatEngine(engine, setId, source, "pdf", "swhersteller");
    }

    // Null stands for no engine, no channel or a channel of another class. The raw pointer does
    // not keep the channel alive, since the local reference ends on return.
    RecordingOutputChannel* channel() {
        BaseIntrusivePtr<vemo::print::output::OutputChannel> out;
        return engine && engine->getOutputChannel(out) ? dynamic_cast<RecordingOutputChannel*>(out.get()) : nullptr;
    }

    // The status after the last stage that ran.
    int run() {
        vemo::util::VEmOBuffer buffer;
        BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(
            new vemo::print::output::OutputWriterVEmOBuffer(&buffer));
        std::map<std::string, std::string> parameters = {{"vemo.betriebsmodus", "Test"}};
        vemo::util::VemoTypedMap typedMap;
        std::string unterfallart = "ESt";
        // The state goes into the member, because the tests read its stacks after run() has
        // returned.
        state.adopt(engine->beginOutput(unterfallart, writer, parameters, typedMap));
        // Each stage has to raise the status to its own number before the next may start: 2 after
        // beginOutput, 3 after the static content, 4 after the dynamic content. A result of 2
        // therefore means that renderStaticContent did not move on, and a full run is expected to
        // end with 5.
        if (state->status != 2) {
            return state->status;
        }
        vemo::print::data::synthetic::DataItemSetFactorySynthetic setFactory;
        BaseIntrusivePtr<SimplyTypedMap> csv(new SimplyTypedMap());
        csv->setStringVariable("csvDatei", std::string(VEMO_TEST_DATA_DIR) + "/csv/templates/formular.csv");
        setFactory.setParameters(csv);
        BaseIntrusivePtr<AbstractDataItemSet> set;
        if (!setFactory.getDataItemSet(setId, set)) {
            // Lies outside the stage numbers, so a missing data set can be told from a stage that
            // stopped.
            return -1;
        }
        // The state gets the set before the static content is rendered; renderDynamicContent then
        // takes the same set as an argument as well.
        state->setDataItemSet(set);
        engine->renderStaticContent(state.get());
        if (state->status != 3) {
            return state->status;
        }
        engine->renderDynamicContent(state.get(), set);
        if (state->status != 4) {
            return state->status;
        }
        engine->finalizeOutput(state.get());
        return state->status;
    }

    // Members are built in this order and destroyed in reverse, so the factory scope is in place
    // before the engine parts are made and outlasts them. The constructor body runs after all of
    // them, when setId is ready to be passed on.
    EngineObjectFactoryScope factoryScope;
    vemo::data::VEmOSteuerFallBase steuerfall;
    // Keeps the address of steuerfall, which therefore has to be declared before it.
    BaseIntrusivePtr<DataItemSetId> setId{new DataItemSetIdSteuerfall(&steuerfall)};
    vemo::print::formatting::FormatEngineFactory factory;
    BaseIntrusivePtr<FormatEngine> engine;
    BaseIntrusivePtr<FormatEngineState> state;
};

std::string formFixture() { return MemoryPageDescFactory::readFixture("pagedesc/templates/formular.xml"); }

// Changes the first occurrence only. If the text is not found, the test is marked as failed but
// goes on with the unchanged text, so a changed fixture shows up here with the searched string.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::string::size_type at = text.find(from);
    EXPECT_NE(std::string::npos, at) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

TEST(TemplateTreeEngine, DefaultTreeAndRendererHandTheChannelTheNodeTree) {
    FormRun form(formFixture());
    ASSERT_TRUE(form.engine);
    // The page description names neither class, so these two casts check which defaults the
    // factory put in.
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateTreeIndexed*>(form.engine->getTemplateTreeFactory().get()));
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateRendererIndexed*>(form.engine->getTemplateRenderer().get()));
    RecordingOutputChannel* recording = form.channel();
    ASSERT_NE(nullptr, recording);
    // Has to come before any look at form.state or the recorded root, as both are filled during
    // the run.
    ASSERT_EQ(5, form.run());
    BaseIntrusivePtr<FormatEngineState> state = form.state;

    ASSERT_TRUE(recording->dynamicRoot);
    EXPECT_EQ(OutputNode::CONTAINER_BEGIN_NODE, recording->dynamicRoot->type);
    // printTree leaves out the node it is given, so the container root is checked by its type
    // above and the text starts with its child "wurzel". That node has no format and prints "-".
    // The feld 0200001 prints "seite", the format that the vordruck around it refers to. Each of
    // the two kopie nodes carries its own titel and its own two zeilen blocks.
    EXPECT_EQ("COMPLEX wurzel [-]\n"
              "  COMPLEX 0100001 [kopf]\n"
              "  COMPLEX kopie [seite]\n"
              "    COMPLEX titel [seite] text=Ausfertigung\n"
              "    COMPLEX 0200001 [seite]\n"
              "    COMPLEX zeilen [seite]\n"
              "      COMPLEX 0300001 [zeile]\n"
              "    COMPLEX zeilen [seite]\n"
              "      COMPLEX 0300001 [zeile]\n"
              "  COMPLEX kopie [seite]\n"
              "    COMPLEX titel [seite] text=Ausfertigung\n"
              "    COMPLEX 0200001 [seite]\n"
              "    COMPLEX zeilen [seite]\n"
              "      COMPLEX 0300001 [zeile]\n",
              printTree(recording->dynamicRoot.get(), {"text"}));
    // The walk left the engine's stacks as it found them.
    EXPECT_TRUE(state->formatStack.empty());
    EXPECT_TRUE(state->formatPushedStack.empty());
    EXPECT_TRUE(state->dataFieldStack.empty());
}

TEST(TemplateTreeEngine, AFormLeftOutForAFaultyElementTakesNoDataAndItsSiblingsPrint) {
    // Both variants put an index element inside the vordruck "kopie". The second also wraps that
    // form in a block "huelle"; there the inner replacement opens the block and the outer one
    // closes it, right after the first closing vordruck tag.
    struct Case {
        const char* what;
        std::string xml;
    } cases[] = {
        {"at top level", replaced(formFixture(), "<feld ID=\"0200001\"/>", "<feld ID=\"0200001\"/><index wert=\"1\"/>")},
        {"nested in a block", replaced(replaced(formFixture(), "<vordruck ID=\"kopie\" vorlageRef=\"seite\">",
                                                "<block ID=\"huelle\"><vordruck ID=\"kopie\" vorlageRef=\"seite\">"),
                                       "</vordruck>", "<index wert=\"1\"/></vordruck></block>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened before the engine is created, so warnings from building the tree are captured
        // along with those of the run.
        ScopedLogCapture capture(Level::Warn);
        FormRun form(c.xml);
        RecordingOutputChannel* recording = form.channel();
        // run() uses the engine without a check, and this also stops the test when no engine was
        // created.
        ASSERT_NE(nullptr, recording);
        ASSERT_EQ(5, form.run());
        // Both ids belong to fields below "kopie", so with that form gone their items find no
        // place and each must be reported. The run still reaches status 5.
        for (const char* id : {"0200001", "0300001"}) {
            EXPECT_TRUE(capture.sink().contains(
                Level::Warn, std::string("Kann Template-Instanz fuer Nutzdatenfeld mit ID=\"") + id +
                                 "\" nicht erstellen - wird ignoriert"))
                << id;
        }
        // The same text is expected in both cases: the sibling 0100001 is printed, and in the
        // nested case the block "huelle" leaves no node either.
        EXPECT_EQ("COMPLEX wurzel [-]\n  COMPLEX 0100001 [kopf]\n", printTree(recording->dynamicRoot.get(), {"text"}));
    }
}
