// Case values through the print API into the XML dump and the PDF: printed
// as the case holds them, less NUL and the other dropped control bytes, and
// never expanded as references; a page-description value around them keeps
// resolving. A page-description chain beyond the substitution bound fails.
#include "businesslogic/BasicIteratorAttendantDumpSupport.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/data/Finanzamt.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace attendanttest;
using vemo::data::FeldSchluessel;

namespace {

// The configuration of one output type with the ESt attendant (and channel).
std::string konfiguration(const std::string& typ, const std::string& kanal) {
    return "<konfiguration name=\"" + typ + "\" typ=\"" + typ + "\" klienten=\"server\">" + kanal +
           "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
           "<variable varname=\"benutzeKomponenten\" varstringwert=\"a\"/></komponente>"
           "<komponente name=\"a\" klassenname=\"EStGenericIteratorAttendant\"/></konfiguration>";
}

// The first name printed as the field value, once as an ordinary text and
// once as a page text (where page variables are substituted), and, through
// the ESt export of the names, in a block variable whose "${spaeter}"
// resolves only in the field's context (a page text).
std::string page() {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"t\"/>"
           "<fixierungen><fixierungsklasse klassenname=\"EStVorbereitung\" exportvariablen=\"export.steuernamen\">"
           "<variable varname=\"feldid.stpfl1.nachname\" varstringwert=\"0100001\"/>"
           "<variable varname=\"feldid.stpfl1.vorname\" varstringwert=\"0100002\"/>"
           "</fixierungsklasse></fixierungen>"
           "<formatvorlagen><vorlage ID=\"z\">"
           "<t xpos=\"20\" breite=\"170\" inhalt=\"feld.wert\"/>"
           "<t xpos=\"20\" breite=\"170\" inhalt=\"feld.wert\" ersetzeSeitenzahlen=\"true\"/>"
           "<t xpos=\"20\" breite=\"170\" inhalt=\"zeile\" ersetzeSeitenzahlen=\"true\"/>"
           "</vorlage></formatvorlagen><konfigurationen>" +
           konfiguration("pdf", "") +
           konfiguration("xml", "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>") +
           "</konfigurationen><laufdaten ID=\"w\"><block ID=\"b\">"
           "<variable varname=\"zeile\" varstringwert=\"${spaeter} ${export.steuernamen}\"/>"
           "<feld ID=\"0100002\" vorlageRef=\"z\"><variable varname=\"spaeter\" varstringwert=\"Herr\"/></feld>"
           "</block></laufdaten></vemoprint>";
}

// Number of lines of text that hold exactly expected, blanks around it aside.
int linesEqualTo(const std::string& text, const std::string& expected) {
    int count = 0;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find_first_of("\n\f", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        const std::string::size_type first = line.find_first_not_of(' ');
        line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (line == expected) {
            ++count;
        }
        start = end + 1;
    }
    return count;
}

class CaseValuesLiteralTest : public ::testing::Test {
protected:
    void SetUp() override {
        fall.setUnterfallart(vemo::data::Unterfallart(10));
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
        fall.setFinanzamtNummer(9198);
        fall.setFeldWert(FeldSchluessel("0100001"), "Mustermann");
        vemo::data::registerFinanzamt(vemo::data::Finanzamt(9198, "Finanzamt", "Bonn"));
    }
    void TearDown() override { vemo::data::clearUfaVzDatenServiceRegistry(); }

    vemo::data::VEmOErklSteuerFall fall;
};

TEST_F(CaseValuesLiteralTest, FirstNamesPrintAsTheCaseHoldsThemInDumpAndPdf) {
    const std::string dreiMal = "${export.steuernamen}${export.steuernamen}${export.steuernamen}";
    struct Case {
        std::string vorname;
        std::string gedruckt; // less the dropped bytes
    } const cases[] = {
        {"${spaeter}", "${spaeter}"},
        {"${unbekannt}", "${unbekannt}"},
        {"$${x}", "$${x}"},
        {"\\${x}", "\\${x}"},
        {"${haru.seitennummer}", "${haru.seitennummer}"},
        {std::string("vor\0nach\001", 9), "vornach"},
        {dreiMal, dreiMal},
    };
    StartedComponent component;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gedruckt);
        fall.setFeldWert(FeldSchluessel("0100002"), c.vorname);
        const std::string zeile = "Herr Mustermann " + c.gedruckt;

        std::string dump;
        ASSERT_EQ(0, component.dump(fall, page(), dump));
        expectXPaths(dump, {
            {"string((//variable[@name='export.steuernamen'])[1])", ("Mustermann " + c.gedruckt).c_str()},
            {"string(//context[variable[@name='feld.wert']]/variable[@name='feld.wert'])", c.gedruckt.c_str()},
            {"string(//context[variable[@name='feld.wert']]/variable[@name='zeile'])", zeile.c_str()},
        });

        std::string pdf;
        ASSERT_EQ(0, component.pdf(fall, page(), pdf));
        const std::string text = vemo::test::pdfText(vemo::test::schreibeDatei("literal.pdf", pdf));
        // Each text on a line of its own: the value twice, the block variable once.
        EXPECT_EQ(2, linesEqualTo(text, c.gedruckt)) << text;
        EXPECT_EQ(1, linesEqualTo(text, zeile)) << text;
    }
}

// A global text whose case value (the Telenummer) is followed by "}" and
// preceded by a block variable that opens "${kopf." two passes later; the
// template is chosen by an arithmetic condition on the field value next to
// page text.
std::string sealedPage() {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"t\"/>"
           "<fixierungen><fixierungsklasse klassenname=\"EStVorbereitung\" exportvariablen=\"export.meta.telenummer\"/>"
           "<globalevariablen><variable varname=\"t\" varstringwert=\"${q}${export.meta.telenummer}}\"/>"
           "</globalevariablen></fixierungen>"
           "<formatvorlagen><bedingtevorlage ID=\"z\"><alternativen>"
           "<alternative><bedingung auswerten=\"Bedingung_arithmetisch\" operation=\"GROESSER\" "
           "wert1=\"${feld.wert}0\" wert2=\"400\"/>"
           "<vorlage ID=\"erfuellt\"><t xpos=\"20\" breite=\"170\" inhalt=\"t\"/></vorlage></alternative>"
           "<alternative><bedingung auswerten=\"Bedingung_istWahr\"/>"
           "<vorlage ID=\"sonst\"><t xpos=\"20\" breite=\"170\" inhalt=\"feld.wert\"/></vorlage></alternative>"
           "</alternativen></bedingtevorlage></formatvorlagen><konfigurationen>" +
           konfiguration("pdf", "") +
           konfiguration("xml", "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>") +
           "</konfigurationen><laufdaten ID=\"w\"><block ID=\"b\" q=\"\\${kopf.\">"
           "<variable varname=\"kopf.steuernummer\" varstringwert=\"FALSCH\"/>"
           "<feld ID=\"0100003\" vorlageRef=\"z\"/></block></laufdaten></vemoprint>";
}

TEST_F(CaseValuesLiteralTest, NoReferenceRunsAcrossTheBordersOfACaseValue) {
    fall.setTelenummer("steuernummer");
    fall.setFeldWert(FeldSchluessel("0100003"), "42");
    StartedComponent component;
    std::string dump;
    ASSERT_EQ(0, component.dump(fall, sealedPage(), dump));
    expectXPaths(dump, {
        {"string(//context[variable[@name='feld.wert']]/variable[@name='t'])", "${kopf.steuernummer}"},
    });
    std::string pdf;
    ASSERT_EQ(0, component.pdf(fall, sealedPage(), pdf));
    const std::string text = vemo::test::pdfText(vemo::test::schreibeDatei("versiegelt.pdf", pdf));
    EXPECT_EQ(1, linesEqualTo(text, "${kopf.steuernummer}")) << text; // the condition held
    EXPECT_EQ(std::string::npos, text.find("FALSCH")) << text;
}

// The page with two documents, each with the names as its bookmark (and so its outline entry).
std::string bookmarkPage() {
    std::string seite = page();
    const std::string registrierung = "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"t\"/>";
    seite.replace(seite.find(registrierung), 0,
                  "<registrierklasse klassenname=\"XMLHaruErstelleDokument\" elementname=\"dokument\"/>");
    const std::string vorlage = "<vorlage ID=\"z\">";
    const std::string dokument = "<dokument lesezeichen=\"export.steuernamen\"><t xpos=\"20\" breite=\"170\" "
                                 "inhalt=\"zeile\"/></dokument>";
    seite.replace(seite.find(vorlage), vorlage.size(), vorlage + dokument + dokument);
    return seite;
}

// A document bookmark from the names: a first name of 70,000 bytes makes a
// title beyond the PDF library's 65,535 bytes, cut to what it takes.
TEST_F(CaseValuesLiteralTest, AnOverlongBookmarkIsCutToWhatThePdfLibraryTakes) {
    const std::string seite = bookmarkPage();
    fall.setFeldWert(FeldSchluessel("0100002"), std::string(70000, 'x'));
    StartedComponent component;
    vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Info);
    std::string pdf;
    ASSERT_EQ(0, component.pdf(fall, seite, pdf));
    EXPECT_TRUE(vemo::test::qpdfCheck(vemo::test::schreibeDatei("lesezeichen-lang.pdf", pdf)));
    const std::string titel = "/Title (Mustermann ";
    size_t titelAnzahl = 0;
    for (size_t beginn = pdf.find(titel); beginn != std::string::npos; beginn = pdf.find(titel, beginn + 1)) {
        const size_t ende = pdf.find(')', beginn);
        ASSERT_NE(std::string::npos, ende);
        EXPECT_EQ(65535u, ende - beginn - std::string("/Title (").size());
        ++titelAnzahl;
    }
    EXPECT_EQ(2u, titelAnzahl);
    EXPECT_EQ(2u, capture.sink().count(vemo::logger::Level::Error,
                                       "Lesezeichen >export.steuernamen< [70011 Zeichen] ist zu lang - auf 65535 "
                                       "Zeichen gekuerzt"));
    for (const auto& record : capture.sink().records()) {
        EXPECT_EQ(std::string::npos, record.line.find("xxxxxxxx")) << record.line.substr(0, 200);
    }
}

// Document bookmarks from the names in the letters the page prints them in:
// the euro sign, the caron and ligature letters, the no-break space as a
// blank, the soft hyphen left out.
TEST_F(CaseValuesLiteralTest, BookmarksFromTheNamesShowTheirLetters) {
    fall.setFeldWert(FeldSchluessel("0100001"), "\264ukauskaite");
    fall.setFeldWert(FeldSchluessel("0100002"), "\244\246\250\264\270\274\275\276 \344\366\374\337\240Ende\255los");
    StartedComponent component;
    std::string pdf;
    ASSERT_EQ(0, component.pdf(fall, bookmarkPage(), pdf));
    const std::string pfad = vemo::test::schreibeDatei("lesezeichen-buchstaben.pdf", pdf);
    const std::string buchstaben =
        u8"\u017dukauskaite \u20ac\u0160\u0161\u017d\u017e\u0152\u0153\u0178 \u00e4\u00f6\u00fc\u00df";
    const std::vector<std::string> titel = vemo::test::gliederungsTitel(pfad);
    EXPECT_EQ(2, std::count(titel.begin(), titel.end(), buchstaben + u8"\u00a0Endelos"));
    EXPECT_NE(std::string::npos, vemo::test::pdfText(pfad).find("Herr " + buchstaben));
}

// a00 = x, and every further variable twice the one before: a24 holds 16 MiB,
// with which what the chain adds passes 16 MiB; it is the one named.
std::string chain() {
    std::string variables = "<variable varname=\"a00\" varstringwert=\"x\"/>";
    char name[8];
    char before[8];
    for (int i = 1; i <= 27; ++i) {
        std::snprintf(name, sizeof(name), "a%02d", i);
        std::snprintf(before, sizeof(before), "a%02d", i - 1);
        variables += std::string("<variable varname=\"") + name + "\" varstringwert=\"${" + before + "}${" + before +
                     "}\"/>";
    }
    return variables;
}

TEST_F(CaseValuesLiteralTest, ChainBeyondTheBoundFailsTheRequest) {
    const std::string pages[] = {
        // substituted by the renderer in the block's context
        dumpPage("", "", "<block ID=\"b\">" + chain() + "<feld ID=\"0100001\" vorlageRef=\"z\"/></block>"),
        // substituted by the global variable block before the data walk
        dumpPage("<globalevariablen>" + chain() + "</globalevariablen>", "", "<feld ID=\"0100001\" vorlageRef=\"z\"/>"),
    };
    StartedComponent component;
    for (const std::string& page : pages) {
        vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Fatal);
        std::string dump;
        EXPECT_EQ(610501010, component.dump(fall, page, dump));
        EXPECT_TRUE(capture.sink().contains(vemo::logger::Level::Fatal,
                                            "Variablensubstitution fuer Variable=a24 ergibt insgesamt mehr als "
                                            "16777216 zusaetzliche Bytes - Abbruch"));
        EXPECT_EQ(std::string::npos, dump.find("${a")); // nothing unsubstituted printed
    }
}

} // namespace
