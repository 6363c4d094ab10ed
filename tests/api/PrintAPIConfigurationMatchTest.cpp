// A PDF request finds its component configuration whatever the letter case
// of typ and klienten; one that no configuration covers fails like an XML
// request, and only a page description without "konfigurationen" gets the
// defaults, which print no field value.
#include "ApiFixture.h"

#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace apitest;
using vemo::logger::Level;
using vemo::print::Artefact;

namespace {

// The case's first field with a label and its value (the ESt attendant sets
// feld.wert); configurations as given.
std::string printingFirstField(const std::string& konfigurationen) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\"/><formatvorlagen>"
           "<vorlage ID=\"z\"><drucktext inhalt=\"t\" xpos=\"20\" breite=\"60\" fontgroesse=\"10\"/>"
           "<drucktext inhalt=\"feld.wert\" xpos=\"90\" breite=\"60\" fontgroesse=\"10\"/></vorlage>"
           "</formatvorlagen>" +
           konfigurationen +
           "<laufdaten ID=\"w\"><block ID=\"b\"><feld ID=\"0100001\" vorlageRef=\"z\" t=\"Vorname\"/></block>"
           "</laufdaten></vemoprint>";
}

std::string pdfConfiguration(const std::string& typ, const std::string& klienten,
                             const std::string& komponenten = "feldwerte") {
    return "<konfigurationen><konfiguration name=\"k\" typ=\"" + typ + "\" klienten=\"" + klienten +
           "\"><komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelPDF\"/>"
           "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
           "<variable varname=\"benutzeKomponenten\" varstringwert=\"" +
           komponenten +
           "\"/></komponente>"
           "<komponente name=\"feldwerte\" klassenname=\"EStGenericIteratorAttendant\"/>"
           "</konfiguration></konfigurationen>";
}

const char* const UNCOVERED = "Keine Komponentenkonfiguration in Seitenbeschreibung fuer Ausgabetyp=\"pdf\" und "
                              "Klient=\"server\" vorhanden - Abbruch";

struct MatchCase {
    const char* what;
    std::string konfigurationen;
    unsigned klient;
    int expected;
    bool valuePrinted;  // "Max" in the PDF; the label is printed whenever a PDF is
    const char* fatal;  // null: no FATAL line
    int emptyNameErrors; // ERROR lines for an empty referenced name
};

std::vector<MatchCase> matchCases() {
    const unsigned SW = Artefact::KLIENT_SOFTWAREHERSTELLER;
    const unsigned SERVER = Artefact::KLIENT_SERVER;
    return {
        {"typ upper case", pdfConfiguration("PDF", "swhersteller"), SW, 0, true, nullptr, 0},
        {"klienten upper case", pdfConfiguration("pdf", "SWHERSTELLER"), SW, 0, true, nullptr, 0},
        {"server, only swhersteller configured", pdfConfiguration("pdf", "swhersteller"), SERVER, 610501008, false,
         UNCOVERED, 0},
        {"empty konfigurationen", "<konfigurationen/>", SERVER, 610501008, false, UNCOVERED, 0},
        {"no konfigurationen: defaults without field values", "", SW, 0, false, nullptr, 0},
        {"empty pieces of benutzeKomponenten", pdfConfiguration("pdf", "swhersteller", "feldwerte,,,"), SW, 0, true,
         nullptr, 3},
    };
}

} // namespace

TEST_F(ApiTest, PdfConfigurationsMatchWithoutCaseAndAnUncoveredPairFails) {
    int index = 0;
    for (const MatchCase& c : matchCases()) {
        SCOPED_TRACE(c.what);
        capture->sink().clear();
        vemo::util::VEmOBuffer target;
        artefact.setPuffer(&target);
        artefact.setAusgabeformat(Artefact::AUSGABEFORMAT_PDF);
        artefact.setKlient(c.klient);
        EXPECT_EQ(c.expected, request("treffer" + std::to_string(index), printingFirstField(c.konfigurationen),
                                      nullptr));
        const std::string written = target.toString();
        if (c.expected != 0) {
            EXPECT_TRUE(written.empty());
        } else {
            const std::string text =
                vemo::test::pdfText(vemo::test::schreibeDatei("fall" + std::to_string(index) + ".pdf", written));
            EXPECT_NE(std::string::npos, text.find("Vorname")) << text;
            EXPECT_EQ(c.valuePrinted, text.find("Max") != std::string::npos) << text;
        }
        if (c.fatal != nullptr) {
            EXPECT_TRUE(logged(Level::Fatal, c.fatal)) << c.fatal;
        } else {
            EXPECT_FALSE(logged(Level::Fatal, ""));
        }
        EXPECT_EQ(static_cast<size_t>(c.emptyNameErrors),
                  capture->sink().count(Level::Error, "Referenzierte Komponente  konnte nicht geladen werden!"));
        artefact.setPuffer(&buffer);
        ++index;
    }
}
