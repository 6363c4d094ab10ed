/*
 * Renders page descriptions to complete PDFs and reads them back with external tools, so the tests
 * judge words, pages and outline entries rather than internal calls. Each test creates a
 * PdfFactoryScope first, then a PdfRendering that parses the XML, then calls render() with the
 * variable values and takes the bytes from pdf(). checkedPdf() writes those bytes to a file and
 * has its structure checked; the word and page queries work on the path it returns. Positions are
 * given in millimetres from the page edge and compared in points.
 */
#include "output/support/PdfTestSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::test::PdfWort;
using vemo::test::findeWort;
using vemo::test::pdfSeiten;
using vemo::test::pdfWorte;
using vemo::test::qpdfCheck;
using vemo::test::qpdfJson;
using vemo::test::schreibeDatei;
using vemo::test::seitenText;

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so 25 mm come to about 70.9 pt.
const double PT_PER_MM = 72.0 / 25.4;
// About half a millimetre, which leaves room for the gap between a text's position and the box of
// its first glyph.
const double TOLERANCE_PT = 1.5;

// Uses EXPECT, not ASSERT, so the path is returned even when a check fails and the caller goes on
// to query that file. The name should be distinct for outputs that are to be kept apart.
std::string checkedPdf(const std::string& name, const std::string& bytes) {
    EXPECT_EQ(0u, bytes.find("%PDF-"));
    const std::string path = schreibeDatei(name, bytes);
    EXPECT_TRUE(qpdfCheck(path));
    return path;
}

// xMm counts from the left page edge, so callers add the 25 mm margin for elements in the flow.
// The ASSERT leaves just this helper: the calling test continues after a missing word and must
// check its own pointers before using them.
void expectWordAt(const std::vector<PdfWort>& words, const std::string& text, int page, double xMm) {
    const PdfWort* word = findeWort(words, text, page);
    ASSERT_NE(nullptr, word) << text << " on page " << page;
    EXPECT_NEAR(xMm * PT_PER_MM, word->xMin, TOLERANCE_PT) << text;
}

// Every placeable in one format; margins left 25 mm, top 20 mm.
const char* const EVERY_PLACEABLE =
    "<vorlage ID=\"alles\">"
    "<laufdatenbereich randOben=\"20\" randRechts=\"15\" randUnten=\"25\" randLinks=\"25\"/>"
    "<text inhalt=\"titel\" breite=\"100\" xpos=\"10\" fontgroesse=\"12\" fett=\"true\"/>"
    "<textfrei inhalt=\"frei\" winkel=\"0\" breite=\"10\" xpos=\"150\" ypos=\"12\"/>"
    "<text inhalt=\"seite\" breite=\"40\" xpos=\"150\" ypos=\"285\" istStatischeAusgabe=\"true\" "
    "ersetzeSeitenzahlen=\"true\"/>"
    "<linie laenge=\"50\" xpos=\"0\" dicke=\"0.3\"/>"
    "<trennlinie dicke=\"1p\" stil=\"GESTRICHELT\"/>"
    "<rechteck breite=\"30\" hoehe=\"10\" xpos=\"5\" ypos=\"5\"/>"
    "<zeile xpos=\"0\" platzDavor=\"2\"><text inhalt=\"links\" breite=\"40\" xpos=\"0\"/>"
    "<text inhalt=\"rechts\" breite=\"40\" xpos=\"60\" rahmen=\"0.2\" ausrichtung=\"RECHTS\"/>"
    "<linie laenge=\"100\" xpos=\"0\"/></zeile>"
    "<tabellenzeile><spaltedef spaltenid=\"a\" xpos=\"0\" breite=\"40\"/>"
    "<spaltedef spaltenid=\"b\" xpos=\"100\" breite=\"40\"/>"
    "<spalte spalte-ref=\"a\"><text inhalt=\"spalteA\"/></spalte>"
    "<spalte spalte-refvar=\"welche\"><text inhalt=\"spalteB\"/></spalte></tabellenzeile>"
    "<box breite=\"80\" rahmen=\"0.5\" rand=\"2\" minhoehe=\"15\"><text inhalt=\"box1\" breite=\"70\"/>"
    "<text inhalt=\"box2\" breite=\"70\" textumbruch=\"true\"/></box>"
    "<erstellepuffer name=\"p\"><text inhalt=\"puffer\" breite=\"30\" xpos=\"20\"/></erstellepuffer>"
    "<druckpuffer name=\"p\"/>"
    "</vorlage>";

// Keys are the variable names used by the inhalt attributes. "welche" is not printed: it holds the
// id of the column that spalte-refvar picks, here "b". The placeholders in "seite" are replaced
// because that text sets ersetzeSeitenzahlen.
const PdfRendering::variables_t EVERY_VALUE = {
    {"titel", "Umsatzsteuer"}, {"frei", "Frei"}, {"seite", "Seite ${haru.seitennummer} von ${haru.seitengesamt}"},
    {"links", "Links"},        {"rechts", "Rechts"}, {"spalteA", "SpalteA"}, {"spalteB", "SpalteB"},
    {"welche", "b"},           {"box1", "Box1"},     {"box2", "Box2"},       {"puffer", "Puffer"}};

} // namespace

TEST(PdfOutput, EveryPlaceableLandsWhereThePageDescriptionPutIt) {
    PdfFactoryScope factory;
    PdfRendering rendering(EVERY_PLACEABLE);
    // Starts after the page description has been parsed, so the check for an empty log covers what
    // is reported from here on.
    ScopedLogCapture capture(Level::Warn);
    rendering.render("alles", EVERY_VALUE);
    const std::string path = checkedPdf("alle_platzierbaren.pdf", rendering.pdf());
    // front() is evaluated only when the check fails, and then there is at least one record.
    // Moving it out of the streamed message would read from an empty list on success.
    EXPECT_TRUE(capture.sink().records().empty()) << capture.sink().records().front().line;
    ASSERT_EQ(1, pdfSeiten(path));
    const std::vector<PdfWort> words = pdfWorte(path);
    // In the flow, xpos counts from the left margin: 25 + 10 = 35 mm.
    expectWordAt(words, "Umsatzsteuer", 1, 35);
    // "Frei" and the static "Seite" are placed on the page itself, so their xpos of 150 holds
    // without the margin.
    expectWordAt(words, "Frei", 1, 150);
    expectWordAt(words, "Seite", 1, 150);
    // The replaced text is split into several words, so it is searched in the joined text of the
    // page.
    EXPECT_NE(std::string::npos, seitenText(words, 1).find("Seite 1 von 1"));
    expectWordAt(words, "Links", 1, 25);
    expectWordAt(words, "SpalteA", 1, 25);
    // The column named by the variable starts at 25 + 100 = 125 mm, which shows that "welche" was
    // resolved to "b".
    expectWordAt(words, "SpalteB", 1, 125);
    const PdfWort* box1 = findeWort(words, "Box1", 1);
    ASSERT_NE(nullptr, box1); // inside the box: from its left edge to its margin
    // The box starts at 25 mm and its inner margin is 2 mm, so the word may begin between 25 and
    // 27 mm: 26 plus or minus 1, and the usual tolerance.
    EXPECT_NEAR(26 * PT_PER_MM, box1->xMin, 1 * PT_PER_MM + TOLERANCE_PT);
    // The buffer is filled first and placed by druckpuffer; its text keeps its own xpos, 25 + 20 =
    // 45 mm.
    expectWordAt(words, "Puffer", 1, 45);
    const PdfWort* titel = findeWort(words, "Umsatzsteuer", 1);
    const PdfWort* rechts = findeWort(words, "Rechts", 1);
    const PdfWort* box2 = findeWort(words, "Box2", 1);
    const PdfWort* puffer = findeWort(words, "Puffer", 1);
    ASSERT_TRUE(titel && rechts && box2 && puffer);
    EXPECT_GE(titel->yMin, 20 * PT_PER_MM - TOLERANCE_PT); // below the top margin
    // The cell runs from 25 + 60 = 85 mm to 85 + 40 = 125 mm. The text has to start inside it and
    // end no further than its right edge.
    EXPECT_GT(rechts->xMin, 85 * PT_PER_MM);               // right-aligned in its 40 mm
    EXPECT_LT(rechts->xMax, 125 * PT_PER_MM + TOLERANCE_PT);
    // The flow keeps the page description's order downwards.
    EXPECT_LT(titel->yMax, findeWort(words, "Links", 1)->yMin);
    // Vertical values grow downwards, so a word lies above another when its yMax is smaller than
    // the other's yMin.
    EXPECT_LT(findeWort(words, "Links", 1)->yMax, findeWort(words, "SpalteA", 1)->yMin);
    EXPECT_LT(findeWort(words, "SpalteA", 1)->yMax, findeWort(words, "Box1", 1)->yMin);
    EXPECT_LT(box2->yMax, puffer->yMin);
}

TEST(PdfOutput, KeepTogetherMovesFourTextsToTheNextPage) {
    // The run without the attribute is the control: it proves that the first text does fit on page
    // 1, so its move in the second run comes from zusammenMit alone.
    for (bool together : {false, true}) {
        SCOPED_TRACE(together ? "zusammenMit 3" : "without");
        PdfFactoryScope factory;
        // Five 52 mm boxes leave 7 mm of the 267 mm flow area of page 1.
        std::string formats = "<vorlage ID=\"v\">";
        // 5 * 52 = 260 mm of the 267 mm are used. Changing the height or the count must still
        // leave room for one line but not for four, or the two runs no longer differ.
        for (int i = 0; i < 5; ++i) {
            formats += "<rechteck breite=\"10\" hoehe=\"52\" xpos=\"0\" ypos=\"0\"/>";
        }
        // The 3 counts the following elements, so t1 to t4 form the block of four. t5 is not part
        // of it but lands on page 2 because the flow does not go back.
        formats += std::string("<text inhalt=\"t1\" breite=\"50\"") + (together ? " zusammenMit=\"3\"" : "") + "/>";
        formats += "<text inhalt=\"t2\" breite=\"50\"/><text inhalt=\"t3\" breite=\"50\"/>"
                   "<text inhalt=\"t4\" breite=\"50\"/><text inhalt=\"t5\" breite=\"50\"/></vorlage>";
        PdfRendering rendering(formats);
        rendering.render("v", {{"t1", "Eins"}, {"t2", "Zwei"}, {"t3", "Drei"}, {"t4", "Vier"}, {"t5", "Fuenf"}});
        const std::string path = checkedPdf("zusammen.pdf", rendering.pdf());
        const std::vector<PdfWort> words = pdfWorte(path);
        // Guards the dereference below; in a test body a failed ASSERT also ends the remaining
        // loop pass.
        ASSERT_NE(nullptr, findeWort(words, "Eins"));
        EXPECT_EQ(together ? 2 : 1, findeWort(words, "Eins")->seite);
        if (together) {
            for (const char* word : {"Zwei", "Drei", "Vier", "Fuenf"}) {
                ASSERT_NE(nullptr, findeWort(words, word));
                EXPECT_EQ(2, findeWort(words, word)->seite) << word;
            }
        }
        // The count lives in the channel and is used up by the elements of the flow. A rest here
        // would tie together elements printed later.
        EXPECT_EQ(0u, rendering.channel->getZusammenhaengend());
    }
}

TEST(PdfOutput, PageTextsAndTwoDocumentsWithTheirOutlineEntries) {
    PdfFactoryScope factory;
    PdfRendering rendering(
        "<vorlage ID=\"a\"><dokument lesezeichen=\"name\">"
        "<text inhalt=\"seite\" breite=\"40\" xpos=\"150\" ypos=\"285\" istStatischeAusgabe=\"true\" "
        "ersetzeSeitenzahlen=\"true\"/>"
        "<text inhalt=\"name\" breite=\"50\"/><text inhalt=\"name\" breite=\"50\" neueSeite=\"true\"/>"
        "</dokument></vorlage>");
    // Each node yields two pages, since the second text asks for a new one, which makes four in
    // all. The lesezeichen attribute names the variable whose value becomes the outline title.
    rendering.render({rendering.node("a", {{"name", "AnlageA"}, {"seite", "S. ${haru.seitennummer}/${haru.seitengesamt}"}}),
                      rendering.node("a", {{"name", "AnlageB"}, {"seite", "S. ${haru.seitennummer}/${haru.seitengesamt}"}})});
    const std::string path = checkedPdf("dokumente.pdf", rendering.pdf());
    ASSERT_EQ(4, pdfSeiten(path));
    const std::vector<PdfWort> words = pdfWorte(path);
    EXPECT_NE(std::string::npos, seitenText(words, 1).find("S. 1/2"));
    EXPECT_NE(std::string::npos, seitenText(words, 2).find("S. 2/2"));
    EXPECT_NE(std::string::npos, seitenText(words, 3).find("S. 1/2")); // counted per document
    EXPECT_NE(std::string::npos, seitenText(words, 4).find("AnlageB"));
    // The empty first document of the channel is left out: two outline entries.
    const std::string json = qpdfJson(path);
    const size_t outlines = json.find("\"outlines\"");
    ASSERT_NE(std::string::npos, outlines);
    // Cuts from the outline key to the first closing bracket after the second title. If that title
    // is missing, find() yields npos, the length becomes huge and substr() stops at the end of the
    // text, so the checks below fail without an exception.
    const std::string outline = json.substr(outlines, json.find(']', json.find("\"title\": \"AnlageB\"")) - outlines);
    EXPECT_NE(std::string::npos, outline.find("\"title\": \"AnlageA\""));
    EXPECT_NE(std::string::npos, outline.find("\"title\": \"AnlageB\""));
    EXPECT_EQ(std::string::npos, outline.find("\"title\": \"pdf\""));
}

// Each faulty attribute or misplaced element must be reported and passed over while the rest of
// the page still prints. The faults share one page description so that an early one is shown not
// to stop the later ones.
TEST(PdfOutput, FaultyElementsLeaveASoundPdf) {
    PdfFactoryScope factory;
    PdfRendering rendering(
        "<vorlage ID=\"v\"><text inhalt=\"w\" breite=\"40\" fontgroesse=\"700\"/>"
        "<text inhalt=\"w\" breite=\"40\" fontgroesse=\"0\" zusammenMit=\"-4\"/>"
        "<linie laenge=\"40\" xpos=\"0\" dicke=\"-1\"/><trennlinie dicke=\"-3\"/>"
        "<text inhalt=\"w\" breite=\"40\" farbe=\"RECHTSUNTEN\" rahmenstil=\"GRAU95\" ausrichtung=\"GRAU\"/>"
        "<tabellenzeile istStatischeAusgabe=\"true\"/><spalte spalte-ref=\"a\"><text inhalt=\"w\"/></spalte>"
        "<erstellepuffer name=\"s\"><druckpuffer name=\"s\"/><text inhalt=\"w\" breite=\"40\"/></erstellepuffer>"
        "<druckpuffer name=\"s\"/><spaltedef/></vorlage>");
    ScopedLogCapture capture(Level::Error);
    rendering.render("v", {{"w", "Wert"}});
    const std::string path = checkedPdf("fehler.pdf", rendering.pdf());
    const std::vector<PdfWort> words = pdfWorte(path);
    size_t printed = 0;
    for (const PdfWort& w : words) {
        // The comparison adds 0 or 1. The text in the spalte outside a tabellenzeile has no column
        // to go to and must not be counted.
        printed += w.text == "Wert";
    }
    EXPECT_EQ(4u, printed); // three texts and the buffered one
    // RECHTSUNTEN is a known keyword, but its code 10 is no colour, hence the message about an
    // unknown colour. The last line belongs to buffer "s", which asks for itself while it is being
    // filled.
    for (const char* line : {"Ungueltige Fontgroesse 700", "Ungueltige Fontgroesse 0", "Negativer Wert -4",
                             "Negative Liniendicke >-1<", "Negative Liniendicke >-3<", "Unknown color given: RECHTSUNTEN",
                             "keine Spalten-Information auf Stack gefunden!", "wuerde sich selbst drucken"}) {
        EXPECT_TRUE(capture.sink().contains(Level::Error, line)) << line;
    }
}

// The tags are parsed once and used for both runs. Anything a tag remembers from the first run,
// such as a position or a counter, would show up as a difference in the second file.
TEST(PdfOutput, ACachedPageDescriptionRenderedTwiceGivesTheSameBytes) {
    PdfFactoryScope factory;
    PdfRendering rendering(EVERY_PLACEABLE);
    rendering.render("alles", EVERY_VALUE);
    // Has to be taken before newChannel() replaces the channel that holds the first document.
    const std::string first = rendering.pdf();
    rendering.newChannel(); // the next request over the same parsed tags
    rendering.render("alles", EVERY_VALUE);
    const std::string second = rendering.pdf();
    // Two empty results would be equal as well and let the comparison pass.
    ASSERT_FALSE(first.empty());
    // Compared as a bool so that a failure does not print two whole PDFs into the test log.
    EXPECT_TRUE(first == second);
    checkedPdf("zweimal.pdf", second);
}
