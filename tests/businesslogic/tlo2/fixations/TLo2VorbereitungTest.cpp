/*
 * Runs TLo2Vorbereitung on registration cases and compares everything it exports, then checks how
 * it fails without a service or a case. Each row gets its own CaseRun and output map; evaluate
 * fills the map, and entries() turns it into a std::map, so one comparison finds missing, wrong
 * and extra variables alike. Two further results are read from the global scope instead. The
 * first-page flag belongs to PrintAPI and not to the run, so it must be set before evaluate and
 * put back afterwards.
 */
#include "businesslogic/BaseFixationTestSupport.h"

#include "PrintAPI.h"
#include "businesslogic/tlo2/fixations/TLo2Vorbereitung.h"
#include "util/PrintException.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>

#include <gtest/gtest.h>

#include <map>

using namespace bltest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::tlo2::fixations::TLo2Vorbereitung;

namespace {

std::map<std::string, std::string> entries(SimplyTypedMap& map) {
    std::map<std::string, std::string> all;
    BasicIterator<SimplyTypedMap::entry_info_t>* iterator = nullptr;
    map.getEntryInfoIterator(&iterator);
    // The raw iterator arrives through an out parameter; holding it in an intrusive pointer ties
    // its release to this scope.
    BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t>> guard(iterator);
    while (iterator->hasNext()) {
        const std::string name = iterator->getNext().first;
        all[name] = valueOf(map, name);
    }
    return all;
}

// The common exports per print mode, running mode and first-page flag.
TEST(TLo2Vorbereitung, ExportsExactlyTheCommonVariables) {
    // Mode 2 has a single blank as its hint, not an empty string. The last row holds values
    // without a mapping: 0 becomes UNKNOWN and "3" becomes unbekannt.
    const struct {
        int druckmodus;
        const char* betriebsmodus;
        bool ersteSeite;
        const char* druckmodusText;
        const char* hinweis;
        const char* modus;
    } rows[] = {{1, "2", false, "PREVIEW", "*** Entwurf ***", "client"},
                {2, "1", true, "LIVE", " ", "server"},
                {3, "2", true, "DEBUG", "*** Debugversion ***", "client"},
                {0, "3", false, "UNKNOWN", "Unbekannter Druckmodus", "unbekannt"}};
    for (const auto& r : rows) {
        vemo::data::VEmOAnmeldeSteuerFall fall; // any kind of case
        fall.setUnterfallart(vemo::data::Unterfallart(71));
        fall.setTestmerker("0");
        fall.setHerstellerId("12");
        // Comes out as "4.5": the comma turns into a point and the blank is dropped.
        fall.setProgrammVersion("4, 5");
        fall.setCopyright("(c)");
        fall.setVersandart(2);
        CaseRun run(&fall);
        run.setGlobalInt("vemoprint.framework.mode", r.druckmodus);
        run.setGlobal("vemo.betriebsmodus", r.betriebsmodus);
        PrintAPI::isErsteSeiteDruck = r.ersteSeite;
        BaseIntrusivePtr<SimplyTypedMap> in(new SimplyTypedMap());
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        BaseIntrusivePtr<TLo2Vorbereitung> fixation(new TLo2Vorbereitung());
        fixation->evaluate(run.state(), {"export.meta.unterfallart"}, in.get(), out.get());
        PrintAPI::isErsteSeiteDruck = false;

        const std::map<std::string, std::string> expected = {
            {"datensatz.testmerker", "0"},
            {"export.steuerfall.istTestfall", "nein"},
            {"export.meta.unterfallart", "71"},
            {"export.meta.programmversion", "4.5"},
            {"export.meta.copyright", "(c)"},
            {"export.druckmodus", r.druckmodusText},
            {"export.druckmodus.hinweis", r.hinweis},
            {"export.ist_erste_seite_druck", r.ersteSeite ? "1" : "0"},
        };
        // The whole map is compared, so the manufacturer id set above, which has no expected
        // entry, must not show up either.
        EXPECT_EQ(expected, entries(*out)) << r.druckmodus;
        EXPECT_EQ(r.modus, run.globalText("export.vemoprint.betriebsmodus"));
        EXPECT_EQ("ja", run.globalText("export.steuerfall.istSigniert"));

        // finalize must leave the exports as evaluate made them, so the same map is compared a
        // second time.
        fixation->finalize(run.state());
        EXPECT_EQ(expected, entries(*out));
    }
}

TEST(TLo2Vorbereitung, MissingServiceOrCaseThrowsBeforeAnyExport) {
    vemo::data::VEmOErklSteuerFall fall;
    const struct {
        bool service;
        const vemo::data::VEmOSteuerFallBase* fall;
        const char* grund;
    } rows[] = {{false, &fall, "Kein Zugriff auf den DataSetService - TLo2Vorbereitung wird abgebrochen"},
                {true, nullptr, "Keine Steuerfalldaten vorhanden - TLo2Vorbereitung wird abgebrochen"}};
    for (const auto& r : rows) {
        CaseRun run(r.fall, r.service);
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        TLo2Vorbereitung fixation;
        ScopedLogCapture capture(Level::Fatal);
        try {
            fixation.evaluate(run.state(), {}, nullptr, out.get());
            ADD_FAILURE() << r.grund;
        } catch (const PrintException& e) {
            // The message may hold more than the reason, so the text is searched for behind its
            // "Grund: " label.
            EXPECT_NE(std::string::npos, std::string(e.what()).find(std::string("Grund: ") + r.grund)) << e.what();
        }
        EXPECT_EQ(0u, out->getSize());
        EXPECT_EQ(1u, countLevel(capture.sink(), Level::Fatal));
        // The empty output map says nothing about the global scope, so that is checked separately:
        // the signature flag must not have been written before the throw.
        EXPECT_EQ("<unset>", run.globalText("export.steuerfall.istSigniert"));
    }
}

} // namespace
