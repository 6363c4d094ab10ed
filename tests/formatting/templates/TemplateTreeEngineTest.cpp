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

#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <map>

using namespace enginedoubles;
using namespace templatetest;

TEST(TemplateTreeEngine, DefaultTreeAndRendererHandTheChannelTheNodeTree) {
    EngineObjectFactoryScope factoryScope;
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(&steuerfall));
    vemo::print::formatting::FormatEngineFactory factory;
    BaseIntrusivePtr<PageDescFactory> source(
        new MemoryPageDescFactory("formular", MemoryPageDescFactory::readFixture("pagedesc/templates/formular.xml")));
    BaseIntrusivePtr<FormatEngine> engine;
    factory.createFormatEngine(engine, setId, source, "pdf", "swhersteller");
    ASSERT_TRUE(engine);
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateTreeIndexed*>(engine->getTemplateTreeFactory().get()));
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateRendererIndexed*>(engine->getTemplateRenderer().get()));
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(engine->getOutputChannel(channel));
    RecordingOutputChannel* recording = dynamic_cast<RecordingOutputChannel*>(channel.get());
    ASSERT_NE(nullptr, recording);

    vemo::util::VEmOBuffer buffer;
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(new vemo::print::output::OutputWriterVEmOBuffer(&buffer));
    std::map<std::string, std::string> parameters = {{"vemo.betriebsmodus", "Test"}};
    vemo::util::VemoTypedMap typedMap;
    std::string unterfallart = "ESt";
    BaseIntrusivePtr<FormatEngineState> state;
    state.adopt(engine->beginOutput(unterfallart, writer, parameters, typedMap));
    ASSERT_EQ(2, state->status);

    vemo::print::data::synthetic::DataItemSetFactorySynthetic setFactory;
    BaseIntrusivePtr<SimplyTypedMap> csv(new SimplyTypedMap());
    csv->setStringVariable("csvDatei", std::string(VEMO_TEST_DATA_DIR) + "/csv/templates/formular.csv");
    setFactory.setParameters(csv);
    BaseIntrusivePtr<AbstractDataItemSet> set;
    ASSERT_TRUE(setFactory.getDataItemSet(setId, set));
    state->setDataItemSet(set);

    engine->renderStaticContent(state.get());
    ASSERT_EQ(3, state->status);
    engine->renderDynamicContent(state.get(), set);
    ASSERT_EQ(4, state->status);
    engine->finalizeOutput(state.get());
    ASSERT_EQ(5, state->status);

    ASSERT_TRUE(recording->dynamicRoot);
    EXPECT_EQ(OutputNode::CONTAINER_BEGIN_NODE, recording->dynamicRoot->type);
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
