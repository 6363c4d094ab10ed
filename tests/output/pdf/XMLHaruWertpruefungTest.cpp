// Faulty numbers and sizes in page descriptions: each is named in an error
// line, and the PDF stays sound with the rest of the page drawn.
#include "output/support/PdfTestSupport.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/DruckText.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Renders page descriptions holding faulty or borderline attribute values and checks the error log
// against what was built. The first test runs a table of one-element templates, the second reads
// back defaults and accepted limits, and the third packs the faulty values into one document that
// qpdf then examines. Each run opens the factory scope and the log capture before the rendering is
// constructed, because errors from parsing count as well as those from render(). The constant
// below is a 1 with 399 zeros, far above the largest double of about 1.8e308, so it overflows
// although it is written as plain digits.
const std::string VIERHUNDERT_ZIFFERN = "1" + std::string(399, '0');

// One table row: the markup to render, the errors it must cause and whether an element results.
// Errors and element are independent, since a text with a refused rand is still built while a line
// without a usable length is not.
struct WertFall {
    std::string element;            // inside <vorlage ID="v">
    // Substrings, not whole lines, in the order they are logged. Their number must equal the
    // number of captured errors, so an extra error fails the row too.
    std::vector<std::string> zeilen; // expected in error lines, parse and render together
    // False also for laufdatenbereich, which sets margins of the document and adds no child to it.
    bool gedruckt;                  // the element still builds a print element
};

// Builds the message for a value that breaks a rule of its attribute. The tag argument is the name
// used in the log, such as HaruDruckLinie for the element linie, and folge states the consequence.
// The value appears exactly as written in the markup, so "0;10.5;0;0" is quoted whole although
// only its second part is too large.
std::string unzulaessig(const std::string& tag, const std::string& attribut, const std::string& wert,
                        const std::string& folge) {
    return "Unzulaessiger Wert in <" + tag + ">: " + attribut + "=\"" + wert + "\" - " + folge;
}

// Message for text that reads as a number but does not fit the target type: inf and 1e400 for a
// decimal, -2147483649 for xpos, which is one below the smallest 32-bit integer.
std::string ausserhalb(const std::string& attribut, const std::string& wert) {
    return "Zahlenwert ausserhalb des Wertebereichs: " + attribut + "=\"" + wert + "\" - wird ignoriert";
}

// Message for text that yields no number. The word nan falls here, unlike inf, which is reported
// as out of range.
std::string keineZahl(const std::string& attribut, const std::string& wert) {
    return "Keine Zahl: " + attribut + "=\"" + wert + "\" - wird ignoriert";
}

} // namespace

TEST(XMLHaruWertpruefung, EveryRefusedValueIsNamed) {
    // This ending means that just the attribute is dropped. The element survives if it can do
    // without it: a text loses its rand and is built, but with breite="-40" it has no width left
    // and is not.
    const std::string ANGABE = "Angabe wird ignoriert";
    // This ending means that the output itself is dropped, as for a line of length -0.5 or a text
    // with nichtVorSeite="10001".
    const std::string AUSGABE = "Ausgabe wird ignoriert";
    // Rows with two or more lines show a chain: laenge="nan" is first dropped as no number, then
    // the line is reported as having no length. The laenge of -0.5 does read as a number and is
    // refused once, for its sign. Several limits depend on a partner value: rand counts on both
    // sides, so 20 in a width of 40 leaves 40 - 2 * 20 = 0 and is refused, and opposite margins
    // are added, so 150 + 147 = 297 and 110 + 100 = 210 are refused.
    const std::vector<WertFall> faelle = {
        {"<linie laenge=\"nan\" xpos=\"0\"/>", {keineZahl("laenge", "nan"), "no length specified"}, false},
        {"<linie laenge=\"inf\" xpos=\"0\"/>", {ausserhalb("laenge", "inf"), "no length specified"}, false},
        {"<linie laenge=\"-inf\" xpos=\"0\"/>", {ausserhalb("laenge", "-inf"), "no length specified"}, false},
        {"<linie laenge=\"-0.5\" xpos=\"0\"/>", {unzulaessig("HaruDruckLinie", "laenge", "-0.5", AUSGABE)}, false},
        {"<linie laenge=\"1e400\" xpos=\"0\"/>", {ausserhalb("laenge", "1e400"), "no length specified"}, false},
        {"<linie laenge=\"" + VIERHUNDERT_ZIFFERN + "\" xpos=\"0\"/>",
         {ausserhalb("laenge", VIERHUNDERT_ZIFFERN), "no length specified"}, false},
        {"<textfrei inhalt=\"w\" winkel=\"nan\" breite=\"10\" xpos=\"10\" ypos=\"10\"/>",
         {keineZahl("winkel", "nan"), "Attribut >winkel< nicht definiert"}, false},
        {"<textfrei inhalt=\"w\" winkel=\"inf\" breite=\"10\" xpos=\"10\" ypos=\"10\"/>",
         {ausserhalb("winkel", "inf"), "Attribut >winkel< nicht definiert"}, false},
        {"<text inhalt=\"w\" breite=\"40\" rahmen=\"nan\"/>", {"Unknown border type given: nan"}, true},
        {"<text inhalt=\"w\" breite=\"40\" rahmen=\"" + VIERHUNDERT_ZIFFERN + "\"/>",
         {unzulaessig("HaruDruckText", "rahmen", VIERHUNDERT_ZIFFERN, ANGABE)}, true},
        // Stroke widths: at most 10 mm, a number without exponent.
        {"<text inhalt=\"w\" breite=\"40\" rahmen=\"360\"/>", {unzulaessig("HaruDruckText", "rahmen", "360", ANGABE)},
         true},
        {"<text inhalt=\"w\" breite=\"40\" rahmen=\"0;10.5;0;0\"/>",
         {unzulaessig("HaruDruckText", "rahmen", "0;10.5;0;0", ANGABE)}, true},
        {"<box breite=\"80\" rahmen=\"11\"/>", {unzulaessig("HaruDruckFliesstextBox", "rahmen", "11", ANGABE)}, true},
        {"<linie laenge=\"10\" dicke=\"10.01\" xpos=\"0\"/>",
         {unzulaessig("HaruDruckLinie", "dicke", "10.01", ANGABE)}, true},
        {"<linie laenge=\"10\" dicke=\"2c\" xpos=\"0\"/>", {unzulaessig("HaruDruckLinie", "dicke", "2c", ANGABE)},
         true},
        {"<linie laenge=\"10\" dicke=\"5%\" xpos=\"0\"/>", {unzulaessig("HaruDruckLinie", "dicke", "5%", ANGABE)},
         true},
        {"<linie laenge=\"10\" dicke=\"1e308\" xpos=\"0\"/>",
         {unzulaessig("HaruDruckLinie", "dicke", "1e308", ANGABE)}, true},
        {"<linie laenge=\"10\" dicke=\"nan\" xpos=\"0\"/>", {unzulaessig("HaruDruckLinie", "dicke", "nan", ANGABE)},
         true},
        {"<linie laenge=\"10\" dicke=\"abc\" xpos=\"0\"/>", {unzulaessig("HaruDruckLinie", "dicke", "abc", ANGABE)},
         true},
        {"<linie laenge=\"10\" dicke=\"" + VIERHUNDERT_ZIFFERN + "\" xpos=\"0\"/>",
         {unzulaessig("HaruDruckLinie", "dicke", VIERHUNDERT_ZIFFERN, ANGABE)}, true},
        // Decimals without a digit.
        {"<linie laenge=\"abc\" xpos=\"0\"/>", {keineZahl("laenge", "abc"), "no length specified"}, false},
        {"<textfrei inhalt=\"w\" winkel=\"abc\" breite=\"10\" xpos=\"10\" ypos=\"10\"/>",
         {keineZahl("winkel", "abc"), "Attribut >winkel< nicht definiert"}, false},
        // Spacings from attributes.
        {"<zeile xpos=\"0\" platzDavor=\"" + VIERHUNDERT_ZIFFERN + "\"><text inhalt=\"w\" breite=\"40\" xpos=\"0\"/></zeile>",
         {unzulaessig("HaruDruckZeile", "platzDavor", VIERHUNDERT_ZIFFERN, ANGABE)}, true},
        {"<zeile xpos=\"0\" platzDanach=\"viel\"><text inhalt=\"w\" breite=\"40\" xpos=\"0\"/></zeile>",
         {unzulaessig("HaruDruckZeile", "platzDanach", "viel", ANGABE)}, true},
        {"<zeile xpos=\"0\" platzDanach=\"1e5\"><text inhalt=\"w\" breite=\"40\" xpos=\"0\"/></zeile>",
         {unzulaessig("HaruDruckZeile", "platzDanach", "1e5", ANGABE)}, true},
        {"<zeile xpos=\"0\" platzDavor=\"1" + std::string(300, '0') + "%\"><text inhalt=\"w\" breite=\"40\" xpos=\"0\"/></zeile>",
         {"Abstand >1" + std::string(300, '0') + "%< ist zu gross - " + ANGABE}, true},
        // Margins of the run-data area.
        {"<laufdatenbereich randOben=\"-2147483648\" randRechts=\"0\" randUnten=\"0\" randLinks=\"0\"/>",
         {unzulaessig("HaruLaufdatenbereich", "randOben", "-2147483648", ANGABE)}, false},
        {"<laufdatenbereich randOben=\"10\" randRechts=\"10\" randUnten=\"10\" randLinks=\"-100\"/>",
         {unzulaessig("HaruLaufdatenbereich", "randLinks", "-100", ANGABE)}, false},
        {"<laufdatenbereich randOben=\"10\" randRechts=\"-1\" randUnten=\"-1\" randLinks=\"0\"/>",
         {unzulaessig("HaruLaufdatenbereich", "randRechts", "-1", ANGABE),
          unzulaessig("HaruLaufdatenbereich", "randUnten", "-1", ANGABE)},
         false},
        {"<text inhalt=\"w\" breite=\"40\" xpos=\"abc\"/>", {keineZahl("xpos", "abc")}, true},
        {"<text inhalt=\"w\" breite=\"40\" fontgroesse=\"gross\"/>", {keineZahl("fontgroesse", "gross")}, true},
        {"<text inhalt=\"w\" breite=\"40\" xpos=\"-2147483649\"/>", {ausserhalb("xpos", "-2147483649")}, true},
        {"<text inhalt=\"w\" breite=\"-40\"/>",
         {unzulaessig("HaruDruckText", "breite", "-40", ANGABE), "No width specified"}, false},
        {"<textfrei inhalt=\"w\" winkel=\"0\" breite=\"-1\" xpos=\"10\" ypos=\"10\"/>",
         {unzulaessig("HaruDruckTextFrei", "breite", "-1", ANGABE), "Attribut >breite< nicht definiert"}, false},
        {"<rechteck breite=\"30\" hoehe=\"-10\" xpos=\"5\" ypos=\"5\"/>",
         {unzulaessig("HaruDruckRechteck", "hoehe", "-10", ANGABE), "Rechteck benoetigt Angaben"}, false},
        {"<rechteck breite=\"-2147483648\" hoehe=\"10\" xpos=\"5\" ypos=\"5\"/>",
         {unzulaessig("HaruDruckRechteck", "breite", "-2147483648", ANGABE), "Rechteck benoetigt Angaben"}, false},
        {"<box breite=\"-80\"/>",
         {unzulaessig("HaruDruckFliesstextBox", "breite", "-80", ANGABE), "Fliesstextbox muss Breite gesetzt haben!"},
         true},
        {"<box breite=\"80\" minhoehe=\"-5\"/>", {unzulaessig("HaruDruckFliesstextBox", "minhoehe", "-5", ANGABE)},
         true},
        {"<box breite=\"80\" rand=\"40\"/>", {unzulaessig("HaruDruckFliesstextBox", "rand", "40", ANGABE)}, true},
        {"<text inhalt=\"w\" breite=\"40\" rand=\"20\"/>", {unzulaessig("HaruDruckText", "rand", "20", ANGABE)}, true},
        {"<text inhalt=\"w\" breite=\"40\" rand=\"2147483646\"/>",
         {unzulaessig("HaruDruckText", "rand", "2147483646", ANGABE)}, true},
        {"<text inhalt=\"w\" breite=\"40\" nichtVorSeite=\"10001\"/>",
         {unzulaessig("HaruDruckText", "nichtVorSeite", "10001", AUSGABE), "Positionsermittlung"}, false},
        {"<text inhalt=\"w\" breite=\"40\" nichtVorSeite=\"2147483646\"/>",
         {unzulaessig("HaruDruckText", "nichtVorSeite", "2147483646", AUSGABE), "Positionsermittlung"}, false},
        {"<laufdatenbereich randOben=\"2147483646\" randRechts=\"0\" randUnten=\"0\" randLinks=\"0\"/>",
         {unzulaessig("HaruLaufdatenbereich", "randOben", "2147483646", ANGABE)}, false},
        {"<laufdatenbereich randOben=\"150\" randRechts=\"0\" randUnten=\"147\" randLinks=\"0\"/>",
         {unzulaessig("HaruLaufdatenbereich", "randOben", "150", ANGABE)}, false},
        {"<laufdatenbereich randOben=\"10\" randRechts=\"110\" randUnten=\"10\" randLinks=\"100\"/>",
         {unzulaessig("HaruLaufdatenbereich", "randRechts", "110", ANGABE)}, false},
        {"<tabellenzeile><spaltedef spaltenid=\"a\" xpos=\"0\" breite=\"-5\"/>"
         "<spalte spalte-ref=\"a\"><text inhalt=\"w\"/></spalte></tabellenzeile>",
         {unzulaessig("HaruDruckSpalteDef", "breite", "-5", ANGABE), "Spaltendefinition >a< wird ignoriert",
          "Keine passende Definition zu Spaltenid-Ref 'a'"},
         true},
        {"<tabellenzeile><spaltedef spaltenid=\"a\" xpos=\"-3\" breite=\"40\"/>"
         "<spalte spalte-ref=\"a\"><text inhalt=\"w\"/></spalte></tabellenzeile>",
         {unzulaessig("HaruDruckSpalteDef", "xpos", "-3", AUSGABE), "Spaltendefinition >a< wird ignoriert",
          "Keine passende Definition zu Spaltenid-Ref 'a'"},
         true},
    };
    // Each row gets its own factory, capture and rendering, so errors and elements of one row
    // cannot be counted in the next.
    for (const WertFall& f : faelle) {
        // Cut to 120 characters because some rows carry numbers of 300 or 400 digits that would
        // flood the failure output.
        SCOPED_TRACE(f.element.substr(0, 120));
        PdfFactoryScope factory;
        // Must stand before the rendering: its constructor takes the markup, and the expected
        // lines include those logged while parsing.
        ScopedLogCapture capture(Level::Error);
        PdfRendering rendering("<vorlage ID=\"v\">" + f.element + "</vorlage>");
        rendering.render("v", {{"w", "Wert"}});
        const auto& records = capture.sink().records();
        // Guards the index access below. A mismatch leaves the whole test function, so the
        // remaining rows do not run.
        ASSERT_EQ(f.zeilen.size(), records.size());
        for (size_t i = 0; i < f.zeilen.size(); ++i) {
            EXPECT_NE(std::string::npos, records[i].line.find(f.zeilen[i])) << records[i].line;
        }
        // The template holds a single element, so the document has one child or none.
        EXPECT_EQ(f.gedruckt ? 1u : 0u, rendering.document()->getAnzahlKinder());
    }
}

// What is refused keeps its default; the limits themselves are accepted.
TEST(XMLHaruWertpruefung, DefaultsAndLimitsStay) {
    // Same order as in the table test: the capture is active before the markup is handed over.
    PdfFactoryScope factory;
    ScopedLogCapture capture(Level::Error);
    // The first text has a refused rand and font size, the box an accepted rand beside a refused
    // minhoehe. The others sit just inside their limits: rand 19 in a width of 40 leaves 2, rand
    // 39 in 80 leaves 2, and nichtVorSeite 10000 is one below the refused 10001. The margins add
    // up to 148 + 148 = 296 and 104 + 105 = 209, each one less than the refused sums in the table.
    PdfRendering rendering("<vorlage ID=\"v\"><text inhalt=\"w\" breite=\"40\" rand=\"20\" fontgroesse=\"x\"/>"
                           "<box breite=\"80\" rand=\"39\" minhoehe=\"-5\"/>"
                           "<text inhalt=\"w\" breite=\"40\" rand=\"19\" nichtVorSeite=\"10000\"/>"
                           "<laufdatenbereich randOben=\"148\" randRechts=\"104\" randUnten=\"148\" randLinks=\"105\"/>"
                           "</vorlage>");
    rendering.render("v", {{"w", "Wert"}});
    // Two texts and the box; the margin element is no child. The indexes 0 to 2 below follow the
    // order in the markup and rely on this count.
    ASSERT_EQ(3u, rendering.document()->getAnzahlKinder());
    const DruckText* refused = rendering.elementAs<DruckText>(0);
    ASSERT_NE(nullptr, refused);
    // The refused 20 must leave no trace: the margin reads 0, not a value cut down to the limit.
    EXPECT_DOUBLE_EQ(0.0, mm(refused->getRand()));
    EXPECT_FLOAT_EQ(8.0f, refused->getFontGroesse());
    const DruckFliesstextBox* box = rendering.elementAs<DruckFliesstextBox>(1);
    ASSERT_NE(nullptr, box);
    EXPECT_DOUBLE_EQ(39.0, mm(box->getRand()));
    EXPECT_DOUBLE_EQ(0.0, mm(box->getMinHoehe()));
    const DruckText* accepted = rendering.elementAs<DruckText>(2);
    ASSERT_NE(nullptr, accepted);
    EXPECT_DOUBLE_EQ(19.0, mm(accepted->getRand()));
    EXPECT_EQ(10000, accepted->getPosInfo().zwang.nichtVorSeite);
    EXPECT_DOUBLE_EQ(148.0, mm(rendering.document()->getRandOben()));
    EXPECT_DOUBLE_EQ(105.0, mm(rendering.document()->getRandLinks()));
    // Also proves that the accepted limits log nothing, since a refused one would add a fourth
    // record.
    EXPECT_EQ(3u, capture.sink().records().size()); // rand, fontgroesse, minhoehe
}

// nan, inf, 1e308 and a 400-digit number as a line length, a free text's
// angle and a frame thickness, too thick strokes, spacings that do not read
// and negative margins, with the faulty sizes: qpdf finds nothing to warn
// about and the sound texts around them are drawn.
TEST(XMLHaruWertpruefung, FaultyNumbersLeaveASoundPdf) {
    // This text comes first so that its word can be expected at the very start of the page text.
    std::string elemente = "<text inhalt=\"davor\" breite=\"60\"/>";
    // Mixes values that cannot become a finite double (nan, inf, the 400 digits) with huge ones
    // that can: 1e308, 1e300 and 300 nines all lie below 1.8e308. The second group matters because
    // it can pass a check for finiteness and overflow only in later arithmetic.
    for (const std::string& zahl : {std::string("nan"), std::string("inf"), std::string("1e308"), VIERHUNDERT_ZIFFERN,
                                    std::string("1e300"), std::string(300, '9')}) {
        elemente += "<linie laenge=\"" + zahl + "\" xpos=\"0\"/>";
        elemente += "<linie laenge=\"10\" dicke=\"" + zahl + "\" xpos=\"0\"/>";
        elemente += "<textfrei inhalt=\"frei\" winkel=\"" + zahl + "\" breite=\"10\" xpos=\"100\" ypos=\"100\"/>";
        elemente += "<text inhalt=\"gerahmt\" breite=\"40\" rahmen=\"" + zahl + "\"/>";
        elemente += "<box breite=\"80\" rahmen=\"" + zahl + "\"><text inhalt=\"inbox\" breite=\"40\"/></box>";
        elemente += "<zeile xpos=\"0\" platzDavor=\"" + zahl + "\" platzDanach=\"" + zahl +
                    "\"><text inhalt=\"abstand\" breite=\"40\" xpos=\"0\"/></zeile>";
    }
    // Values refused as a stroke width for different reasons: 360 and the 10.5 inside the list
    // exceed 10 mm, abc is no number, 1e5 uses an exponent, and the last is an enormous
    // percentage.
    for (const std::string& zahl : {std::string("360"), std::string("0;10.5;0;0"), std::string("abc"),
                                    std::string("1e5"), std::string("1") + std::string(300, '0') + "%"}) {
        elemente += "<linie laenge=\"10\" dicke=\"" + zahl + "\" xpos=\"0\"/>";
        elemente += "<text inhalt=\"gerahmt\" breite=\"40\" rahmen=\"" + zahl + "\"/>";
        // As a spacing 360 is accepted, so it would test no refusal here and would only shift the
        // content.
        if (zahl != "360") { // a sound spacing of 360 mm
            elemente += "<zeile xpos=\"0\" platzDavor=\"" + zahl + "\" platzDanach=\"" + zahl +
                        "\"><text inhalt=\"abstand\" breite=\"40\" xpos=\"0\"/></zeile>";
        }
    }
    elemente += "<linie laenge=\"abc\" xpos=\"0\"/>"
                "<textfrei inhalt=\"frei\" winkel=\"abc\" breite=\"10\" xpos=\"100\" ypos=\"100\"/>"
                "<laufdatenbereich randOben=\"10\" randRechts=\"10\" randUnten=\"10\" randLinks=\"-100\"/>";
    // The text "danach" closes the template, so finding its word later shows that drawing went on
    // past the faulty elements before it.
    elemente += "<text inhalt=\"w\" breite=\"40\" rand=\"2147483646\" textumbruch=\"true\"/>"
                "<text inhalt=\"w\" breite=\"-40\"/><rechteck breite=\"-30\" hoehe=\"10\" xpos=\"5\" ypos=\"5\"/>"
                "<text inhalt=\"w\" breite=\"40\" nichtVorSeite=\"2147483646\"/>"
                "<tabellenzeile><spaltedef spaltenid=\"a\" xpos=\"0\" breite=\"-5\"/>"
                "<spalte spalte-ref=\"a\"><text inhalt=\"w\"/></spalte></tabellenzeile>"
                "<text inhalt=\"danach\" breite=\"60\"/>";
    PdfFactoryScope factory;
    ScopedLogCapture capture(Level::Error);
    // A faulty margin area also opens the template, so the top margin of 2147483646 is met before
    // any element is placed; the second area, with the negative left margin, follows further down.
    PdfRendering rendering("<vorlage ID=\"v\"><laufdatenbereich randOben=\"2147483646\" randRechts=\"10\" "
                           "randUnten=\"10\" randLinks=\"10\"/>" +
                           elemente + "</vorlage>");
    // The keys are the names used in inhalt. The values differ by their capital letter, so the
    // case-sensitive searches below match printed values and not the names.
    rendering.render("v", {{"davor", "Davor"},
                           {"danach", "Danach"},
                           {"frei", "Frei"},
                           {"gerahmt", "Gerahmt"},
                           {"inbox", "Inbox"},
                           {"abstand", "Abstand"},
                           {"w", "Wert"}});
    const std::string bytes = rendering.pdf();
    // The header must be at offset 0. The checks that follow need a PDF, so the test stops here
    // without one.
    ASSERT_EQ(0u, bytes.find("%PDF-"));
    const std::string pfad = vemo::test::schreibeDatei("unsound-numbers.pdf", bytes);
    std::string ausgabe;
    // The redirection brings stderr into ausgabe as well, so the search for WARNING covers both
    // streams and a failure prints the full report.
    EXPECT_EQ(0, vemo::test::fuehreAus("qpdf --check '" + pfad + "' 2>&1", ausgabe)) << ausgabe;
    EXPECT_EQ(std::string::npos, ausgabe.find("WARNING")) << ausgabe;
    EXPECT_TRUE(vemo::test::qpdfCheck(pfad));
    // A huge spacing or size that took effect could push content to further pages; one page shows
    // that none did.
    EXPECT_EQ(1, vemo::test::pdfSeiten(pfad));
    const std::string text = vemo::test::seitenText(vemo::test::pdfWorte(pfad), 1);
    // Position 0 means that nothing is printed ahead of the first text. For "Danach" below any
    // position will do, as other sound texts precede it.
    EXPECT_EQ(0u, text.find("Davor")) << text.substr(0, 80);
    EXPECT_NE(std::string::npos, text.find("Danach")) << text;
    // 300 nines read as a finite number, so the spacing is reported as too large and not as
    // unreadable.
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Abstand >" + std::string(300, '9') + "< ist zu gross"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "rahmen=\"" + std::string(300, '9') + "\" - Angabe wird ignoriert"));
    // The table test shows that a literal inf as line length is refused before a line is built. An
    // inf reported for a line here therefore points to a finite input, such as 1e308, that
    // overflowed in later arithmetic and was caught before it reached the PDF.
    for (const char* zeile : {"Nicht endlicher Wert inf fuer Linie", "Nicht endlicher Wert inf fuer Text"}) {
        EXPECT_TRUE(capture.sink().contains(Level::Error, zeile)) << zeile;
    }
}
