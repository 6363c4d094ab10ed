// The request fuzz oracle on stored printouts and on made-up bytes: it passes
// the sample's PDF and dump and rejects wrong printouts that earlier code
// answered 0 for (tests/data/fuzz/oracle/: a non-finite row spacing before the
// continued explanation; an upper-case PDF configuration type, and equally a
// renderer without benutzeKomponenten, whose printout holds no value, that
// page description's dump byte for byte the sample's, muster.dump.xml; the fuzz
// case's explanation as a row with a rule, its last lines below page 3, and
// values at xpos 212, past the right edge, both printed before the drawing
// layer checked its text lines).
#include "RequestFuzzOracle.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vemo::logger::Level;
using vemo::test::pdfinhalt::contentFault;
using vemo::test::pdfinhalt::pagesFault;
using Record = vemo::logger::MemoryLogSink::Record;

// The check is an EXPECT because gtest's ASSERT macros need a function returning void. A test
// therefore runs on with an empty string when its file is missing or empty, and the first failure
// reported names the file. The name is appended as it stands, so callers reach the neighbouring
// directory with "../fuzz_request/".
std::string fixture(const std::string& name) {
    const std::string bytes = sample::lies(std::string(VEMO_TEST_DATA_DIR) + "/fuzz/oracle/" + name);
    EXPECT_FALSE(bytes.empty()) << name << " is missing";
    return bytes;
}

// A PDF request that logged a warning other than a missing feld.wert.
requestfuzz::PdfLog warned() {
    // The other members keep their defaults, so this log differs from a plain PdfLog() in the one
    // flag, and a changed verdict between the two comes from that flag alone.
    requestfuzz::PdfLog log;
    log.otherWarning = true;
    return log;
}

// Ties Xerces' global start and end to a block, so Terminate also runs when an ASSERT leaves the
// test early. Anything that uses Xerces has to be created after this object and destroyed before
// it.
class XercesScope {
public:
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
};

TEST(RequestFuzzOracle, PassesTheSamplesPrintout) {
    XercesScope xerces;
    const std::string pdf = fixture("muster.pdf");
    const std::string dump = fixture("muster.dump.xml");
    const requestfuzz::CaseMarks marks = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    EXPECT_EQ("", requestfuzz::pdfFault(pdf));
    EXPECT_EQ("", requestfuzz::dumpFault(dump));
    // The same two fixtures, now judged together: with an empty log there is no warning to excuse
    // a lack of values, so the case's marks have to turn up in the PDF itself. The last argument
    // is the page description the printout was made from.
    EXPECT_EQ("", requestfuzz::printoutFault(pdf, dump, requestfuzz::PdfLog(), marks, fixture("../fuzz_request/muster_est.xml")));
}

TEST(RequestFuzzOracle, RejectsANonFiniteNumberInAContentStream) {
    const std::string pdf = fixture("nicht_endlich.pdf");
    // Makes sure the fixture still holds the broken operands before the verdict on it counts. In
    // PDF syntax the "(" ends the token before it, which is why the fault expected below names "."
    // alone as the number and not the whole run of characters.
    ASSERT_NE(std::string::npos, pdf.find(" .(-*,( Td")) << "the fixture no longer shows the fault";
    const std::string fault = requestfuzz::pdfFault(pdf);
    EXPECT_NE(std::string::npos, fault.find("page 2: the malformed number \".\"")) << fault;
}

TEST(RequestFuzzOracle, RejectsAPdfWithoutValuesUnlessTheRequestWarned) {
    const std::string pdf = fixture("ohne_werte.pdf");
    const std::string dump = fixture("muster.dump.xml");
    const std::string pageDescription = fixture("ohne_werte.xml");
    const requestfuzz::CaseMarks marks = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    EXPECT_EQ("", requestfuzz::pdfFault(pdf)); // sound bytes: only the value check sees it
    // This call and the next differ in the log alone. The dump holds field values while the PDF
    // shows none, which is a fault with an empty log and accepted once the request logged some
    // other warning.
    EXPECT_NE("", requestfuzz::printoutFault(pdf, dump, requestfuzz::PdfLog(), marks, pageDescription));
    EXPECT_EQ("", requestfuzz::printoutFault(pdf, dump, warned(), marks, pageDescription));
}

// Puts a source position in front of the text, so readPdfLog has to recognise its lines behind
// such a prefix and not at the start of the message.
Record logged(Level level, const std::string& message) { return Record{level, "vemoprint", "Datei.cpp:1 - " + message}; }

// The drawing layer's line for an element first reported on page seite (of the file), on seiten pages.
std::string checkLine(int seite, int seiten) {
    // Two numbers vary and both matter to textFault: the page the element was first reported on,
    // and the number of pages it was reported for. checkLine(2, 2) thus says "auf Seite 2 ... auf
    // 2 Seite(n)". Element and position are fixed filler.
    return "Textzeile von Element >Typ: TEXT (ID: 3)< auf Seite " + std::to_string(seite) +
           " bei (233.0 mm, 56.8 mm) ragt ueber den Seitenrand - auf " + std::to_string(seiten) + " Seite(n)";
}

// Names an element that is too tall but no page and no text line. The first case below expects
// that such an error, even at level Error, does not account for text off the page.
const char* const ZU_HOCH = "Element >DruckZeile BEGIN (2 Elemente)< ist mit 1463.08 pt hoeher als die Seite "
                            "(Flussbereich 657.64 pt) - wird ueber den Seitenrand hinaus gezeichnet";

// The context ID varies so that several of these warnings can stand in one log, as they do when
// more than one field has no value.
std::string ohneWert(int context) {
    return "Kein Wert mit Schluessel=\"feld.wert\" im Context mit ID=" + std::to_string(context) +
           " definiert. Ignoriere die Ausgabe!";
}

TEST(RequestFuzzOracle, RejectsTextOffThePageThatNoCheckLineAccountsFor) {
    const std::string rule = fixture("zeile_mit_linie.pdf");
    const std::string right = fixture("wert_jenseits_rand.pdf");
    struct Case {
        const char* what;
        // Points at one of the two strings above, which have to outlive the table; the printouts
        // are not copied for each case.
        const std::string* pdf;
        std::vector<Record> log;
        const char* fault; // empty: right
    };
    // The cases fix what a check line must offer. Its level has to be Error or Fatal, a warning
    // does not count. Its page must not lie after the page at fault: for text off page 3 a line
    // from page 2 on two pages will do, one for page 4 will not. The page counts of the lines are
    // added up: the second printout has texts off 4 pages, so 1 page is too few, while 4 from one
    // line or 1+1+1+1 from four lines is enough. The cut line still names page 3 but ends at
    // "ueber d", before its page count.
    const std::vector<Case> cases = {
        {"below the page, logged as too tall only", &rule, {logged(Level::Error, ZU_HOCH)},
         "shown at offset 12930 of page 3 reaches (56.69, -3.42), off the page's media box, and no check line"},
        {"below the page, a check line for page 3", &rule,
         {logged(Level::Error, ZU_HOCH), logged(Level::Error, checkLine(3, 1))}, ""},
        {"below the page, a check line from page 2 on", &rule, {logged(Level::Fatal, checkLine(2, 2))}, ""},
        {"below the page, a check line for page 4", &rule, {logged(Level::Error, checkLine(4, 1))}, "of page 3 reaches"},
        {"below the page, the check line as a warning", &rule, {logged(Level::Warn, checkLine(3, 1))}, "of page 3 reaches"},
        {"below the page, a cut check line", &rule, {logged(Level::Error, checkLine(3, 1).substr(0, 90))},
         "of page 3 reaches"},
        {"past the right edge, nothing logged", &right, {}, "of page 1 reaches ("},
        {"past the right edge, one line for one page", &right, {logged(Level::Error, checkLine(1, 1))},
         "texts off 4 pages, and the check lines report 1 pages"},
        {"past the right edge, one line for four pages", &right, {logged(Level::Error, checkLine(1, 4))}, ""},
        {"past the right edge, a line on the first page of each document in the file", &right,
         {logged(Level::Error, checkLine(1, 1)), logged(Level::Error, checkLine(5, 1)),
          logged(Level::Error, checkLine(6, 1)), logged(Level::Error, checkLine(7, 1))},
         ""},
        {"past the right edge, lines from page 5 on", &right, {logged(Level::Error, checkLine(5, 4))}, "of page 1 reaches"},
    };
    // The counterpart to the table: a printout with no text off the page needs no check line at
    // all, so an empty log is right for it.
    EXPECT_EQ("", requestfuzz::textFault(fixture("muster.pdf"), requestfuzz::PdfLog()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ("", requestfuzz::pdfFault(*c.pdf)); // sound bytes: only the text check sees it
        const std::string fault = requestfuzz::textFault(*c.pdf, requestfuzz::readPdfLog(c.log));
        // An empty expectation needs its own comparison, since find("") succeeds in every string
        // and would let any fault through. The other tables with an empty fault branch in the same
        // way.
        if (*c.fault == '\0') {
            EXPECT_EQ("", fault);
        } else {
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << fault;
        }
    }
}

TEST(RequestFuzzOracle, RejectsAPdfWithoutValuesWhenOnlyMissingFieldValuesWereLogged) {
    // The sample case printed by the code before the renderer's error line, with the pdf-swhersteller
    // configuration's benutzeKomponenten removed: these bytes, and a warning for each feld.wert alone.
    const std::string pdf = fixture("ohne_werte.pdf");
    // The dump is full of values although the PDF shows none, and only this difference leads to
    // the fault. With a dump that holds no field value the check would have nothing to expect of
    // the PDF.
    const std::string dump = fixture("muster.dump.xml");
    const std::string pageDescription = fixture("../fuzz_request/kanal_ohne_benutzekomponenten.xml");
    const requestfuzz::CaseMarks marks = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    struct Case {
        const char* what;
        std::vector<Record> log;
        const char* fault; // empty: right
    };
    // Decides which log lines excuse a PDF without values. Warnings about feld.wert do not,
    // however many there are, and the message is known by its beginning: the second case ends in
    // "Ignoring this entry!" and is still one of them. An error, or a warning about another key
    // such as feld.kz, does excuse it, even next to a feld.wert warning. The two faults are worded
    // differently so that an empty log can be told from one with feld.wert warnings alone.
    const std::vector<Case> cases = {
        {"the missing values alone", {logged(Level::Warn, ohneWert(7)), logged(Level::Warn, ohneWert(8))},
         "logged no error, only warnings of a feld.wert without value"},
        {"a free text's missing value",
         {logged(Level::Warn, "Kein Wert mit Schluessel=\"feld.wert\" im Context mit ID=3 definiert. Ignoring this entry!")},
         "only warnings of a feld.wert without value"},
        {"nothing logged", {}, "logged no warning"},
        {"the renderer's error line",
         {logged(Level::Warn, ohneWert(7)),
          logged(Level::Error, "Der Renderer der Konfiguration >pdf-swhersteller< hat keine Iterator-Komponente - "
                               "es wird kein Feldwert gedruckt")},
         ""},
        {"another key without value",
         {logged(Level::Warn, ohneWert(7)),
          logged(Level::Warn, "Kein Wert mit Schluessel=\"feld.kz\" im Context mit ID=9 definiert. Ignoriere die Ausgabe!")},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault =
            requestfuzz::printoutFault(pdf, dump, requestfuzz::readPdfLog(c.log), marks, pageDescription);
        if (*c.fault == '\0') {
            EXPECT_EQ("", fault);
        } else {
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << fault;
        }
    }
}

// The page is built in memory, so the matrix and width arithmetic is tested without the PDF
// reader. An empty font name is what the reader yields for a font that is not Type1, as the test
// of the page tree shows.
TEST(RequestFuzzOracle, FollowsTheTextMatrixAndMeasuresWithTheLibrarysWidths) {
    vemo::test::pdfinhalt::PageInfo page;
    page.hasMediaBox = true;
    page.mediaBox[2] = 595.276;
    page.mediaBox[3] = 841.89;
    page.fonts = {{"/F1", "Helvetica"}, {"/F2", ""}, {"/F3", "Symbol"}};
    // Helvetica: "A" 667, "x" 500, blank 278 thousandths.
    const std::string head = "1 0 0 1 0 841.89 cm BT /F1 10 Tf ";
    // The two results are independent: off counts strings outside the media box, outside is a
    // fragment of the reason why the stream cannot be followed. The cases that leave the model
    // expect no string off the page.
    struct Case {
        const char* what;
        std::string stream;
        size_t off;          // strings off the page
        const char* outside; // empty: inside the model
    };
    // The stream head moves the origin to the top edge, so y = -100 lies at 741.89 and y = -845 at
    // -3.11, below the page. At 10 pt an "A" is 6.67 wide: from 575.3 three of them end at 595.31,
    // 0.03 past the edge and tolerated, from 575.8 at 595.81, which is too far. Blanks advance the
    // position but are not measured as text: three of them from -8 put the x at 0.34. A second Tj
    // starts where the first ended: 500 + 7 * 6.67 = 546.69, and eight more end at 600.05, seven
    // more at 593.38.
    const std::vector<Case> cases = {
        {"inside", head + "56 -100 Td (Erika) Tj ET", 0, ""},
        {"ends past the right edge", head + "580 -100 Td (AAA) Tj ET", 1, ""},
        {"ends within the tolerance", head + "575.3 -100 Td (AAA) Tj ET", 0, ""},
        {"ends just beyond the tolerance", head + "575.8 -100 Td (AAA) Tj ET", 1, ""},
        {"starts left of the page", head + "-1 -100 Td (x) Tj ET", 1, ""},
        {"leading blanks off the page", head + "-8 -100 Td (   x) Tj ET", 0, ""},
        {"trailing blanks off the page", head + "590 -100 Td (x   ) Tj ET", 0, ""},
        {"blanks alone", head + "-100 -100 Td (  ) Tj ET", 0, ""},
        {"a second string goes on from the first", head + "500 -100 Td (AAAAAAA) Tj (AAAAAAAA) Tj ET", 1, ""},
        {"two strings inside", head + "500 -100 Td (AAAAAAA) Tj (AAAAAAA) Tj ET", 0, ""},
        {"below the page", head + "56 -845 Td (x) Tj ET", 1, ""},
        {"a Td adds to the line", head + "56 -800 Td 0 -45 Td (x) Tj ET", 1, ""},
        {"BT starts anew", head + "56 -800 Td ET BT 56 -45 Td (x) Tj ET", 0, ""},
        {"cm in q moves the text", "q 1 0 0 1 0 861.89 cm BT /F1 10 Tf 56 -10 Td (x) Tj ET Q", 1, ""},
        {"Q restores the matrix", "1 0 0 1 0 841.89 cm q 1 0 0 1 0 -900 cm Q BT /F1 10 Tf 56 -100 Td (x) Tj ET", 0, ""},
        {"Q restores the font", head + "q /F1 40 Tf Q 560 -100 Td (AAA) Tj ET", 0, ""},
        {"cm scales", "2 0 0 2 0 841.89 cm BT /F1 10 Tf 295 -100 Td (x) Tj ET", 1, ""},
        {"TD sets the leading for T*", head + "56 -800 Td 0 -30 TD (x) Tj T* (x) Tj ET", 1, ""},
        {"TL sets the leading", head + "56 -800 Td 50 TL T* (x) Tj ET", 1, ""},
        {"Tm turned a quarter", head + "0 1 -1 0 300 -50 Tm (AAAAAAAAAA) Tj ET", 1, ""},
        {"Tm turned a quarter, short", head + "0 1 -1 0 300 -50 Tm (AAAAAAA) Tj ET", 0, ""},
        {"a rise", head + "56 -10 Td 20 Ts (x) Tj ET", 1, ""},
        {"the font size scales the width", "1 0 0 1 0 841.89 cm BT /F1 40 Tf 560 -100 Td (AA) Tj ET", 1, ""},
        {"a hex string", head + "560 -100 Td <414141414141> Tj ET", 1, ""},
        {"octal escapes", head + "560 -100 Td (\\101\\101\\101\\101\\101\\101) Tj ET", 1, ""},
        {"escaped brackets", head + "560 -100 Td (\\(\\)\\(\\)) Tj ET", 0, ""},
        {"Tc", head + "1 Tc 56 -100 Td (x) Tj ET", 0, "page 1: the operator Tc at offset 35"},
        {"Tw", head + "0 Tw 56 -100 Td (x) Tj ET", 0, "the operator Tw"},
        {"Tz", head + "90 Tz 56 -100 Td (x) Tj ET", 0, "the operator Tz"},
        {"TJ", head + "56 -100 Td [(x) -250 (y)] TJ ET", 0, "the operator TJ"},
        {"'", head + "56 -100 Td (x) ' ET", 0, "the operator '"},
        {"\"", head + "56 -100 Td 0 0 (x) \" ET", 0, "the operator \""},
        {"a font that is no Type1 font", "BT /F2 10 Tf (x) Tj ET", 0,
         "the font /F2 (no Type1 font), none of the twelve base-14 text fonts"},
        {"Symbol", "BT /F3 10 Tf (x) Tj ET", 0, "the font /F3 (Symbol), none of the twelve"},
        {"a font not in the resources", "BT /F9 10 Tf (x) Tj ET", 0, "a Tj without a font of the page's resources"},
        {"no font", "BT (x) Tj ET", 0, "a Tj without a font of the page's resources"},
        {"a Q without q", "q Q Q", 0, "a Q without q at offset 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.contents = c.stream;
        // Each stream has to pass the token check first, so that the result below comes from
        // followPage and not from broken syntax. This holds for "q Q Q" too: the token check does
        // not pair q with Q, followPage does.
        ASSERT_EQ("", contentFault(c.stream));
        std::vector<vemo::test::pdfinhalt::TextOffPage> off;
        std::string outside;
        // The 1 is the page number that appears in the reason, as in "page 1: the operator Tc at
        // offset 35". The offset counts bytes of the stream from 0 up to the operator: the head
        // takes 33 and "1 " two more.
        const bool followed = vemo::test::pdfinhalt::followPage(page, 1, off, outside);
        // The return value says whether the whole stream could be followed, not whether its texts
        // lie on the page: a string off the page still gives true and is found in off.
        EXPECT_EQ(*c.outside == '\0', followed) << outside;
        EXPECT_NE(std::string::npos, outside.find(c.outside)) << outside;
        EXPECT_EQ(c.off, off.size());
    }
}

TEST(RequestFuzzOracle, StringsAreDecodedFromTheirEscapes) {
    using vemo::test::pdfinhalt::decodedString;
    // An octal escape takes up to three digits, so "\0102" is byte 010, a backspace, followed by
    // the character 2, while "\60" ends at the next backslash and gives 0. A backslash before a
    // line end drops both, a bare CR or CRLF becomes one \n, and a backslash before an unknown
    // letter just vanishes. Hex strings skip blanks and take either case; an odd last digit is
    // filled up with 0, so "<4a4B4>" ends in 0x40, the "@".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"(Erika)", "Erika"},
        {"(a\\(b\\)c\\\\)", "a(b)c\\"},
        {"(\\101\\60\\0102)", std::string("A0\b2")},
        {"(\\344\\374)", "\344\374"},
        {"(\\n\\r\\t\\b\\f)", "\n\r\t\b\f"},
        {"(a\\\nb\\\r\nc)", "abc"},
        {"(a\r\nb\rc)", "a\nb\nc"},
        {"(\\q)", "q"},
        {"()", ""},
        {"<41 42 43>", "ABC"},
        {"<4a4B4>", "JK@"},
        {"<>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(c.second, decodedString(c.first));
    }
}

TEST(RequestFuzzOracle, PagesAreReadInPageTreeOrderWithMediaBoxAndFonts) {
    const std::string pdf = fixture("muster.pdf");
    std::vector<std::string> streams;
    std::vector<vemo::test::pdfinhalt::PageInfo> pages;
    std::string error;
    // The contents are read in two ways, by pageContents here and by pages below, and the loop
    // compares them page by page; both therefore have to give the pages in the same order.
    ASSERT_TRUE(vemo::test::pdfinhalt::PdfFile(pdf).pageContents(streams, error)) << error;
    ASSERT_TRUE(vemo::test::pdfinhalt::PdfFile(pdf).pages(pages, error)) << error;
    // An ASSERT, because the lines below index pages directly and would read past the end if fewer
    // came back.
    ASSERT_EQ(8u, pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(streams[i], pages[i].contents);
        EXPECT_TRUE(pages[i].hasMediaBox);
        EXPECT_DOUBLE_EQ(595.276, pages[i].mediaBox[2]);
        EXPECT_DOUBLE_EQ(841.89001, pages[i].mediaBox[3]);
    }
    EXPECT_EQ("Helvetica-Bold", pages[0].fonts["/F1"]);
    EXPECT_EQ("Helvetica", pages[0].fonts["/F2"]);

    std::string swapped = pdf;
    // Every replacement in this test has exactly the length of what it replaces, here 19 bytes.
    // The cross-reference table stores byte offsets, so a longer or shorter text would move the
    // objects behind it and the reader would fail for another reason than the one tested. Objects
    // 4 and 9 are the first two pages.
    swapped.replace(swapped.find("/Kids [ 4 0 R 9 0 R"), 19, "/Kids [ 9 0 R 4 0 R");
    pages.clear();
    ASSERT_TRUE(vemo::test::pdfinhalt::PdfFile(swapped).pages(pages, error)) << error;
    // The objects stay where they are in the file and only their order in /Kids changes, so a
    // reader that went by object number or file position would still give the old order here.
    EXPECT_EQ(streams[1], pages[0].contents);
    EXPECT_EQ(streams[0], pages[1].contents);

    std::string type3 = pdf;
    // Changes the first font dictionary in the file, the one page 1 uses as /F1. Its name is then
    // given as empty, which followPage later reports as "no Type1 font" instead of measuring with
    // the wrong widths.
    type3.replace(type3.find("/Subtype /Type1"), 15, "/Subtype /Type3");
    pages.clear();
    ASSERT_TRUE(vemo::test::pdfinhalt::PdfFile(type3).pages(pages, error)) << error;
    EXPECT_EQ("", pages[0].fonts["/F1"]);

    std::string noTree = pdf;
    // Spoils the first /Pages type in the file, again at equal length. The reader must return
    // false with a reason and not an empty list of pages, which would pass for a PDF with no text
    // off the page.
    noTree.replace(noTree.find("/Type /Pages"), 12, "/Type /Pagez");
    pages.clear();
    EXPECT_FALSE(vemo::test::pdfinhalt::PdfFile(noTree).pages(pages, error));
    EXPECT_EQ("no page tree", error);
    std::string kidTwice = pdf;
    // A page listed twice is refused by its object number. The same rule keeps a tree whose /Kids
    // lead back to an earlier node from being walked without end.
    kidTwice.replace(kidTwice.find("/Kids [ 4 0 R 9 0 R"), 19, "/Kids [ 4 0 R 4 0 R");
    EXPECT_FALSE(vemo::test::pdfinhalt::PdfFile(kidTwice).pages(pages, error));
    EXPECT_EQ("object 4 is met twice in the page tree", error);
}

TEST(RequestFuzzOracle, ContentStreamsOfThePagesAreReadThroughTheCrossReferenceTable) {
    const std::string pdf = fixture("muster.pdf");
    std::vector<std::string> streams;
    std::string error;
    ASSERT_TRUE(vemo::test::pdfinhalt::PdfFile(pdf).pageContents(streams, error)) << error;
    EXPECT_EQ(8u, streams.size());
    // The first operator of the page moves the origin to the top edge, which is why the y values
    // in these streams are negative; the streams made up for followPage begin in the same way.
    EXPECT_EQ(0u, streams[0].find("1 0 0 1 0 841.89001 cm"));

    struct Broken {
        const char* what;
        std::string bytes;
        const char* fault;
    };
    // Searching with the line feed skips the "xref" inside "startxref", and the + 1 then steps
    // onto the keyword itself. Cutting the file here therefore drops the table and the startxref
    // behind it.
    const size_t xref = pdf.rfind("\nxref") + 1;
    std::string longer = pdf;
    // The length is a reference to object 6 in the sample; the two copies put a direct number of
    // the same 13 bytes in its place, one beyond the file and one padded with blanks. As nothing
    // moves, the cross-reference table stays right and only the length is wrong.
    longer.replace(longer.find("/Length 6 0 R"), 13, "/Length 99999");
    std::string shorter = pdf;
    shorter.replace(shorter.find("/Length 6 0 R"), 13, "/Length 10   ");
    std::string moved = pdf;
    // Leaves the table as it is but renames the object it points to: at the offset noted for
    // object 5 the reader now finds "7 0 obj". This shows that the number at the offset is
    // compared and not taken on trust.
    moved.replace(moved.find("\n5 0 obj"), 8, "\n7 0 obj");
    std::string compressed = pdf;
    // The filter takes the place of the length, so the stream has neither a readable length nor
    // plain contents. The fault expected is the compression, so the filter has to be looked at
    // before the length is complained about.
    compressed.replace(compressed.find("/Length 6 0 R"), 13, "/Filter /Flat");
    std::string noSection = pdf;
    // Keeps the keyword, so the table is still found through startxref, but spoils the start of
    // the line after it, where the section's first object number and count belong.
    noSection.replace(xref, 7, "xref\nab");
    const std::vector<Broken> cases = {
        {"cut before its cross-reference table", pdf.substr(0, xref), "no startxref"},
        {"a cross-reference table without a section", noSection, "a cross-reference section that does not fit"},
        {"a compressed content stream", compressed, "object 5 is a compressed stream"},
        {"a content stream not where the table says", moved, "object 5 does not start at its cross-reference offset"},
        {"a length beyond the file", longer, "has no length that fits the file"},
        {"a length short of endstream", shorter, "no endstream after its length"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        // One copy has one defect each, and the fragment expected is the reason for that defect. A
        // reader that failed earlier for some other cause would give a different text and the case
        // would not pass.
        const std::string fault = pagesFault(broken.bytes);
        EXPECT_NE(std::string::npos, fault.find(broken.fault)) << fault;
    }
}

TEST(RequestFuzzOracle, ContentStreamTokens) {
    struct Case {
        const char* stream;
        const char* fault; // empty: sound
    };
    // The first six streams are sound and cover number forms such as ".5", "+1", "-.25" and "1.",
    // comments and marked content. Exponents are no PDF numbers, so "1e5" is malformed, while
    // "nan" and "inf" begin with a letter and are read as operators. Operands are counted from the
    // last operator on: in "1 w 2 3 4 re" the 1 belongs to w, which leaves re with 3. An unclosed
    // "(" swallows the rest of the stream, so its end is reported and not the lack of an operator.
    const std::vector<Case> cases = {
        {"1 0 0 1 0 841.89001 cm q 1 w 56.69291 -28.34646 496.06299 -62.36221 re S Q", ""},
        {"BT /F1 9 Tf 0 0 0 rg 62.36 -127.5 Td (Erika \\(1\\)) Tj ET", ""},
        {"BT [(a) -250 (b)] TJ 12 TL T* (c) ' 1 2 (d) \" ET", ""},
        {"[3 1] 0 d 0.5 g 1 G 0 0 0 1 k 0 0 0 1 K 2 J 1 j 10 M 1 i", ""},
        {"1 2 m 3 4 l 1 2 3 4 5 6 c 1 2 3 4 v 1 2 3 4 y h f* B b* n W* EMC", ""},
        {"% a comment\n.5 +1 Td -.25 1. Td <4142 43> Tj /P <</MCID 0>> BDC 0.2 0.3 0.4 scn", ""},
        {"56.69291 .(-*,( Td", "the malformed number \".\""},
        {"1e5 0 Td", "the malformed number \"1e5\""},
        {"- 0 Td", "the malformed number \"-\""},
        {"1..5 0 Td", "the malformed number \"1..5\""},
        {"nan 0 Td", "the unknown operator \"nan\""},
        {"0 inf Td", "the unknown operator \"inf\""},
        {"1 2 3 Td", "operator Td has 3 operands, not 2"},
        {"1 w 2 3 4 re", "operator re has 3 operands, not 4"},
        {"(x) 0 Td", "operator Td has the operand \"(x)\" where a number belongs"},
        {"9 /F1 Tf", "operator Tf has the operand \"9\" where a name belongs"},
        {"[(a)] 0 d", "operator d has the array element \"(a)\" where a number belongs"},
        {"[1 /N] TJ", "operator TJ has the array element \"/N\" where a number belongs"},
        {"1 0 0 rg 5", "1 operands without an operator at the end"},
        {"BT (abc Tj ET", "a string that does not end"},
        {"<41G2> Tj", "a hex string with a non-hex byte"},
        {"(a) Tj <4142", "a hex string that does not end"},
        {"] 1 w", "a ']' without '['"},
        {">> 1 w", "a '>>' without '<<'"},
        {"> 1 w", "a lone '>'"},
        {"{ 1 w", "a stray '{'"},
        {"[1 2 0", "an array or dictionary that does not end"},
        {"/P <</MCID 0", "an array or dictionary that does not end"},
        {"[1 [2]] 0 d", "is neither number, string nor name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stream);
        const std::string fault = contentFault(c.stream);
        if (*c.fault == '\0') {
            EXPECT_EQ("", fault);
        } else {
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << fault;
        }
    }
}

TEST(RequestFuzzOracle, CaseMarksAreValuesThatStandForTheCaseAlone) {
    // Two cases with different purposes: the sample shows which values are left out as marks, the
    // fuzz case how control bytes are dropped and where a canary comes from.
    const requestfuzz::CaseMarks sample = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    const requestfuzz::CaseMarks fuzz = requestfuzz::caseMarks(std::string(VEMO_TEST_DATA_DIR) +
                                                                "/fuzz/fall/est2023_fuzzfall.txt");
    // Compares whole values, so a mark that merely contains the text does not count. "Hamburg" may
    // thus be expected to be absent even if a longer mark has the word in it.
    const auto has = [](const requestfuzz::CaseMarks& marks, const std::string& value) {
        for (const std::string& mark : marks.values) {
            if (mark == value) {
                return true;
            }
        }
        return false;
    };
    struct Case {
        const requestfuzz::CaseMarks* marks;
        const char* value;
        bool mark;
    };
    // A mark has to prove that values of this case were printed. Text that the printout could show
    // anyway, or shows in another form, proves nothing: "58420" appears with a point in it and
    // would never be found, and a word from the tax office's name would be found without the
    // field.
    const std::vector<Case> cases = {
        {&sample, "Erika", true},
        {&sample, "Mustermann", true},
        {&sample, "Hamburg", false},  // also in the tax office's name
        {&sample, "58420", false},    // a number field, printed as 58.420
        {&sample, "22301", false},    // digits only
        {&sample, "Max", false},      // too short
        {&fuzz, "Ottilie", true},
        {&fuzz, "Wendelin", true},         // 0x1A dropped
        {&fuzz, "QuendelbachZwirn", true}, // NUL dropped
        {&fuzz, "Kiel", true},
        {&fuzz, "Fenja}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.mark, has(*c.marks, c.value));
    }
    // A case without a canary gives an empty string, so an empty canary stands for "nothing to
    // look for" and not for a value.
    EXPECT_EQ("", sample.canary);
    EXPECT_EQ("Kanarienvogel7q3", fuzz.canary);
}

TEST(RequestFuzzOracle, PrintoutChecks) {
    requestfuzz::CaseMarks marks;
    marks.values = {"Ottilie", "Wendelin"};
    marks.canary = "Kanarie";
    // Neither string is a whole document. printoutFault searches for the marks and the canary and
    // leaves the structure of the PDF to pdfFault, so a few bytes with the value in them are
    // enough here.
    const std::string pdf = "%PDF-1.3 (Ottilie) Tj";
    const std::string dump = "<x><variable name=\"feld.wert\" type=\"std::string\">Ottilie</variable>"
                             "<variable name=\"pruefung.kanarie\" type=\"std::string\">Kanarie</variable></x>";
    const requestfuzz::PdfLog none;
    // Holds a mark in a variable that is not feld.wert. Only field values in the dump create the
    // expectation that the PDF shows some, so a PDF without any is right next to this dump.
    const std::string namesOnly = "<x><variable name=\"export.steuernamen\" type=\"std::string\">Ottilie</variable></x>";
    struct Case {
        const char* what;
        std::string pdf;
        std::string dump;
        requestfuzz::PdfLog log;
        std::string pageDescription;
        const char* fault; // empty: right
    };
    // Two rules meet here. A value counts as printed only if the page description does not hold it
    // itself: with "Ottilie" in the description and "Wendelin" in the dump, the PDF's "Ottilie"
    // proves nothing. The canary may stand in the dump only as the exact text of its own variable,
    // so "x Kanarie" or an attribute is a fault. In the PDF it is a fault even when a warning was
    // logged, unless the page description contains its text or asks for it by
    // "${pruefung.kanarie}".
    const std::vector<Case> cases = {
        {"values in both", pdf, dump, none, "", ""},
        {"no value in the PDF", "%PDF-1.3 (Vorname) Tj", dump, none, "", "the PDF none"},
        {"no value in the PDF, with a warning", "%PDF-1.3 (Vorname) Tj", dump, warned(), "", ""},
        {"the dump's value outside a field", "%PDF-1.3", namesOnly, none, "", ""},
        {"the PDF's only value from the page description", pdf,
         "<variable name=\"feld.wert\" type=\"std::string\">Wendelin</variable>", none, "<x a=\"Ottilie\"/>",
         "the PDF none"},
        {"the canary in the PDF", pdf + " (Kanarie) Tj", dump, warned(), "", "the PDF holds the canary"},
        {"the canary in a field", pdf,
         dump + "<variable name=\"feld.wert\" type=\"std::string\">Kanarie</variable>", none, "",
         "outside its variable"},
        {"the canary within its variable's text", pdf,
         "<variable name=\"pruefung.kanarie\" type=\"std::string\">x Kanarie</variable>", none, "",
         "outside its variable"},
        {"the canary as an attribute", pdf, "<v name=\"Kanarie\"/>", none, "", "outside its variable"},
        {"the canary's text from the page description", pdf + " (Kanarie) Tj", dump, none, "<x a=\"Kanarie\"/>",
         ""},
        {"the canary asked for by the page description", pdf + " (Kanarie) Tj", dump, none,
         "<x a=\"${pruefung.kanarie}\"/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = requestfuzz::printoutFault(c.pdf, c.dump, c.log, marks, c.pageDescription);
        if (*c.fault == '\0') {
            EXPECT_EQ("", fault);
        } else {
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << fault;
        }
    }
}

} // namespace
