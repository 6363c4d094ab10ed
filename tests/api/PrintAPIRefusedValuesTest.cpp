// Faulty spacings, margins and stroke widths in the example's page
// description: each is refused with an error line, and the printout stays a
// sound PDF (its content streams finite numbers to their end) with every
// value of the case on the page, no two values on top of each other.
#include "CaseFile.h"
#include "RequestFuzzInput.h"
#include "SampleFiles.h"
#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vemo::logger::Level;
using vemo::test::PdfWort;

bool ersetze(std::string& text, const std::string& alt, const std::string& neu) {
    const std::string::size_type pos = text.find(alt);
    if (pos == std::string::npos) {
        return false;
    }
    text.replace(pos, alt.size(), neu);
    return true;
}

const char* const ZEILE = "<druckzeile xpos=\"0\" platzDavor=\"1.5\">";
const char* const ERLAEUTERUNG_ANFANG = "<fliesstextbox xpos=\"0\" breite=\"175\" rand=\"2\" rahmen=\"0.3\" platzDavor=\"2\">";
const char* const ERLAEUTERUNG_ENDE = "</fliesstextbox>\n    </vorlage>";

// The row of each value line with the given spacing attributes.
bool inZeile(std::string& s, const std::string& attribute) {
    return ersetze(s, ZEILE, "<druckzeile xpos=\"0\" " + attribute + ">");
}

// The explanations, which go on over pages, in a row with the given spacing attributes.
bool umErlaeuterung(std::string& s, const std::string& attribute) {
    return ersetze(s, ERLAEUTERUNG_ANFANG, "<druckzeile xpos=\"0\" " + attribute + ">" + ERLAEUTERUNG_ANFANG) &&
           ersetze(s, ERLAEUTERUNG_ENDE, "</fliesstextbox></druckzeile>\n    </vorlage>");
}

// Words of the sample that must be printed, the continued explanation's last one included.
const char* const WERTE[] = {"Erika", "Ingenieurin", "12.03.1978", "22301", "Lehrer", "58.420", "250,00",
                             "Arbeitszimmer", "Kiel", "erreichbar."};

// The words of the case's field values that no label of the page description holds.
std::set<std::string> wertWorte() {
    const std::string seitenbeschreibung = sample::seitenbeschreibung();
    std::set<std::string> worte;
    for (const casefile::Field& feld : casefile::CaseFile::read(VEMO_SAMPLE_CASE).fields()) {
        std::istringstream wert(feld.value);
        std::string wort;
        while (wert >> wort) {
            if (seitenbeschreibung.find(wort) == std::string::npos) {
                worte.insert(wort);
            }
        }
    }
    return worte;
}

// The sample's page head ends above its flow area's top margin, 40 mm.
const double KOPF_UNTEN = 40 * 72.0 / 25.4;

// With ueberKopf the flow may run over the page head: its words are not compared.
void erwarteGedruckt(const std::vector<PdfWort>& alle, const std::string& fall, bool ueberKopf = false) {
    for (const char* wert : WERTE) {
        EXPECT_NE(vemo::test::findeWort(alle, wert), nullptr) << fall << ": " << wert;
    }
    static const std::set<std::string> werte = wertWorte();
    std::vector<PdfWort> worte;
    for (const PdfWort& wort : alle) {
        if (werte.count(wort.text) != 0 && !(ueberKopf && wort.yMax < KOPF_UNTEN)) {
            worte.push_back(wort);
        }
    }
    // No value drawn over another.
    for (size_t i = 0; i < worte.size(); ++i) {
        for (size_t j = i + 1; j < worte.size(); ++j) {
            const PdfWort& a = worte[i];
            const PdfWort& b = worte[j];
            const bool ueber = a.seite == b.seite && a.xMin < b.xMax - 0.5 && b.xMin < a.xMax - 0.5 &&
                               a.yMin < b.yMax - 0.5 && b.yMin < a.yMax - 0.5;
            EXPECT_FALSE(ueber) << fall << ": " << a.text << " over " << b.text << " on page " << a.seite;
        }
    }
}

struct Fall {
    std::string name;
    std::string attribute; // spacing attributes of a row, or empty
    std::string alt;       // else a text of the page description and what replaces it
    std::string neu;
    std::string fehler;    // part of the error line
    bool ueberKopf = false; // the flow starts at the default top margin, 10 mm, over the page head
};

class AbgelehnteWerte : public ::testing::Test {};

TEST_F(AbgelehnteWerte, EachIsNamedAndThePrintoutStaysWhole) {
    const std::string grosseZahl = "1" + std::string(300, '0');
    const std::vector<Fall> faelle = {
        {"percentSpacing", "platzDavor=\"" + grosseZahl + "%\" platzDanach=\"-" + grosseZahl + "%\"", "", "",
         "ist zu gross"},
        {"pullBackAfter", "platzDanach=\"-1000%\"", "", "", "macht die Hoehe negativ"},
        {"pullBackBefore", "platzDavor=\"-90\"", "", "", "zieht ueber den Inhalt davor zurueck"},
        {"blockSpacing", "", "varname=\"layout.pdf.zeilenabstand.erstesFeldImBlock\" varstringwert=\"1.5\"",
         "varname=\"layout.pdf.zeilenabstand.erstesFeldImBlock\" varstringwert=\"-90\"",
         "aus Variable haru.platzDavor zieht ueber den Inhalt davor zurueck"},
        {"marginTop", "", "randOben=\"40\"", "randOben=\"-2147483648\"", "randOben", true},
        {"marginLeft", "", "randLinks=\"20\"", "randLinks=\"-100\"", "randLinks"},
        {"frame", "", "rahmen=\"0;0;0.2;0\"", "rahmen=\"360\"", "rahmen"},
        {"lineHuge", "", "dicke=\"0.4\"", "dicke=\"1e308\"", "dicke"},
        {"lineNan", "", "dicke=\"0.4\"", "dicke=\"nan\"", "dicke"},
        {"lineText", "", "dicke=\"0.4\"", "dicke=\"abc\"", "dicke"},
        {"lineDigits", "", "dicke=\"0.4\"", "dicke=\"" + grosseZahl + grosseZahl.substr(0, 100) + "\"", "dicke"},
        {"lineLength", "", "laenge=\"175\"", "laenge=\"abc\"", "laenge"},
    };
    requestfuzz::RequestFuzzCase lauf(VEMO_SAMPLE_CASE);
    ASSERT_EQ(lauf.setupFault(), "");
    for (const Fall& fall : faelle) {
        for (int variante = 0; variante < (fall.attribute.empty() ? 1 : 2); ++variante) {
            std::string seitenbeschreibung = sample::seitenbeschreibung();
            const std::string name = fall.name + (variante == 0 ? "" : "-continued");
            if (!fall.attribute.empty()) {
                ASSERT_TRUE(variante == 0 ? inZeile(seitenbeschreibung, fall.attribute)
                                          : umErlaeuterung(seitenbeschreibung, fall.attribute))
                    << name;
            } else {
                ASSERT_TRUE(ersetze(seitenbeschreibung, fall.alt, fall.neu)) << name;
            }
            vemo::logger::ScopedLogCapture log(Level::Warn);
            std::string pdf;
            EXPECT_EQ(0, lauf.pdf(seitenbeschreibung, pdf)) << name;
            EXPECT_TRUE(log.sink().contains(Level::Error, fall.fehler)) << name;
            const std::string pfad = vemo::test::schreibeDatei(name + ".pdf", pdf);
            EXPECT_TRUE(vemo::test::qpdfCheck(pfad)) << name;
            // Every content stream to its end, every number finite.
            EXPECT_EQ("", requestfuzz::pdfFault(pdf)) << name;
            erwarteGedruckt(vemo::test::pdfWorte(pfad), name, fall.ueberKopf);
        }
    }
}

TEST_F(AbgelehnteWerte, TheSampleItselfPrintsWithoutOverlaps) {
    requestfuzz::RequestFuzzCase lauf(VEMO_SAMPLE_CASE);
    vemo::logger::ScopedLogCapture log(Level::Error);
    std::string pdf;
    ASSERT_EQ(0, lauf.pdf(sample::seitenbeschreibung(), pdf));
    EXPECT_EQ(0u, vemo::test::countLevel(log.sink(), Level::Error));
    erwarteGedruckt(vemo::test::pdfWorte(vemo::test::schreibeDatei("sample.pdf", pdf)), "sample");
}

} // namespace
