/*
 * Runs a long mix of eight kinds of request, successes and failures, against one API object and
 * checks that memory stays flat. The loop counter picks the kind, results are tallied by code, and
 * the resident size after 200 requests is the baseline for the size at the end. Under
 * AddressSanitizer the run is shorter and the size comparison is left out.
 */
#include "ApiFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

using namespace apitest;
using vemo::print::Artefact;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The expected tallies divide by 8, so a remainder would make them wrong: 304 gives 38 requests of
// each kind, 2000 gives 250.
const int REQUESTS = 304; // a multiple of the eight kinds
#else
const int REQUESTS = 2000;
#endif

// The first two numbers in statm are total and resident size in pages, hence the factor: 5000
// resident pages of 4096 bytes are 20,480,000 bytes.
long residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The real dump and PDF of the case's fields, values published by the attendant.
const std::string DUMP =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
    "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"t\"/>"
    "<formatvorlagen><vorlage ID=\"z\"><t xpos=\"20\" breite=\"80\" inhalt=\"property.feld.wert\"/></vorlage>"
    "</formatvorlagen><konfigurationen><konfiguration name=\"p\" typ=\"pdf\" klienten=\"swhersteller\">"
    "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
    "<variable varname=\"benutzeKomponenten\" varstringwert=\"p\"/></komponente>"
    "<komponente name=\"p\" klassenname=\"PropertyPublisherAttendant\"/></konfiguration>"
    "<konfiguration name=\"d\" typ=\"xml\" klienten=\"swhersteller\">"
    "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>"
    "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
    "<variable varname=\"benutzeKomponenten\" varstringwert=\"p\"/></komponente>"
    "<komponente name=\"p\" klassenname=\"PropertyPublisherAttendant\"/></konfiguration></konfigurationen>"
    "<laufdaten ID=\"w\"><block ID=\"b\"><feld ID=\"0100001\" vorlageRef=\"z\"/><feld ID=\"0100002\"/></block>"
    "</laufdaten></vemoprint>";

} // namespace

TEST_F(ApiTest, ManyMixedRequestsOnOneApiKeepMemoryFlat) {
    capture.reset(); // keeping every line would grow by itself
    const std::string succeeds = pageDescription("ApiKanal");
    const std::string beginStops = pageDescription("ApiKanalBeginStopp");
    const std::string dynamicFails = pageDescription("ApiKanal", "ApiRendererWirft");
    const std::string noSet = pageDescription("ApiKanal", "ApiRenderer", "ApiDatenOhneSet");
    // Closed before use, so writing the dump into it fails; kind 5 ends with 610501010 because of
    // it.
    vemo::util::VEmOBuffer closed;
    closed.close();
    std::map<int, int> outcomes;
    long after200 = 0;
    for (int i = 0; i < REQUESTS; ++i) {
        buffer.reset();
        // A new artefact each time undoes the format and buffer set by the round before. The third
        // argument runs through 1, 2, 3, and as 3 and 8 share no factor, each kind meets each
        // value within 24 requests.
        artefact = Artefact(Artefact::AUSGABEFORMAT_PDF, Artefact::KLIENT_SOFTWAREHERSTELLER, 1 + i % 3, &buffer);
        int result = 0;
        switch (i % 8) {
        case 0: result = request("ok", succeeds, &beobachter); break;
        case 1: result = request("stopp", beginStops, &beobachter); break;
        case 2: result = request("dyn", dynamicFails, nullptr); break;
        case 3: result = request("daten", noSet, &beobachter); break;
        case 4: // the real channels, dump and PDF by turns
            // Of the rounds with i % 8 == 4, i = 4 and 20 make a dump, i = 12 and 28 a PDF.
            artefact.setAusgabeformat(i % 16 == 4 ? Artefact::AUSGABEFORMAT_XML : Artefact::AUSGABEFORMAT_PDF);
            result = request("dump", DUMP, &beobachter);
            break;
        case 5:
            artefact.setAusgabeformat(Artefact::AUSGABEFORMAT_XML);
            artefact.setPuffer(&closed);
            result = request("dump", DUMP, nullptr);
            break;
        case 6: {
            BaseIntrusivePtr<enginedoubles::MemoryPageDescFactory> gone(
                new enginedoubles::MemoryPageDescFactory("weg", ""));
            gone->available = false;
            result = api->createArtefact(steuerfall, artefact, BaseIntrusivePtr<PageDescFactory>(gone.get()),
                                         &beobachter);
            break;
        }
        // Remainder 7: the page description is the one that succeeds for kind 0, so the unknown
        // format 9 alone causes the 610501008.
        default:
            artefact.setAusgabeformat(9);
            result = request("ok", succeeds, &beobachter);
            break;
        }
        ++outcomes[result];
        // The observer is shared by all requests; its growing lists would otherwise count as
        // memory growth.
        beobachter.events.clear();
        beobachter.phases.clear();
        // By now each kind has run 25 times, so memory taken once on first use, such as for cached
        // page descriptions, is already in the baseline.
        if (i + 1 == 200) {
            after200 = residentBytes();
        }
    }
    // Kinds 0 and 4 succeed and kinds 2 and 5 give 610501010, hence the doubled shares; with 2000
    // requests that is 500 each and 250 for the other four codes. An unexpected code adds a key
    // and fails the comparison.
    const std::map<int, int> expected = {{0, 2 * REQUESTS / 8}, {1, REQUESTS / 8},        {2, REQUESTS / 8},
                                         {610501008, REQUESTS / 8}, {610501009, REQUESTS / 8},
                                         {610501010, 2 * REQUESTS / 8}};
    EXPECT_EQ(expected, outcomes);
#if defined(__SANITIZE_ADDRESS__)
    (void)after200; // the sanitizer's own bookkeeping grows; its leak check runs at exit
#else
    // 2 MiB over the remaining 1800 requests allows about 1165 bytes per request, so even a small
    // steady leak shows.
    EXPECT_LT(residentBytes() - after200, 2L * 1024 * 1024);
#endif
}
