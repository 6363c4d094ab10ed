// Long case values through the print API with the example's page description:
// every word reaches the page once, in order, inside the page and above the
// footer, whether the value is a one-line text past the page edge, a long
// text in a row, a table column or nested boxes, or runs onto narrower pages.
#include "CaseFile.h"
#include "LayoutDruck.h"
#include "RequestFuzzInput.h"
#include "SampleFiles.h"
#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vemo::logger::Level;
using vemo::test::PdfWort;

using layoutdruck::PUNKTE_JE_MM;
using layoutdruck::SEITEN_BREITE;
// The footer's page line stands at 278 mm.
const double FUSS_OBEN = 278 * PUNKTE_JE_MM;

using sample::lies;


// w0001 w0002 ... wNNNN
std::string nummerierteWorte(int anzahl) {
    std::string text;
    char wort[16];
    for (int i = 1; i <= anzahl; ++i) {
        std::snprintf(wort, sizeof(wort), "%sw%04d", i > 1 ? " " : "", i);
        text += wort;
    }
    return text;
}

using layoutdruck::Druck;
using layoutdruck::drucke;
using layoutdruck::ersetze;
using layoutdruck::fallMitWert;

// Every numbered word once, in reading order, on the page and above the footer.
void erwarteAlleWorte(const Druck& druck, int anzahl, const std::string& fall) {
    std::vector<const PdfWort*> gefunden(anzahl + 1, nullptr);
    for (const PdfWort& wort : druck.worte) {
        int nummer = 0;
        if (wort.text.size() == 5 && wort.text[0] == 'w' && std::sscanf(wort.text.c_str() + 1, "%d", &nummer) == 1 &&
            nummer >= 1 && nummer <= anzahl) {
            EXPECT_EQ(gefunden[nummer], nullptr) << fall << ": " << wort.text << " twice";
            gefunden[nummer] = &wort;
            EXPECT_GE(wort.xMin, 0) << fall << ": " << wort.text;
            EXPECT_LE(wort.xMax, SEITEN_BREITE) << fall << ": " << wort.text << " on page " << wort.seite;
            EXPECT_LE(wort.yMax, FUSS_OBEN) << fall << ": " << wort.text << " on page " << wort.seite;
        }
    }
    for (int i = 1; i <= anzahl; ++i) {
        ASSERT_NE(gefunden[i], nullptr) << fall << ": w" << i << " missing";
        if (i > 1) {
            const PdfWort& a = *gefunden[i - 1];
            const PdfWort& b = *gefunden[i];
            const bool weiter = b.seite > a.seite || (b.seite == a.seite && (b.yMin > a.yMin + 1 ||
                                                                            (b.yMin > a.yMin - 1 && b.xMin > a.xMin)));
            ASSERT_TRUE(weiter) << fall << ": w" << i << " before w" << (i - 1);
        }
    }
}

// The value texts of rows and table columns, which the sample breaks into lines.
const char* const WERTE[] = {
    "<drucktext xpos=\"112\" breite=\"63\" inhalt=\"feld.wert\" fontgroesse=\"9\" rand=\"1\" rahmen=\"0;0;0.2;0\"",
    "<drucktext xpos=\"125\" breite=\"50\" inhalt=\"feld.wert\" fontgroesse=\"9\" fett=\"true\" rand=\"1\" "
    "rahmen=\"0;0;0.2;0\" ausrichtung=\"RECHTS\"",
    "<drucktext inhalt=\"feld.wert\" breite=\"125\" fontgroesse=\"9\" rand=\"1\" rahmen=\"0.3\"",
    "<drucktext inhalt=\"feld.wert\" breite=\"50\" fontgroesse=\"9\" rand=\"1\" rahmen=\"0.3\" "
    "ausrichtung=\"RECHTS\""};

// The sample's page description with its value texts on one line, as it was written before.
std::string einzeiligeWerte() {
    std::string s = sample::seitenbeschreibung();
    for (const char* wert : WERTE) {
        ersetze(s, std::string(wert) + " textumbruch=\"true\"/>", std::string(wert) + "/>");
    }
    return s;
}
const char* const ERLAEUTERUNG_ANFANG = "<fliesstextbox xpos=\"0\" breite=\"175\" rand=\"2\" rahmen=\"0.3\" platzDavor=\"2\">";
const char* const ERLAEUTERUNG_ENDE = "</fliesstextbox>\n    </vorlage>";

struct LangerWert {
    const char* name;
    const char* feld;
    std::function<void(std::string&)> aendere;
};

class LangeWerte : public ::testing::Test {};

TEST_F(LangeWerte, EveryWordOfALongValueReachesThePageOnceInOrder) {
    const int anzahl = 3000;
    const std::vector<LangerWert> faelle = {
        {"row", "0100104", [](std::string&) {}},
        {"tablecolumn", "0600101", [](std::string&) {}},
        {"boxinbox", "0700101",
         [](std::string& s) {
             ersetze(s, ERLAEUTERUNG_ANFANG,
                     std::string("<fliesstextbox xpos=\"0\" breite=\"175\">") + ERLAEUTERUNG_ANFANG);
             ersetze(s, ERLAEUTERUNG_ENDE, "</fliesstextbox></fliesstextbox>\n    </vorlage>");
         }},
        {"boxinrow", "0700101",
         [](std::string& s) {
             ersetze(s, ERLAEUTERUNG_ANFANG, std::string("<druckzeile xpos=\"0\">") + ERLAEUTERUNG_ANFANG);
             ersetze(s, ERLAEUTERUNG_ENDE, "</fliesstextbox></druckzeile>\n    </vorlage>");
         }},
        {"narrowerpages", "0700101",
         [](std::string& s) {
             // Narrows the flow area of pages 2 on to 115 mm.
             const std::string rand = "<laufdatenbereich randOben=\"40\" randRechts=\"15\" randUnten=\"25\" randLinks=\"20\"/>";
             ersetze(s, rand,
                     rand + "<rechteck istStatischeAusgabe=\"true\" druckAbsolut=\"true\" druckbereich=\"2-\" "
                            "xpos=\"20\" ypos=\"40\" breite=\"60\" hoehe=\"220\"/>");
         }},
    };
    for (const LangerWert& fall : faelle) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        fall.aendere(seitenbeschreibung);
        const Druck druck = drucke(fall.name, seitenbeschreibung, fallMitWert(fall.feld, nummerierteWorte(anzahl)));
        EXPECT_EQ(druck.ergebnis, 0) << fall.name;
        EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
        EXPECT_EQ("", requestfuzz::pdfFault(druck.bytes)) << fall.name;
        erwarteAlleWorte(druck, anzahl, fall.name);
    }
}

TEST_F(LangeWerte, AOneLineValuePastThePageEdgeIsBrokenWithOneWarning) {
    const std::string wert = "Gemeinschaftspraxis Dr. med. Mustermann und Partner, Hamburg-Ohlsdorf";
    vemo::logger::ScopedLogCapture log(Level::Info);
    const Druck druck = drucke("oneline", einzeiligeWerte(), fallMitWert("0100104", wert), &log);
    EXPECT_EQ(druck.ergebnis, 0);
    // Broken inside its column, after the hyphen too.
    EXPECT_NE(vemo::test::seitenText(druck.worte, 1).find(
                  "Gemeinschaftspraxis Dr. med. Mustermann und Partner, Hamburg- Ohlsdorf"),
              std::string::npos);
    for (const PdfWort& wort : druck.worte) {
        EXPECT_LE(wort.xMax, SEITEN_BREITE) << wort.text;
    }
    EXPECT_EQ(vemo::test::countLines(log.sink(), Level::Warn,
                                     "Einzeiliger Text (Typ: TEXT, ID: 3) mit [69 Zeichen] reicht ueber den "
                                     "Seitenrand - wird umgebrochen"),
              1u);
    EXPECT_EQ(vemo::test::countWithText(log.sink(), "Gemeinschaftspraxis"), 0u);
}

TEST_F(LangeWerte, TheSampleBreaksNoneOfItsValues) {
    // Breaking the value texts into lines changes no byte of the sample's printout.
    const std::string fall = lies(VEMO_SAMPLE_CASE);
    const std::string fallPfad = vemo::test::schreibeDatei("fall.txt", fall);
    requestfuzz::RequestFuzzCase lauf(fallPfad);
    std::string umgebrochen;
    std::string einzeilig;
    ASSERT_EQ(lauf.pdf(sample::seitenbeschreibung(), umgebrochen), 0);
    ASSERT_EQ(lauf.pdf(einzeiligeWerte(), einzeilig), 0);
    EXPECT_GT(umgebrochen.size(), 1000u);
    EXPECT_TRUE(umgebrochen == einzeilig);
}

// The sample's printout: its words and the content stream of each page.
struct Muster {
    int ergebnis = -1;
    std::vector<PdfWort> worte;
    std::vector<std::string> inhalte;
};

Muster druckeMuster() {
    requestfuzz::RequestFuzzCase lauf(VEMO_SAMPLE_CASE);
    std::string pdf;
    Muster muster;
    muster.ergebnis = lauf.pdf(sample::seitenbeschreibung(), pdf);
    const std::string pfad = vemo::test::schreibeDatei("sample.pdf", pdf);
    muster.worte = vemo::test::pdfWorte(pfad);
    muster.inhalte = vemo::test::seitenInhalte(pfad);
    return muster;
}

TEST_F(LangeWerte, TheSamplesContinuedExplanationIsFramedOnEachPiece) {
    const Muster muster = druckeMuster();
    ASSERT_EQ(muster.ergebnis, 0);
    const std::vector<PdfWort>& worte = muster.worte;
    const std::vector<std::string>& inhalte = muster.inhalte;
    const PdfWort* anfang = vemo::test::findeWort(worte, "Nordwerft");
    const PdfWort* ende = vemo::test::findeWort(worte, "erreichbar.");
    ASSERT_NE(anfang, nullptr);
    ASSERT_NE(ende, nullptr);
    ASSERT_GT(ende->seite, anfang->seite);
    // The first, short explanation ends with this word; its box may share a page with the continued one.
    const PdfWort* erste = vemo::test::findeWort(worte, "\303\274berwiesen.");
    ASSERT_NE(erste, nullptr);
    for (int seite = anfang->seite; seite <= ende->seite; ++seite) {
        // The box is 175 mm wide; the page head's rectangle of that width is 22 mm high.
        size_t rahmen = 0;
        std::istringstream zeilen(inhalte.at(seite - 1));
        std::string zeile;
        while (std::getline(zeilen, zeile)) {
            if (zeile.find(" 496.06299 ") != std::string::npos && zeile.size() > 3 &&
                zeile.compare(zeile.size() - 3, 3, " re") == 0 && zeile.find("-62.36221 re") == std::string::npos) {
                ++rahmen;
            }
        }
        EXPECT_EQ(seite == erste->seite ? 2u : 1u, rahmen) << "page " << seite;
    }
}

// Every text inside an explanation's frame keeps 1 mm clear of it on each side.
TEST_F(LangeWerte, TheSamplesExplanationsKeepClearOfTheirFrames) {
    const Muster muster = druckeMuster();
    ASSERT_EQ(muster.ergebnis, 0);
    const std::vector<PdfWort>& worte = muster.worte;
    const std::vector<std::string>& inhalte = muster.inhalte;
    const double abstand = PUNKTE_JE_MM;
    size_t rahmen = 0;
    for (size_t seite = 1; seite <= inhalte.size(); ++seite) {
        std::istringstream zeilen(inhalte[seite - 1]);
        std::string zeile;
        while (std::getline(zeilen, zeile)) {
            // "x y 496.06299 h re" with the origin at the page's top: the 175 mm boxes but the page head's.
            double x = 0;
            double y = 0;
            double b = 0;
            double h = 0;
            char re[3] = {0};
            if (std::sscanf(zeile.c_str(), "%lf %lf %lf %lf %2s", &x, &y, &b, &h, re) != 5 ||
                std::string(re) != "re" || std::fabs(b - 496.06299) > 0.001 || std::fabs(h + 62.36221) < 0.001) {
                continue;
            }
            ++rahmen;
            const double oben = -y;
            const double unten = -y - h;
            size_t innen = 0;
            for (const PdfWort& w : worte) {
                const double mx = (w.xMin + w.xMax) / 2;
                const double my = (w.yMin + w.yMax) / 2;
                if (w.seite != static_cast<int>(seite) || mx < x || mx > x + b || my < oben || my > unten) {
                    continue;
                }
                ++innen;
                EXPECT_GE(w.xMin, x + abstand) << w.text << " on page " << seite;
                EXPECT_LE(w.xMax, x + b - abstand) << w.text << " on page " << seite;
                EXPECT_GE(w.yMin, oben + abstand) << w.text << " on page " << seite;
                EXPECT_LE(w.yMax, unten - abstand) << w.text << " on page " << seite;
            }
            EXPECT_GT(innen, 0u) << "page " << seite;
        }
    }
    EXPECT_EQ(4u, rahmen); // the first explanation and the three pieces of the second
}

} // namespace
