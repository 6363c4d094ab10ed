// Requests whose PDF would have no page or too many: page-bound elements
// alone open page 1, a PDF without pages is no success, and the whole file
// holds at most 10,000 pages.
#include "ApiFixture.h"

#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

using namespace apitest;
using vemo::logger::Level;
using vemo::print::Artefact;
using vemo::test::fuehreAus;
using vemo::test::pdfWorte;
using vemo::test::schreibeDatei;
using vemo::test::seitenText;

namespace {

// A page description with the PDF and the dump channel, the given format
// templates and run data.
std::string seitenbeschreibung(const std::string& vorlagen, const std::string& laufdaten) {
    // The templates and run data are spliced in as raw XML, so callers must pass well-formed
    // fragments. The templates "zeile" and "leer" are in each description, and callers add theirs
    // under other IDs. Since both configurations are present too, one string can be requested as
    // PDF and then as dump.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
           "<registrierklasse klassenname=\"XMLHaruDruckTextFrei\" elementname=\"textfrei\"/>"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"text\"/>"
           "<registrierklasse klassenname=\"XMLHaruErstelleDokument\" elementname=\"dokument\"/>"
           "<formatvorlagen><vorlage ID=\"zeile\"><text inhalt=\"feld.wert\" breite=\"50\"/></vorlage>"
           "<vorlage ID=\"leer\"/>" +
           vorlagen +
           "</formatvorlagen><konfigurationen>"
           "<konfiguration name=\"p\" typ=\"pdf\" klienten=\"swhersteller\">"
           "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelPDF\"/></konfiguration>"
           "<konfiguration name=\"x\" typ=\"xml\" klienten=\"swhersteller\">"
           "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/></konfiguration>"
           "</konfigurationen><laufdaten ID=\"w\">" +
           laufdaten + "</laufdaten></vemoprint>";
}

// Content of a block that the case's field 0100001 brings into the printout (printing nothing itself).
std::string imBlock(const std::string& inhalt) {
    // The field refers to the template "leer", which has no elements, so the text found on a page
    // comes from the given content alone.
    return "<block ID=\"b\">" + inhalt + "<feld ID=\"0100001\" vorlageRef=\"leer\"/></block>";
}

const char* const SEITENLIMIT = "Seitenlimit erreicht: hoechstens 10000 Seiten je Datei - Abbruch";
const char* const OHNE_SEITE = "Das PDF enthaelt keine Seite - Abbruch";

class PdfSeitenTest : public ApiTest {
protected:
    // The PDF of one request, written to a file; its path.
    std::string pdfDatei(const std::string& name) {
        // The marker must stand at position 0; a later match or none at all fails. As this is an
        // EXPECT, the file is still written after a failure and can be inspected.
        EXPECT_EQ(0u, buffer.toString().find("%PDF-"));
        return schreibeDatei(name + ".pdf", buffer.toString());
    }
    // Runs pdfinfo and reads the number behind "Pages:". The 6 skips that label and atoi the
    // blanks after it, so "Pages:   1" gives 1. Without such a line the result is -1, which
    // matches no expected count. Error output is merged into the text, so a failing call shows its
    // reason.
    int seitenNachPoppler(const std::string& pfad) {
        std::string ausgabe;
        EXPECT_EQ(0, fuehreAus("pdfinfo '" + pfad + "' 2>&1", ausgabe)) << ausgabe;
        const std::string::size_type pos = ausgabe.find("Pages:");
        return pos == std::string::npos ? -1 : std::atoi(ausgabe.c_str() + pos + 6);
    }
    // Joins the warnings and worse of the latest request, one per line, as the message of a failed
    // assertion.
    std::string protokoll() {
        std::string text;
        for (const auto& r : capture->sink().records()) {
            if (r.level >= Level::Warn) text += r.line + "\n";
        }
        return text;
    }
    // One request for the case (the fixture's when null) in the given format.
    int anfrage(const std::string& name, const std::string& xml, unsigned format,
                const vemo::data::VEmOSteuerFallBase* fall = nullptr) {
        // Buffer and log are emptied first, so what a test reads afterwards stems from this
        // request alone. A test must therefore check one request's output and log lines before it
        // starts the next.
        buffer.reset();
        capture->sink().clear();
        artefact.setAusgabeformat(format);
        BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory(
            name + (format == Artefact::AUSGABEFORMAT_PDF ? ".pdf" : ".xml"), xml));
        return api->createArtefact(fall != nullptr ? *fall : steuerfall, artefact, source, nullptr);
    }
};

} // namespace

TEST_F(PdfSeitenTest, PageBoundTextsAloneGetPageOne) {
    struct Fall {
        const char* name;
        std::string vorlagen;
        std::string laufdaten;
        const char* erwartet; // text of page 1
    };
    // In the second case the range "l" puts the footer on the last page. The document has just
    // one, so header and footer share page 1 and both placeholders become 1: "Kopf Seite 1 von 1".
    const Fall faelle[] = {
        {"freitexte",
         "<vorlage ID=\"frei\"><textfrei inhalt=\"a\" winkel=\"0\" breite=\"40\" xpos=\"20\" ypos=\"20\"/>"
         "<textfrei inhalt=\"b\" winkel=\"0\" breite=\"40\" xpos=\"20\" ypos=\"40\"/></vorlage>",
         imBlock("<statischerinhalt vorlageRef=\"frei\" a=\"Erster\" b=\"Zweiter\"/>"),
         "Erster Zweiter"},
        {"statisch",
         "<vorlage ID=\"kopf\"><text istStatischeAusgabe=\"true\" inhalt=\"a\" breite=\"40\" xpos=\"20\" ypos=\"20\"/>"
         "<text istStatischeAusgabe=\"true\" druckbereich=\"l\" inhalt=\"s\" breite=\"60\" xpos=\"20\" ypos=\"280\" "
         "ersetzeSeitenzahlen=\"true\"/></vorlage>",
         imBlock("<statischerinhalt vorlageRef=\"kopf\" a=\"Kopf\" s=\"Seite \\${haru.seitennummer} von "
                 "\\${haru.seitengesamt}\"/>"),
         "Kopf Seite 1 von 1"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string xml = seitenbeschreibung(fall.vorlagen, fall.laufdaten);
        // Without a successful request there is no PDF to examine, so a failure here ends the
        // test, later cases included.
        ASSERT_EQ(0, anfrage(fall.name, xml, Artefact::AUSGABEFORMAT_PDF)) << protokoll();
        const std::string pfad = pdfDatei(fall.name);
        EXPECT_EQ(1, seitenNachPoppler(pfad));
        EXPECT_EQ(fall.erwartet, seitenText(pdfWorte(pfad), 1));
    }
}

TEST_F(PdfSeitenTest, APdfWithoutPagesIsNoSuccessTheDumpStaysAsItWas) {
    struct Fall {
        const char* name;
        bool mitDaten;
        const char* vorlageRef;
        int erwartet;
    };
    // Two ways to end up without a page: a case without fields answers 1, while fields that are
    // present but use the empty template answer 610501010.
    const Fall faelle[] = {
        {"ohneDaten", false, "zeile", 1},
        {"leereDokumente", true, "leer", 610501010},
    };
    vemo::data::VEmOErklSteuerFall ohneFelder;
    ohneFelder.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
    ohneFelder.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Null makes anfrage fall back on the fixture's case.
        const vemo::data::VEmOSteuerFallBase* fallDaten = fall.mitDaten ? nullptr : &ohneFelder;
        const std::string xml = seitenbeschreibung(
            "", std::string("<feld ID=\"0100001\" vorlageRef=\"") + fall.vorlageRef + "\"/><feld ID=\"0100002\" "
                                                                                      "vorlageRef=\"" +
                    fall.vorlageRef + "\"/>");
        EXPECT_EQ(fall.erwartet, anfrage(fall.name, xml, Artefact::AUSGABEFORMAT_PDF, fallDaten));
        EXPECT_TRUE(logged(Level::Fatal, OHNE_SEITE));
        EXPECT_EQ(0ul, buffer.size());
        // The same description and case still succeed as a dump, so the refusal belongs to the PDF
        // output alone.
        EXPECT_EQ(0, anfrage(fall.name, xml, Artefact::AUSGABEFORMAT_XML, fallDaten));
        EXPECT_EQ(0u, buffer.toString().find("<?xml"));
    }
}

TEST_F(PdfSeitenTest, FourDocumentsOf4000PagesExhaustTheFilesBudget) {
    // nichtVorSeite holds each document's second text back until page 4000, so each document needs
    // 4000 pages. Two make 8000, and the third would reach 12000. No single document exceeds the
    // limit, which shows that the count runs across the file.
    const std::string xml = seitenbeschreibung(
        "<vorlage ID=\"viele\"><dokument><text inhalt=\"t\" breite=\"40\"/>"
        "<text inhalt=\"t\" breite=\"40\" nichtVorSeite=\"4000\"/></dokument></vorlage>",
        imBlock("<statischerinhalt vorlageRef=\"viele\" t=\"A\"/><statischerinhalt vorlageRef=\"viele\" t=\"B\"/>"
                "<statischerinhalt vorlageRef=\"viele\" t=\"C\"/><statischerinhalt vorlageRef=\"viele\" t=\"D\"/>"));
    EXPECT_EQ(610501010, anfrage("budget", xml, Artefact::AUSGABEFORMAT_PDF));
    // The return code is the same as for empty documents, so this line tells the two failures
    // apart.
    EXPECT_TRUE(logged(Level::Fatal, SEITENLIMIT));
    EXPECT_EQ(0ul, buffer.size());
}

TEST_F(PdfSeitenTest, APageBeyondTheLimitLeavesTheElementOutAndPrintsTheRest) {
    // The range ends at page 20000, beyond the 10000 allowed, so "Weit" is dropped as a whole,
    // although page 3 alone would fit.
    const std::string xml = seitenbeschreibung(
        "<vorlage ID=\"weit\"><text istStatischeAusgabe=\"true\" druckbereich=\"3-20000\" inhalt=\"a\" breite=\"40\" "
        "xpos=\"20\" ypos=\"20\"/><text inhalt=\"b\" breite=\"40\"/></vorlage>",
        imBlock("<statischerinhalt vorlageRef=\"weit\" a=\"Weit\" b=\"Rest\"/>"));
    ASSERT_EQ(0, anfrage("weit", xml, Artefact::AUSGABEFORMAT_PDF));
    EXPECT_TRUE(logged(Level::Error, "Element benoetigt Seite 20000"));
    EXPECT_FALSE(logged(Level::Fatal, ""));
    const std::string pfad = pdfDatei("weit");
    // One page shows that the dropped element did not open pages up to the start of its range
    // either.
    EXPECT_EQ(1, seitenNachPoppler(pfad));
    EXPECT_EQ("Rest", seitenText(pdfWorte(pfad), 1));
}
