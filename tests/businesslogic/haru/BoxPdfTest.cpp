#include "businesslogic/haru/BoxTestSupport.h"

#include "PrintInit.h"
#include "businesslogic/est/haru/DruckESt7.h"
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckPosZwangsbedingung.h"
#include "druck/support/PdfPruefung.h"
#include "doubles/MemoryPageDescFactory.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

const double PT_JE_MM = 72.0 / 25.4;

// The second sample's page description: every box in one printout.
std::string beispielSeitenbeschreibung() {
    return outputtest::readFile(std::string(VEMO_TEST_DATA_DIR) +
                                "/../../examples/sample/seitenbeschreibungen/2023_31.xml");
}

// The only word with that text (a failure when there is none or several).
const PdfWort* wort(const std::vector<PdfWort>& worte, const std::string& text) {
    const PdfWort* gefunden = nullptr;
    size_t anzahl = 0;
    for (const PdfWort& w : worte) {
        if (w.text == text) {
            gefunden = &w;
            ++anzahl;
        }
    }
    EXPECT_EQ(1u, anzahl) << text;
    return gefunden;
}

struct Abstand {
    const char* von;
    const char* nach;
    double dxMM;
    double dyMM;
};

// Distances between two texts of one box, on one page, in millimetres.
void pruefeAbstaende(const std::vector<PdfWort>& worte, const std::vector<Abstand>& abstaende) {
    for (const Abstand& a : abstaende) {
        SCOPED_TRACE(std::string(a.von) + " -> " + a.nach);
        const PdfWort* von = wort(worte, a.von);
        const PdfWort* nach = wort(worte, a.nach);
        ASSERT_TRUE(von != nullptr && nach != nullptr);
        EXPECT_EQ(von->seite, nach->seite);
        EXPECT_NEAR(a.dxMM, (nach->xMin - von->xMin) / PT_JE_MM, 0.4);
        EXPECT_NEAR(a.dyMM, (nach->yMin - von->yMin) / PT_JE_MM, 0.4);
    }
}

// The PDF of one request for the page description, through the print API.
std::string drucke(const std::string& seitenbeschreibung, int& ergebnis) {
    std::unique_ptr<IPrintAPI> api(init_vemoprint());
    EXPECT_TRUE(api != nullptr);
    vemo::data::VEmOErklSteuerFall steuerfall;
    steuerfall.setUnterfallart(vemo::data::Unterfallart(31, "KSt"));
    steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
    steuerfall.setIdentifikator("2181508151");
    steuerfall.setIdentifikatorArt("S");
    vemo::util::VEmOBuffer pdf;
    std::list<vemo::print::Artefact> artefacts(
        1, vemo::print::Artefact(vemo::print::Artefact::AUSGABEFORMAT_PDF,
                                 vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 1, &pdf));
    enginedoubles::MemoryPageDescFactory quelle("2023_31", seitenbeschreibung);
    ergebnis = api == nullptr ? -1 : api->createArtefacts(steuerfall, artefacts, nullptr, &quelle);
    api.reset();
    finalize_vemoprint();
    return pdf.toString();
}

} // namespace

// The page description with all eleven boxes runs through the engine into a
// sound PDF; inside each box the texts keep the distances of its layout.
TEST(BoxPdf, EveryBoxPrintedThroughTheEngine) {
    ScopedLogCapture capture(Level::Error);
    int ergebnis = -1;
    const std::string pdf = drucke(beispielSeitenbeschreibung(), ergebnis);
    ASSERT_EQ(0, ergebnis);
    for (const auto& record : capture.sink().records()) {
        ADD_FAILURE() << record.line;
    }
    outputtest::ScratchDir dir;
    const std::string pfad = dir.write("boxen.pdf", pdf);
    ASSERT_TRUE(qpdfCheck(pfad));
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    pruefeAbstaende(worte, {
        // income-tax box: item 2 and 7 texts, item 3 below item 2
        {"Belege", "Veranlagung", 96, 0},
        {"Belege", "Rechenzentrum", 0, 5},
        // Fein box: item 2 and item 8 (checkbox items)
        {"Anlagen", "Verteilung", 100, 5},
        // trade-tax box: items 2 and 6 side by side, 8a below item 8
        {"Hebesatz", "Messbetrag", 66, 0},
        {"Verlustvortrag", "festgestellt", 9, 10},
        // apportionment box: the texts after an empty number
        {"Anzahl", "Einigung", 32, 15},
        {"Gemeindeanteil", "Einigung", 51, 3},
        // corporate-tax box, general layout
        {"Gesellschafter", "Zinsen", 77, 0},
        {"Organschaft", "Organtr\303\244ger", 0, 5},
        {"Einlagen", "Sonstiges", 0, 33},
        // VAT note: first text line and the remark
        {"Die", "Datenerfassung", 136, 13},
        // trade-tax table: code cell "37" of the second block
        {"Erl\303\244uterungen", "37", 65, 17},
    });
    // apportionment table: code cell "42" 40 mm right of the heading on its line
    const PdfWort* zweiundvierzig = wort(worte, "42");
    ASSERT_NE(nullptr, zweiundvierzig);
    size_t koepfe = 0;
    for (const PdfWort& w : worte) {
        if (w.text == "Erl\303\244uterungstexte" && w.seite == zweiundvierzig->seite &&
            std::fabs(w.yMin - zweiundvierzig->yMin) < 2 * PT_JE_MM) {
            ++koepfe;
            EXPECT_NEAR(40.0, (zweiundvierzig->xMin - w.xMin) / PT_JE_MM, 0.4);
        }
    }
    EXPECT_EQ(1u, koepfe);
    size_t nr = 0;
    size_t wert = 0;
    size_t sb = 0;
    for (const PdfWort& w : worte) {
        nr += w.text == "Nr." ? 1 : 0;
        wert += w.text == "Wert" ? 1 : 0;
        sb += w.text == "SB" ? 1 : 0;
    }
    EXPECT_EQ(18u + 18u + 10u + 1u, nr + wert); // labelled cells of the tables, the grid's "Wert" head
    EXPECT_EQ(3u + 2u, sb);                // income-tax grid 3 groups, apportionment grid 2 SB heads
}

// The income-tax line element drawn into a PDF: framed code cells beside the value.
TEST(BoxPdf, IncomeTaxLineDraws) {
    DruckFile file;
    DruckDokument* dokument = new DruckDokument("Zeile");
    file.add(dokument, true);
    dokument->add(new DruckESt7(DruckPosInfo(DruckPosZwangsbedingung(), DruckPosition(0, DruckPosition::MM)), "31",
                                "Bezeichnung", "Betrag", true, "A", "B", "Schluss"),
                  true);
    outputtest::ScratchDir dir;
    const std::string pfad = dir.write("zeile.pdf", erzeugePdf(file));
    ASSERT_TRUE(qpdfCheck(pfad));
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    const PdfWort* bezeichnung = wort(worte, "Bezeichnung");
    const PdfWort* betrag = wort(worte, "Betrag");
    ASSERT_TRUE(bezeichnung != nullptr && betrag != nullptr);
    EXPECT_NEAR(77.0, (betrag->xMin - bezeichnung->xMin) / PT_JE_MM, 0.4);
    for (const char* code : {"99", "A", "B", "Schluss"}) {
        EXPECT_NE(nullptr, wort(worte, code)) << code;
    }
}
