#include "doubles/EngineObjectFactoryScope.h"
#include "doubles/MemoryPageDescFactory.h"
#include "doubles/RecordingOutputChannel.h"

#include "businesslogic/FormatState.h"
#include "data/AbstractDataItemSet.h"
#include "data/AbstractDataItemSetFactory.h"
#include "data/DataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/synthetic/DataItemSetFactorySynthetic.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineFactory.h"
#include "formatting/FormatEngineState.h"
#include "output/OutputWriterVEmOBuffer.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/VEmOBuffer.h>
#include <vemo/util/VemoTypedMap.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace enginedoubles;

// The way a request drives it: an engine assembled from a page description
// file runs its four stages over the rows of a CSV file.
TEST(EngineFromPageDescription, RunsFourStagesOverACsvBackedDataSet) {
    EngineObjectFactoryScope factoryScope;
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(&steuerfall));
    vemo::print::formatting::FormatEngineFactory factory;
    BaseIntrusivePtr<PageDescFactory> source(
        new MemoryPageDescFactory("csvlauf", MemoryPageDescFactory::readFixture("pagedesc/engine/csvlauf.xml")));

    BaseIntrusivePtr<FormatEngine> engine;
    factory.createFormatEngine(engine, setId, source, "pdf", "swhersteller");
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    ASSERT_TRUE(engine->getOutputChannel(channel));

    vemo::util::VEmOBuffer buffer;
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(new vemo::print::output::OutputWriterVEmOBuffer(&buffer));
    std::map<std::string, std::string> parameters = {{"vemo.betriebsmodus", "Test"}};
    vemo::util::VemoTypedMap typedMap;
    std::string unterfallart = "USt-VA";
    BaseIntrusivePtr<FormatEngineState> state;
    state.adopt(engine->beginOutput(unterfallart, writer, parameters, typedMap));
    ASSERT_EQ(2, state->status);

    state->contextStack.front()->variables->setIntVariable("vemoprint.framework.mode", 1);
    BaseIntrusivePtr<AbstractDataItemSetFactory> setFactory;
    ASSERT_TRUE(engine->getDataItemSetFactory(setFactory));
    EXPECT_NE(nullptr, dynamic_cast<vemo::print::data::synthetic::DataItemSetFactorySynthetic*>(setFactory.get()));
    BaseIntrusivePtr<AbstractDataItemSet> set;
    ASSERT_TRUE(setFactory->getDataItemSet(setId, set));
    state->setDataItemSet(set);

    engine->renderStaticContent(state.get());
    ASSERT_EQ(3, state->status);
    engine->renderDynamicContent(state.get(), set);
    ASSERT_EQ(4, state->status);
    engine->finalizeOutput(state.get());
    ASSERT_EQ(5, state->status);

    // The configured iterator left out its ignored id; the set corrected the
    // six-digit id.
    EXPECT_EQ("0100001=Max\n0100002=Mustermann\n0200101=12,50\n", buffer.toString());
    EXPECT_EQ("USt-VA", dynamic_cast<RecordingOutputChannel*>(channel.get())->preparedName);

    // The default data service reaches the CSV-backed fields.
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    ASSERT_TRUE(state->formatState->getService("DataSetServiceVEmOData", service));
    BaseIntrusivePtr<DataField> field;
    ASSERT_TRUE(service->getDataField("0100002", field));
    EXPECT_EQ("Mustermann", field->getWert());
}
