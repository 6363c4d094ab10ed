// A renderer that gets no attendant prints no field value: through the print
// API with the example's page description, such a request still answers 0,
// and one error line names the configuration when a template of a data item
// asks for a field value. Templates that print only their own variables, a
// page description without configurations, an attendant named by the page
// description itself and the print-box sample, whose case holds no data item,
// stay quiet.
#include "SampleRequest.h"
#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sample::lies;
using vemo::logger::Level;

const char* const BENUTZE = "<variable varname=\"benutzeKomponenten\" varstringwert=\"feldwerte\"/>";
const char* const RENDERER =
    "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
    "\n        <variable varname=\"benutzeKomponenten\" varstringwert=\"feldwerte\"/>\n"
    "      </komponente>";

std::string ohneAttendant(const std::string& konfiguration) {
    return "Der Renderer der Konfiguration >" + konfiguration +
           "< hat keine Iterator-Komponente - es wird kein Feldwert gedruckt";
}

// Replaces the first alt after the configuration of that name.
bool ersetzeIn(std::string& s, const std::string& konfiguration, const std::string& alt, const std::string& neu) {
    const std::string::size_type anfang = s.find("<konfiguration name=\"" + konfiguration + "\"");
    const std::string::size_type pos = anfang == std::string::npos ? anfang : s.find(alt, anfang);
    if (pos == std::string::npos) {
        return false;
    }
    s.replace(pos, alt.size(), neu);
    return true;
}

// Every occurrence of alt replaced.
void ersetzeAlle(std::string& s, const std::string& alt, const std::string& neu) {
    for (std::string::size_type pos = s.find(alt); pos != std::string::npos; pos = s.find(alt, pos + neu.size())) {
        s.replace(pos, alt.size(), neu);
    }
}

// No renderer of any configuration gets an attendant.
const std::vector<std::pair<std::string, std::string> > OHNE_ATTENDANTS = {{BENUTZE, ""}};
// ... and no template asks for a field value or Kennzahl.
const std::vector<std::pair<std::string, std::string> > NUR_EIGENE_VARIABLEN = {
    {BENUTZE, ""}, {"inhalt=\"feld.wert\"", "inhalt=\"bezeichnung\""}, {"inhalt=\"feld.kz\"", "inhalt=\"bezeichnung\""}};
// ... but a label refers to the field value.
const std::vector<std::pair<std::string, std::string> > WERT_IN_BEZEICHNUNG = {
    {BENUTZE, ""},
    {"inhalt=\"feld.wert\"", "inhalt=\"bezeichnung\""},
    {"inhalt=\"feld.kz\"", "inhalt=\"bezeichnung\""},
    {"bezeichnung=\"Geburtsdatum\"", "bezeichnung=\"Geburtsdatum ${feld.wert}\""}};

struct Fall {
    const char* name;
    const char* konfiguration; // where alt is replaced; null: the whole konfigurationen section goes
    std::string alt;
    std::string neu;
    std::vector<std::pair<std::string, std::string> > ueberall; // replaced in the whole page description
    bool dump;               // an XML request instead of a PDF one
    const char* genannt;     // the configuration the error line names, null: no such line
    const char* auchFehler;  // a further error line, or null
    bool wertGedruckt;       // a case value in the PDF
};

class RendererOhneAttendant : public ::testing::Test {};

TEST_F(RendererOhneAttendant, IsNamedWhereATemplateOfADataItemFindsNoFieldValue) {
    const std::vector<Fall> faelle = {
        {"noBenutzeKomponenten", "pdf-swhersteller", BENUTZE, "", {}, false, "pdf-swhersteller", nullptr, false},
        {"noRenderer", "pdf-swhersteller", RENDERER, "", {}, false, "pdf-swhersteller", nullptr, false},
        {"unloadableName", "pdf-swhersteller", "varstringwert=\"feldwerte\"", "varstringwert=\"fehlt\"", {}, false,
         "pdf-swhersteller", "Referenzierte Komponente fehlt konnte nicht geladen werden!", false},
        // Without a name the configuration is named by its id.
        {"unnamedConfiguration", "pdf-swhersteller", BENUTZE, "", {}, false, "pdf@@swhersteller", nullptr, false},
        {"dump", "xml-swhersteller", BENUTZE, "", {}, true, "xml-swhersteller", nullptr, false},
        {"attendantOfThePageDescription", "pdf-swhersteller", BENUTZE, "", {}, false, nullptr, nullptr, true},
        {"noKonfigurationen", nullptr, "", "", {}, false, nullptr, nullptr, false},
        {"sample", "pdf-swhersteller", "", "", {}, false, nullptr, nullptr, true},
        // Each configuration serving a request is named once.
        {"noAttendantsAnywhere", "pdf-swhersteller", "", "", OHNE_ATTENDANTS, false, "pdf-swhersteller", nullptr,
         false},
        {"noAttendantsAnywhereDump", "xml-swhersteller", "", "", OHNE_ATTENDANTS, true, "xml-swhersteller", nullptr,
         false},
        // Templates that print only the labels set on each feld lose no value.
        {"onlyOwnVariables", "pdf-swhersteller", "", "", NUR_EIGENE_VARIABLEN, false, nullptr, nullptr, false},
        {"onlyOwnVariablesDump", "xml-swhersteller", "", "", NUR_EIGENE_VARIABLEN, true, nullptr, nullptr, false},
        {"valueInALabel", "pdf-swhersteller", "", "", WERT_IN_BEZEICHNUNG, false, "pdf-swhersteller", nullptr, false},
    };
    sample::SampleRequest lauf("attendants", lies(VEMO_SAMPLE_CASE));
    ASSERT_EQ(lauf.setupFault(), "");
    for (const Fall& fall : faelle) {
        std::string s = sample::seitenbeschreibung();
        if (fall.konfiguration == nullptr) {
            const std::string::size_type anfang = s.find("<konfigurationen>");
            const std::string ende = "</konfigurationen>";
            s.erase(anfang, s.find(ende) + ende.size() - anfang);
        } else if (!fall.alt.empty()) {
            ASSERT_TRUE(ersetzeIn(s, fall.konfiguration, fall.alt, fall.neu)) << fall.name;
        }
        for (const auto& ersetzung : fall.ueberall) {
            ASSERT_NE(s.find(ersetzung.first), std::string::npos) << fall.name;
            ersetzeAlle(s, ersetzung.first, ersetzung.second);
        }
        if (std::string(fall.name) == "unnamedConfiguration") {
            ASSERT_TRUE(sample::ersetze(s, "name=\"pdf-swhersteller\" ", ""));
        }
        if (std::string(fall.name) == "attendantOfThePageDescription") {
            ASSERT_TRUE(sample::ersetze(s, "<laufdaten ",
                                        "<dateniterator><beobachter klasse=\"EStGenericIteratorAttendant\"/>"
                                        "</dateniterator><laufdaten "));
        }
        vemo::logger::ScopedLogCapture log(Level::Warn);
        std::string bytes;
        ASSERT_EQ(0, fall.dump ? lauf.dump(s, bytes) : lauf.pdf(s, bytes)) << fall.name;
        if (fall.genannt != nullptr) {
            EXPECT_EQ(1u, vemo::test::countLines(log.sink(), Level::Error, ohneAttendant(fall.genannt))) << fall.name;
        }
        const size_t fehler = (fall.genannt != nullptr ? 1u : 0u) + (fall.auchFehler != nullptr ? 1u : 0u);
        EXPECT_EQ(fehler, vemo::test::countLevel(log.sink(), Level::Error)) << fall.name;
        if (fall.auchFehler != nullptr) {
            EXPECT_TRUE(vemo::test::hasLine(log.sink(), Level::Error, fall.auchFehler)) << fall.name;
        }
        if (!fall.dump) {
            const std::string text =
                vemo::test::pdfText(vemo::test::schreibeDatei(std::string(fall.name) + ".pdf", bytes));
            EXPECT_NE(text.find("Geburtsdatum"), std::string::npos) << fall.name; // the labels print
            EXPECT_EQ(fall.wertGedruckt, text.find("Ingenieurin") != std::string::npos) << fall.name;
        } else {
            EXPECT_EQ(bytes.find("Ingenieurin"), std::string::npos) << fall.name;
        }
    }
}

TEST_F(RendererOhneAttendant, ThePrintBoxSampleWithoutDataItemsStaysQuiet) {
    const std::string ordner = std::string(VEMO_SAMPLE_CASE).substr(0, std::string(VEMO_SAMPLE_CASE).rfind('/'));
    sample::SampleRequest lauf("druckboxen", lies(ordner + "/verfuegungen2023_musterfall.txt"));
    ASSERT_EQ(lauf.setupFault(), "");
    const std::string seitenbeschreibung = lies(ordner + "/seitenbeschreibungen/2023_31.xml");
    ASSERT_NE(seitenbeschreibung.find("<konfigurationen>"), std::string::npos);
    vemo::logger::ScopedLogCapture log(Level::Warn);
    std::string pdf;
    ASSERT_EQ(0, lauf.pdf(seitenbeschreibung, pdf));
    EXPECT_EQ(0u, vemo::test::countLevel(log.sink(), Level::Error));
    EXPECT_GE(vemo::test::pdfSeiten(vemo::test::schreibeDatei("druckboxen.pdf", pdf)), 1);
}

} // namespace
