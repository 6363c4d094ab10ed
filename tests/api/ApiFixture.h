// Fixture of the in-process print-API tests: starts the component, registers
// the doubles, and shuts it down again; captures the log at debug level.
#pragma once

#include "ApiDoubles.h"

#include "PrintAPI.h"
#include "PrintInit.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace apitest {

class ApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        capture.reset(new vemo::logger::ScopedLogCapture(vemo::logger::Level::Debug));
        api.reset(init_vemoprint());
        ASSERT_TRUE(api != nullptr);
        registerApiDoubles();
        fillCase(steuerfall);
        artefact.setPuffer(&buffer);
    }
    void TearDown() override {
        api.reset();
        finalize_vemoprint();
        capture.reset();
    }

    PrintAPI& printApi() { return *dynamic_cast<PrintAPI*>(api.get()); }

    // One request over an in-memory page description.
    int request(const std::string& name, const std::string& xml, vemo::print::DruckStatusBeobachter* beobachter) {
        BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory(name, xml));
        return api->createArtefact(steuerfall, artefact, source, beobachter);
    }

    bool logged(vemo::logger::Level level, const std::string& text) { return capture->sink().contains(level, text); }

    std::unique_ptr<vemo::logger::ScopedLogCapture> capture;
    std::unique_ptr<IPrintAPI> api;
    vemo::data::VEmOErklSteuerFall steuerfall;
    vemo::util::VEmOBuffer buffer;
    vemo::print::Artefact artefact;
    RecordingBeobachter beobachter;
};

} // namespace apitest
