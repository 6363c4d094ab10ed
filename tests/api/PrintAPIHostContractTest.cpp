// What a host that breaks the contract from its observer gets: no crash, the
// request ends with what it holds, start-up and shut-down refuse to run.
#include "ApiFixture.h"

#include "formatting/FormatEngineFactory.h"
#include "util/ObjectFactory.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace apitest;
using vemo::logger::Level;
using vemo::print::Artefact;

namespace {

const std::string KANAL = pageDescription("ApiKanal");
// The bytes the KANAL page description yields for the fixture's case. The deletion test compares
// the whole buffer with it, so a missing or repeated field fails the test.
const std::string CASE_OUTPUT = "0100001=Max\n0100002=Mustermann\n";

// Records like its base and runs the action at its n-th notification (from 1).
class ActingBeobachter : public RecordingBeobachter {
public:
    ActingBeobachter(size_t call, std::function<void()> action) : m_call(call), m_action(action) {}
    void druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) override {
        // Recording comes first, so phases.size() already counts the current notification: with
        // m_call 1 the action runs during the very first one.
        RecordingBeobachter::druckStatusGeaendert(phase, text, prozent);
        // The equality lets the action run a single time, since the count only grows. With >= a
        // deleting action would free the same API again at the next notification.
        if (phases.size() == m_call) {
            m_action();
        }
    }

private:
    size_t m_call;
    std::function<void()> m_action;
};

// An API of its own that an observer may delete.
IPrintAPI* newApi() {
    BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory> factory(
        new vemo::print::formatting::FormatEngineFactory());
    // The caller owns the raw pointer. In these tests the observer's action is the only place that
    // deletes it.
    return new PrintAPI(factory);
}

// Index of the first record of the level holding the text, or -1.
int recordIndex(const vemo::logger::MemoryLogSink& sink, Level level, const std::string& text) {
    const auto& records = sink.records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].level == level && records[i].line.find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

TEST_F(ApiTest, ObserverDeletingTheApiLetsTheRequestFinish) {
    // One run per phase, each with a new API, because the previous one is gone by then.
    for (size_t phase = 1; phase <= 4; ++phase) {
        SCOPED_TRACE(phase);
        vemo::util::VEmOBuffer output;
        artefact.setPuffer(&output);
        IPrintAPI* own = newApi();
        ActingBeobachter observer(phase, [own] { delete own; });
        BaseIntrusivePtr<PageDescFactory> source(
            new enginedoubles::MemoryPageDescFactory("loeschen" + std::to_string(phase), KANAL));
        EXPECT_EQ(0, own->createArtefact(steuerfall, artefact, source, &observer));
        // All four phases arrive even when the API is deleted at phase 1, so the rest of the
        // request must not depend on the API object.
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), observer.phases);
        EXPECT_EQ(CASE_OUTPUT, output.toString());
        // The one remaining reference is the test's own pointer; the request has given back
        // whatever it took.
        EXPECT_EQ(1, source->getReferenceCount());
    }
}

TEST_F(ApiTest, ObserverDeletingTheApiStopsAListOfArtefacts) {
    const struct {
        const char* what;
        size_t artefacts;
        // Counted across the whole list at four notifications per artefact: 2 falls in the first
        // artefact, 8 = 4 + 4 is the last one of the second.
        size_t call; // the notification that deletes the API
        // 99 when artefacts were still to come, 0 when the deletion hit the last one and nothing
        // was left out.
        int expected;
        std::vector<int> phases;
    } cases[] = {{"first of three, while it starts", 3, 2, 99, {1, 2, 3, 4}},
                 {"second of two, when it ends", 2, 8, 0, {1, 2, 3, 4, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case expects no fatal line, so the one logged by the first case must be gone.
        capture->sink().clear();
        std::list<Artefact> artefacts(c.artefacts,
                                      Artefact(Artefact::AUSGABEFORMAT_PDF, Artefact::KLIENT_SERVER, 2, &buffer));
        IPrintAPI* own = newApi();
        ActingBeobachter observer(c.call, [own] { delete own; });
        enginedoubles::MemoryPageDescFactory* source = new enginedoubles::MemoryPageDescFactory(c.what, KANAL);
        // Holds a reference from before the call, so that the count can still be read after it.
        BaseIntrusivePtr<PageDescFactory> keeper(source);
        EXPECT_EQ(c.expected, own->createArtefacts(steuerfall, artefacts, &observer, source));
        EXPECT_EQ(c.phases, observer.phases);
        EXPECT_EQ(c.expected != 0, logged(Level::Fatal, "Print API waehrend des Druckvorgangs geloescht - weitere "
                                                        "Artefakte werden nicht erstellt"));
        EXPECT_EQ(1, keeper->getReferenceCount());
    }
}

TEST_F(ApiTest, StartUpAndShutDownFromTheObserverAreRefused) {
    const struct {
        const char* what;
        size_t phase;
        bool startUp;
        const char* fatal;
    } cases[] = {
        {"start-up", 2, true,
         "init_vemoprint() waehrend eines Druckvorgangs aufgerufen - keine Initialisierung, keine Print API"},
        {"shut-down", 3, false, "finalize_vemoprint() waehrend eines Druckvorgangs aufgerufen - wird ignoriert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        capture->sink().clear();
        ObjectFactory* registry = objectFactory;
        // Starts as the fixture's API, not as null, so a null afterwards shows that
        // init_vemoprint() was really called and returned nothing.
        IPrintAPI* started = api.get();
        ActingBeobachter observer(c.phase, [&c, &started] {
            if (c.startUp) {
                started = init_vemoprint();
            } else {
                finalize_vemoprint();
            }
        });
        // The refusal concerns only the nested call; the running request still ends with 0.
        EXPECT_EQ(0, request(std::string("lauf-") + c.what, KANAL, &observer));
        EXPECT_EQ(nullptr, c.startUp ? started : nullptr);
        // The same pointer as before: the registry was neither replaced nor reset.
        EXPECT_EQ(registry, objectFactory);
        EXPECT_TRUE(logged(Level::Fatal, c.fatal));
        EXPECT_FALSE(logged(Level::Info, "Initialisierung der ObjectFactory..."));
        EXPECT_FALSE(logged(Level::Info, "Abbau der ObjectFactory"));
    }
    // Outside a request start-up runs again.
    std::unique_ptr<IPrintAPI> again(init_vemoprint());
    EXPECT_NE(nullptr, again.get());
}

TEST_F(ApiTest, UnknownFormatOrClientEndsWithItsErrorThenAFatalLine) {
    const struct {
        unsigned format;
        unsigned client;
        const char* error;
        const char* fatal;
    } cases[] = {
        {2, Artefact::KLIENT_SOFTWAREHERSTELLER, "Unbekanntes Ausgabeformat 2 angegeben - Abbruch",
         "Kein Ausgabemedium fuer Ausgabeformat 2 und Ausgabeklient 1 - Abbruch"},
        {Artefact::AUSGABEFORMAT_XML, 7, "Unbekannte Klientenangabe 7 - Abbruch",
         "Kein Ausgabemedium fuer Ausgabeformat 3 und Ausgabeklient 7 - Abbruch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        capture->sink().clear();
        artefact.setAusgabeformat(c.format);
        artefact.setKlient(c.client);
        EXPECT_EQ(610501008, request("unbekannt", KANAL, nullptr));
        const int error = recordIndex(capture->sink(), Level::Error, c.error);
        const int fatal = recordIndex(capture->sink(), Level::Fatal, c.fatal);
        // Needed besides the order check: with the error line missing (-1) and the fatal line at
        // index 0, 0 > -1 would pass. A missing fatal line fails the next check, as -1 is never
        // above a found index.
        EXPECT_GE(error, 0);
        EXPECT_GT(fatal, error);
    }
}
