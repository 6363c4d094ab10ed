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

#include <string>

using namespace attendanttest;
using vemo::data::FeldSchluessel;

namespace {

// The first name printed as the field value and, through the ESt export of
// the names, in a block variable whose "${spaeter}" resolves only in the
// field's context (a page text, where page variables are substituted).
std::string page() {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"t\"/>"
           "<fixierungen><fixierungsklasse klassenname=\"EStVorbereitung\" exportvariablen=\"export.steuernamen\">"
           "<variable varname=\"feldid.stpfl1.nachname\" varstringwert=\"0100001\"/>"
           "<variable varname=\"feldid.stpfl1.vorname\" varstringwert=\"0100002\"/>"
           "</fixierungsklasse></fixierungen>"
           "<formatvorlagen><vorlage ID=\"z\">"
           "<t xpos=\"20\" breite=\"170\" inhalt=\"feld.wert\"/>"
           "<t xpos=\"20\" breite=\"170\" inhalt=\"zeile\" ersetzeSeitenzahlen=\"true\"/>"
           "</vorlage></formatvorlagen><konfigurationen>"
           "<konfiguration name=\"p\" typ=\"pdf\" klienten=\"server\">"
           "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
           "<variable varname=\"benutzeKomponenten\" varstringwert=\"a\"/></komponente>"
           "<komponente name=\"a\" klassenname=\"EStGenericIteratorAttendant\"/></konfiguration>"
           "<konfiguration name=\"d\" typ=\"xml\" klienten=\"server\">"
           "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>"
           "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
           "<variable varname=\"benutzeKomponenten\" varstringwert=\"a\"/></komponente>"
           "<komponente name=\"a\" klassenname=\"EStGenericIteratorAttendant\"/></konfiguration>"
           "</konfigurationen><laufdaten ID=\"w\"><block ID=\"b\">"
           "<variable varname=\"zeile\" varstringwert=\"${spaeter} ${export.steuernamen}\"/>"
           "<feld ID=\"0100002\" vorlageRef=\"z\"><variable varname=\"spaeter\" varstringwert=\"Herr\"/></feld>"
           "</block></laufdaten></vemoprint>";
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
        EXPECT_NE(std::string::npos, text.find(c.gedruckt + "\n")) << text;
        EXPECT_NE(std::string::npos, text.find(zeile + "\n")) << text;
    }
}

// a00 = x, and every further variable twice the one before: a26 holds 64 MiB,
// a27 would hold 128 MiB.
std::string chainPage() {
    std::string variables = "<variable varname=\"a00\" varstringwert=\"x\"/>";
    char name[8];
    char before[8];
    for (int i = 1; i <= 27; ++i) {
        std::snprintf(name, sizeof(name), "a%02d", i);
        std::snprintf(before, sizeof(before), "a%02d", i - 1);
        variables += std::string("<variable varname=\"") + name + "\" varstringwert=\"${" + before + "}${" + before +
                     "}\"/>";
    }
    return dumpPage("", "", "<block ID=\"b\">" + variables + "<feld ID=\"0100001\" vorlageRef=\"z\"/></block>");
}

TEST_F(CaseValuesLiteralTest, ChainBeyondTheBoundFailsTheRequest) {
    vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Fatal);
    StartedComponent component;
    std::string dump;
    EXPECT_EQ(610501010, component.dump(fall, chainPage(), dump));
    EXPECT_TRUE(capture.sink().contains(
        vemo::logger::Level::Fatal, "Variablensubstitution fuer Variable=a26 ergibt mehr als 67108864 Bytes - Abbruch"));
    EXPECT_EQ(std::string::npos, dump.find("${a")); // nothing unsubstituted printed
}

} // namespace
