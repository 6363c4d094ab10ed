/*
 * Sends print requests with varied inputs (parameter entries, print mode, client kind, page
 * description source, observer) and checks what reaches the engine. A request runs through the
 * fixture, and the test then compares the result code, the phases the observer recorded, the
 * captured log lines and, with the probe renderer, the values seen in the root context. The
 * artefact, log sink and observer live for a whole test, so loops put them back or clear them
 * before the next case. Later tests cover lists of artefacts, the lifetime of sources and
 * observers, and a request after shutdown.
 */
#include "ApiFixture.h"

#include "reporting/listener/PrintStateListenerImpl.h"

#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <list>
#include <string>
#include <vector>

using namespace apitest;
using vemo::logger::Level;
using vemo::print::Artefact;

namespace {

const std::string PROBE = pageDescription("ApiKanal", "ApiRendererProbe");

// Counts the notifications it gets; the test deletes it after a request.
class CountingBeobachter : public vemo::print::DruckStatusBeobachter {
public:
    // Keeps a reference to the caller's counter, so the count can still be read once the observer
    // itself is deleted.
    explicit CountingBeobachter(int& calls) : m_calls(calls) {}
    void druckStatusGeaendert(druckphase_t, std::string, int) override { ++m_calls; }

private:
    int& m_calls;
};

} // namespace

TEST_F(ApiTest, FirstPageFlagIsSetOnlyByTheTextOne) {
    const struct {
        const char* what;
        bool text; // a string entry, else an int entry of 1
        const char* value;
        bool expected;
    } cases[] = {{"1", true, "1", true},       {"true", true, "true", false}, {"blank 1", true, " 1", false},
                 {"01", true, "01", false},    {"empty", true, "", false},    {"int 1", false, nullptr, false},
                 {"absent", true, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The artefact is shared by all cases, so the entry of the case before must go first;
        // "absent" consists of this erase alone.
        artefact.getParameter().erase("vemo.print.ersteSeiteDruck");
        if (!c.text) {
            artefact.getParameter().insert<int>("vemo.print.ersteSeiteDruck", 1);
        } else if (c.value != nullptr) {
            artefact.getParameter().insert("vemo.print.ersteSeiteDruck", c.value);
        }
        // Starts from the opposite value, so the check passes only if the request writes the flag.
        // For "true" it starts as true and must come back false.
        PrintAPI::isErsteSeiteDruck = !c.expected;
        EXPECT_EQ(0, request("flagge", PROBE, nullptr));
        EXPECT_EQ(c.expected, PrintAPI::isErsteSeiteDruck);
    }
}

TEST_F(ApiTest, PrintModeReachesTheRootContextAndUnknownModesBecomeZero) {
    // Modes 1 to 3 are stored unchanged and silently; 4 and -1 become 0 with a warning. 0 warns
    // too, although its stored value does not change.
    const struct {
        int given;
        int stored;
        bool warns;
    } cases[] = {{0, 0, true}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 0, true}, {-1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        capture->sink().clear();
        artefact.setDruckModus(c.given);
        // Stops the test on failure, as the probe could otherwise still hold the values of an
        // earlier request.
        ASSERT_EQ(0, request("modus", PROBE, nullptr));
        EXPECT_TRUE(rootProbe().hasMode);
        EXPECT_EQ(c.stored, rootProbe().mode);
        EXPECT_EQ(c.warns, logged(Level::Warn, "Unbekannter Druckmodus \"" + std::to_string(c.given) +
                                                   "\" - wird gesetzt, Verarbeitungsergebnis unbekannt"));
    }
}

TEST_F(ApiTest, RunningModeFollowsTheClientKindAndReplacesAnArtefactParameter) {
    // Uses the key that the API fills itself: reading "1" or "2" below instead of this text shows
    // that the host's entry loses.
    artefact.getParameter().insert("vemo.betriebsmodus", "vom Host");
    artefact.getParameter().insert("vemo.print.hersteller.fusstext", "Erstellt mit Testsoftware");
    // Entries that are not strings are left out of the context with a warning, and the request
    // still succeeds.
    artefact.getParameter().insert<int>("anzahl", 3);
    artefact.getParameter().insert<bool>("schalter", true);
    const struct {
        unsigned client;
        const char* mode;
    } cases[] = {{Artefact::KLIENT_SERVER, "1"}, {Artefact::KLIENT_SOFTWAREHERSTELLER, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        // Both rounds expect the same two warnings, so without this the second round could pass on
        // lines of the first.
        capture->sink().clear();
        artefact.setKlient(c.client);
        ASSERT_EQ(0, request("betrieb", PROBE, nullptr));
        EXPECT_EQ(c.mode, rootProbe().strings["vemo.betriebsmodus"]);
        EXPECT_EQ("Erstellt mit Testsoftware", rootProbe().strings["vemo.print.hersteller.fusstext"]);
        EXPECT_EQ(0u, rootProbe().strings.count("anzahl"));
        EXPECT_TRUE(logged(Level::Warn, "Nicht unterstuetzter Parametertyp fuer Parameter \"anzahl\" - wird ignoriert"));
        EXPECT_TRUE(logged(Level::Warn, "Nicht unterstuetzter Parametertyp fuer Parameter \"schalter\" - wird ignoriert"));
    }

    // Client kind 7 cannot be tested through a request, which ends with 610501008 before
    // rendering; the map is therefore filled directly, and a kind that is neither of the two above
    // gives "3".
    PrintAPI::initial_parameters_t parameters;
    artefact.setKlient(7);
    printApi().fillInitialParameterMapWithArtefactInfo(parameters, artefact);
    EXPECT_EQ("3", parameters["vemo.betriebsmodus"]);
}

TEST_F(ApiTest, UnknownClientKindEndsBeforeAnyEngineExists) {
    artefact.setKlient(7);
    // This pointer keeps the source alive past the call, so its load counter can be read
    // afterwards.
    BaseIntrusivePtr<enginedoubles::MemoryPageDescFactory> source(new enginedoubles::MemoryPageDescFactory("k", PROBE));
    EXPECT_EQ(610501008, api->createArtefact(steuerfall, artefact, BaseIntrusivePtr<PageDescFactory>(source.get()),
                                             &beobachter));
    EXPECT_TRUE(logged(Level::Error, "Unbekannte Klientenangabe 7 - Abbruch"));
    // No load means the client kind is refused before the page description is read, yet phases 1
    // and 2 have already been reported.
    EXPECT_EQ(0, source->loads);
    EXPECT_EQ((std::vector<int>{1, 2}), beobachter.phases);
}

TEST_F(ApiTest, CreateArtefactsStopsAtTheFirstFailureAndBorrowsTheSource) {
    enginedoubles::MemoryPageDescFactory* source = new enginedoubles::MemoryPageDescFactory("liste", PROBE);
    BaseIntrusivePtr<PageDescFactory> keeper(source);
    std::list<Artefact> artefacts(3, Artefact(Artefact::AUSGABEFORMAT_PDF, Artefact::KLIENT_SOFTWAREHERSTELLER, 1, &buffer));
    std::list<Artefact>::iterator second = ++artefacts.begin();
    // Format 9 is unknown, so the second artefact fails after phases 1 and 2, while the first runs
    // through all four.
    second->setAusgabeformat(9);
    EXPECT_EQ(610501008, api->createArtefacts(steuerfall, artefacts, &beobachter, source));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 1, 2}), beobachter.phases); // the third never starts
    // The source is passed as a raw pointer; a count of 1 shows that the call gave back every
    // reference it took and left the one of keeper.
    EXPECT_EQ(1, keeper->getReferenceCount());
    EXPECT_EQ(1, source->loads);

    std::list<Artefact> none;
    // An empty list succeeds without reporting a phase, so the six from the call above remain.
    EXPECT_EQ(0, api->createArtefacts(steuerfall, none, &beobachter, source));
    EXPECT_EQ(6u, beobachter.phases.size());
}

TEST_F(ApiTest, CountZeroSourceComesBackWithCountZero) {
    // No smart pointer owns this source, so its count is 0 on entry. Going from 0 to 1 and back to
    // 0 by ordinary release would delete an object on the stack.
    enginedoubles::MemoryPageDescFactory source("nullzaehler", PROBE);
    std::list<Artefact> artefacts(2, Artefact(Artefact::AUSGABEFORMAT_PDF, Artefact::KLIENT_SERVER, 2, &buffer));
    EXPECT_EQ(0, api->createArtefacts(steuerfall, artefacts, nullptr, &source));
    EXPECT_EQ(0, source.getReferenceCount()); // still alive: a stack object the call must not delete
    EXPECT_EQ(1, source.loads);               // parsed once, then from the cache
}

TEST_F(ApiTest, WithoutSourceTheHostDataServiceIsAskedOnce) {
    // Without the page description the first artefact fails and the others never start.
    std::list<Artefact> artefacts(3, Artefact(Artefact::AUSGABEFORMAT_PDF, Artefact::KLIENT_SERVER, 2, &buffer));
    vemo::data::setUfaVzDatenServiceDirectory("/nonexistent-vemo-dir");
    EXPECT_EQ(2, api->createArtefacts(steuerfall, artefacts, &beobachter, nullptr));
    EXPECT_EQ((std::vector<int>{1, 2}), beobachter.phases);

    // The case's page description (2023, code 3) in a folder of its own: one load for all three.
    const std::string folder = ::testing::TempDir() + "vemo-datenservice-" + std::to_string(::getpid());
    // The process id in the name keeps test processes running at the same time apart; mkdir fails
    // if the folder already exists.
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    const std::string file = folder + "/2023_3.xml";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the request reads it.
    std::ofstream(file, std::ios::binary) << PROBE;
    vemo::data::setUfaVzDatenServiceDirectory(folder);
    beobachter.phases.clear();
    capture->sink().clear();
    // A non-fatal check, so the directory setting and the files are cleaned up below even if the
    // request fails.
    EXPECT_EQ(0, api->createArtefacts(steuerfall, artefacts, &beobachter, nullptr));
    vemo::data::setUfaVzDatenServiceDirectory("");
    std::remove(file.c_str());
    ::rmdir(folder.c_str());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}), beobachter.phases);
    EXPECT_EQ(1u, capture->sink().count(Level::Info, "Lade Seitenbeschreibung fuer UFA >ESt< und VZ >2023< ueber "
                                                     "VEmOUfaVzDatenService..."));
}

TEST_F(ApiTest, ObserverOfAFailedRequestIsNeverCalledAgain) {
    int calls = 0;
    CountingBeobachter* once = new CountingBeobachter(calls);
    EXPECT_EQ(610501009, request("scheitert", pageDescription("ApiKanalBeginStopp"), once));
    EXPECT_EQ(2, calls);
    // Deleted before the next request on purpose: if the API still held the pointer, that request
    // would call a dead object. The count staying at 2 shows it was dropped although the request
    // failed.
    delete once;
    EXPECT_EQ(0, request("danach", PROBE, &beobachter));
    EXPECT_EQ(2, calls);
    EXPECT_EQ(4u, beobachter.phases.size());
}

TEST_F(ApiTest, LongLivedListenersHearEveryRequestAlsoWithoutObserver) {
    // Declared before the listener that points to it, so it outlives that listener.
    RecordingBeobachter host;
    PrintAPI::listener_ptr_t listener(new vemo::print::reporting::listener::PrintStateListenerImpl(&host));
    ASSERT_TRUE(printApi().addPrintStateListener(listener));
    EXPECT_EQ(0, request("a", PROBE, nullptr));
    EXPECT_EQ(0, request("b", PROBE, &beobachter));
    // Two requests of four phases each: the one without an observer counts as well, whereas
    // beobachter hears just the second.
    EXPECT_EQ(8u, host.phases.size());
    EXPECT_EQ(4u, beobachter.phases.size());
    EXPECT_TRUE(printApi().removePrintStateListener(listener));
    EXPECT_FALSE(logged(Level::Error, "Zu entfernender PrintStateListener ist nicht registriert"));
}

TEST_F(ApiTest, RequestAfterShutDownAnswers610501007WithoutPhasesButSetsTheFlag) {
    finalize_vemoprint();
    artefact.getParameter().insert("vemo.print.ersteSeiteDruck", "1");
    // Preset to false, so the true below must come from the refused request: the flag is evaluated
    // before the missing factory ends it.
    PrintAPI::isErsteSeiteDruck = false;
    EXPECT_EQ(610501007, request("zu", PROBE, &beobachter));
    EXPECT_TRUE(PrintAPI::isErsteSeiteDruck);
    EXPECT_TRUE(beobachter.phases.empty());
    EXPECT_TRUE(logged(Level::Fatal, "ObjectFactory nicht verfuegbar! Wurde finalize_vemoprint() zuvor aufgerufen?"));
}
