/*
 * Pins down what a caller sees for each way a print can end: result code, FATAL line and reported
 * phases. A table pairs page descriptions, whose channel, renderer or data classes fail at a
 * chosen point, with the expected outcome, and one loop sends each row through the API with a
 * fresh source and observer. Two further tests check the phase texts with the channel's output,
 * and an engine factory that supplies no data item sets.
 */
#include "ApiFixture.h"

#include "formatting/FormatEngineFactory.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace apitest;
using vemo::logger::Level;
using vemo::print::Artefact;

namespace {

// One row of the table. The FATAL text may be just the beginning of the line, as in "Kann
// Nutzdatensatz mit ID=", where the id that follows is left open.
struct ResultCase {
    const char* what;
    std::string pageDescription; // empty: the source cannot load it
    unsigned ausgabeformat;
    int expected;
    const char* fatal; // expected FATAL text, null: none
    std::vector<int> phases;
};

// The phases tell how far a request came: failures up to the lookup of the data set stop after 2,
// failures while content is put out stop after 3. Phase 4 does not imply success, as a finalize
// stopped by the channel reports it and returns 3.
const std::vector<int> BEGIN_ONLY = {1, 2};
const std::vector<int> WITH_DATA = {1, 2, 3};
const std::vector<int> ALL = {1, 2, 3, 4};

// The real tree and renderer with a property publisher whose "exportModus"
// is an int (a page description gives text only, so the double presets it):
// its beginIteration throws while the dynamic content renders.
std::string publisherWithIntMode() {
    // The configuration has to match the artefact's format and client (pdf, swhersteller);
    // otherwise the request would end with 610501008 before the publisher is reached.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><formatvorlagen><vorlage ID=\"z\"/>"
           "</formatvorlagen><konfigurationen><konfiguration name=\"p\" typ=\"pdf\" klienten=\"swhersteller\">"
           "<komponente name=\"FormatOutputChannel\" klassenname=\"ApiKanal\"/></konfiguration></konfigurationen>"
           "<dateniterator><beobachter klasse=\"ApiPublisherIntModus\"/></dateniterator>"
           "<laufdaten ID=\"w\"><feld ID=\"0100001\" vorlageRef=\"z\"/></laufdaten></vemoprint>";
}

// Different causes share a code, so the FATAL text tells them apart: 1 stands for four faults of
// the data source, 99 for two kinds of exception in the static content. The "Fehlercode" inside a
// text is not the result: the row for 610501009 speaks of 6. The same channel exception type gives
// 99 in the static content but 610501010 in finalize.
std::vector<ResultCase> resultCases() {
    const unsigned PDF = Artefact::AUSGABEFORMAT_PDF;
    // Used by the row whose page description configures pdf alone, so a known format meets no
    // configured medium. The row with the literal 2 differs: that format is unknown altogether.
    const unsigned XML = Artefact::AUSGABEFORMAT_XML;
    return {
        {"success", pageDescription("ApiKanal"), PDF, 0, nullptr, ALL},
        {"begin stopped by channel", pageDescription("ApiKanalBeginStopp"), PDF, 610501009,
         "Die Initialisierung der FormatEngine schlug fehl! Ausdruck wird im Zustand mit Fehlercode = 6 beendet!",
         BEGIN_ONLY},
        {"static content, channel code 2", pageDescription("ApiKanalStatischCode2"), PDF, 99,
         "Ausnahmefehler im Ausgabekanal waehrend des Druckvorgangs. Fehlerbeschreibung: Exception in: ApiDoubles.h",
         WITH_DATA},
        {"static content, std::exception", pageDescription("ApiKanalStatischStd"), PDF, 99,
         "Ausnahmefehler waehrend des Druckvorgangs. Fehlerbeschreibung: Kanal kaputt", WITH_DATA},
        {"dynamic content fails", pageDescription("ApiKanal", "ApiRendererWirft"), PDF, 610501010,
         "Die Ausgabe der dynamischen Inhalte schlug fehl! Ausdruck wird im Zustand mit Fehlercode = 7 beendet!",
         WITH_DATA},
        {"finalize stopped by channel", pageDescription("ApiKanalFinalizeStopp"), PDF, 3, nullptr, ALL},
        {"finalize, channel code 6", pageDescription("ApiKanalFinalizeCode6"), PDF, 610501010,
         "Ausnahmefehler im Ausgabekanal waehrend des Druckvorgangs. Fehlerbeschreibung: Exception in: ApiDoubles.h",
         WITH_DATA},
        {"no id factory", pageDescription("ApiKanal", "ApiRenderer", "ApiDatenOhneIdFactory"), PDF, 1,
         "Fehlerhafte Konfigurationdes ID-Generators zum Auslesen der Daten vorhanden. Ausdruck wird mit Fehlercode "
         "= 7 beendet!",
         BEGIN_ONLY},
        {"foreign id factory", pageDescription("ApiKanal", "ApiRenderer", "ApiDatenFremdeIdFactory"), PDF, 1,
         "Fehlerhafte Konfiguration der Datenquelle zum Auslesen der Daten vorhanden. Ausdruck wird mit Fehlercode = "
         "7 beendet!",
         BEGIN_ONLY},
        {"no set id", pageDescription("ApiKanal", "ApiRenderer", "ApiDatenOhneSetId"), PDF, 1,
         "Kann ID des Nutzdatensatzes nicht ermitteln. Ausdruck wird mit Fehlercode = 7 beendet!", BEGIN_ONLY},
        {"no set", pageDescription("ApiKanal", "ApiRenderer", "ApiDatenOhneSet"), PDF, 1,
         "Kann Nutzdatensatz mit ID=", BEGIN_ONLY},
        {"unloadable page description", "", PDF, 2,
         "Ausnahmefehler beim Laden der Druckvorlage. Fehlerbeschreibung: Exception in: FormatEngineFactory.cpp",
         BEGIN_ONLY},
        {"no channel for xml", pageDescription("ApiKanal", "ApiRenderer", "", "pdf"), XML, 610501008,
         "Ausgabemedium fuer Ausgabeformat \"xml\" und Ausgabeklient \"swhersteller\" nicht konfiguriert - Abbruch",
         BEGIN_ONLY},
        {"unknown format", pageDescription("ApiKanal"), 2, 610501008,
         "Kein Ausgabemedium fuer Ausgabeformat 2 und Ausgabeklient 1 - Abbruch", BEGIN_ONLY},
        {"int export mode of the publisher", publisherWithIntMode(), PDF, 610501010,
         "Die Ausgabe der dynamischen Inhalte schlug fehl! Ausdruck wird im Zustand mit Fehlercode = 7 beendet!",
         WITH_DATA},
        {"illegal state", pageDescription("ApiKanalBeginIllegal"), PDF, 610501011,
         "Kann FormatEngine fuer Unterfallart >ESt< und Veranlagungszeitraum >2023< nicht erstellen. "
         "Fehlerbeschreibung: Exception in: ApiDoubles.h",
         BEGIN_ONLY},
    };
}

} // namespace

TEST_F(ApiTest, EachOutcomeHasItsResultCodeFatalLineAndPhases) {
    int index = 0;
    // The returned vector lives until the loop ends, so references into its rows stay valid.
    for (const ResultCase& c : resultCases()) {
        SCOPED_TRACE(c.what);
        // Two rows expect the same FATAL line about the dynamic content; a line left from the
        // first would satisfy the second.
        capture->sink().clear();
        RecordingBeobachter observer;
        artefact.setAusgabeformat(c.ausgabeformat);
        // A name of its own per case: nothing comes from the cache.
        const std::string name = "fall" + std::to_string(index++);
        BaseIntrusivePtr<enginedoubles::MemoryPageDescFactory> source(
            new enginedoubles::MemoryPageDescFactory(name, c.pageDescription));
        // A row without a page description makes the source refuse to load, which is the case that
        // returns 2.
        source->available = !c.pageDescription.empty();
        const int result = api->createArtefact(steuerfall, artefact, BaseIntrusivePtr<PageDescFactory>(source.get()),
                                               &observer);
        EXPECT_EQ(c.expected, result);
        EXPECT_EQ(c.phases, observer.phases);
        // A failing row without a text, such as the stopped finalize with 3, gets no check of the
        // log; a successful one must have no FATAL line.
        if (c.fatal != nullptr) {
            EXPECT_TRUE(logged(Level::Fatal, c.fatal)) << c.fatal;
        } else if (c.expected == 0) {
            EXPECT_FALSE(logged(Level::Fatal, ""));
        }
        // Applies to the row with format 2 alone. The expected line names that number, so a row
        // with another unknown format needs its own text.
        if (c.ausgabeformat != Artefact::AUSGABEFORMAT_PDF && c.ausgabeformat != Artefact::AUSGABEFORMAT_XML) {
            EXPECT_TRUE(logged(Level::Error, "Unbekanntes Ausgabeformat 2 angegeben - Abbruch"));
            EXPECT_EQ(0, source->loads); // before any engine exists
        }
        // Only this test's pointer is left: the temporary passed to the call and all references
        // taken inside are released, on the failing paths too.
        EXPECT_EQ(1, source->getReferenceCount());
    }
}

TEST_F(ApiTest, PhasesCarryTheirTextsAndPercentagesAndTheChannelGetsTheCase) {
    ASSERT_EQ(0, request("texte", pageDescription("ApiKanal"), &beobachter));
    // Each event reads phase:text:percentage, so order, wording and progress are compared at once.
    EXPECT_EQ((std::vector<std::string>{"1:Lesen der Daten:10", "2:Initialisierung:20", "3:Erzeugung der Ausgabe:70",
                                        "4:Druckvorgang abgeschlossen!:100"}),
              beobachter.events);
    // The channel writes one id=value line per field, which shows that the case's data went
    // through the engine into the artefact's buffer.
    EXPECT_EQ("0100001=Max\n0100002=Mustermann\n", buffer.toString());
}

TEST_F(ApiTest, EngineWithoutDataItemSetFactoryGivesOne) {
    BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory> factory(new EngineFactoryWithoutSetFactory());
    // A second API object with its own factory, next to the fixture's; the request below goes to
    // this one.
    PrintAPI withoutSets(factory);
    BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory("ohne", pageDescription("ApiKanal")));
    // The result is 1, as for the other data source faults, and not the 610501009 of a channel
    // that stops the start.
    EXPECT_EQ(1, withoutSets.createArtefact(steuerfall, artefact, source, &beobachter));
    EXPECT_TRUE(logged(Level::Fatal, "Die Initialisierung der FormatEngine schlug fehl! Kein Zugriff auf "
                                     "DataItemSetFactory zum Auslesen der Daten vorhanden. Ausdruck wird mit "
                                     "Fehlercode = 7 beendet!"));
    EXPECT_EQ(BEGIN_ONLY, beobachter.phases);
}
