// Drives one request the way the print API does: an engine assembled by the
// engine factory from a page description runs its four stages into a
// memory buffer over the data item set its configuration names.
#pragma once

#include "doubles/MemoryPageDescFactory.h"

#include "data/AbstractDataItemSet.h"
#include "data/AbstractDataItemSetFactory.h"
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

namespace outputtest {

struct EngineRunResult {
    int status = 0; // engine state after the last stage that ran
    std::string output;
};

// The request's stages through factory (whose cache keeps the parsed page
// description by name); xml is the page description's text.
inline EngineRunResult runEngine(vemo::print::formatting::FormatEngineFactory& factory, const std::string& name,
                                 const std::string& xml, const std::string& outputType, const std::string& client) {
    EngineRunResult result;
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(&steuerfall));
    BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory(name, xml));
    BaseIntrusivePtr<FormatEngine> engine;
    factory.createFormatEngine(engine, setId, source, outputType, client);
    if (engine.isNull()) {
        ADD_FAILURE() << "no engine";
        return result;
    }
    vemo::util::VEmOBuffer buffer;
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(new vemo::print::output::OutputWriterVEmOBuffer(&buffer));
    std::map<std::string, std::string> parameters = {{"vemo.betriebsmodus", "Test"}};
    vemo::util::VemoTypedMap typedMap;
    std::string unterfallart = name;
    BaseIntrusivePtr<FormatEngineState> state;
    state.adopt(engine->beginOutput(unterfallart, writer, parameters, typedMap));
    result.status = state->status;
    if (state->status != 2) {
        return result;
    }
    state->contextStack.front()->variables->setIntVariable("vemoprint.framework.mode", 1);
    BaseIntrusivePtr<AbstractDataItemSetFactory> setFactory;
    BaseIntrusivePtr<AbstractDataItemSet> set;
    if (!engine->getDataItemSetFactory(setFactory) || !setFactory->getDataItemSet(setId, set)) {
        ADD_FAILURE() << "no data item set";
        return result;
    }
    state->setDataItemSet(set);
    engine->renderStaticContent(state.get());
    engine->renderDynamicContent(state.get(), set);
    engine->finalizeOutput(state.get());
    result.status = state->status;
    result.output = buffer.toString();
    return result;
}

// The same with a factory of its own.
inline EngineRunResult runEngine(const std::string& name, const std::string& xml, const std::string& outputType,
                                 const std::string& client) {
    vemo::print::formatting::FormatEngineFactory factory;
    return runEngine(factory, name, xml, outputType, client);
}

} // namespace outputtest
