// Pagination rules through the print API with the example's page
// description: a page that a closed range reserves whole is left to its
// page-bound elements, a page range that runs backwards once its document's
// pages are counted is named, one whose page a short document lacks is
// quiet, and a box draws a row pulled beside the row above as the flow does.
// Each printout is checked from outside (pdftotext -bbox, qpdf --check).
#include "LayoutDruck.h"
#include "SampleFiles.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using layoutdruck::ersetze;
using layoutdruck::RAND;
using vemo::logger::Level;

const char* const AMTSNAME = "<drucktext istStatischeAusgabe=\"true\" xpos=\"122\" ypos=\"21\"";
const char* const WERTE[] = {"Mustermann", "Erika", "Hamburg-Nord", "Wort00001", "Ingenieurin"};

// A rectangle over the whole flow area on the pages of the range, taking it out of the flow area.
std::string ganzeSeite(const std::string& bereich) {
    return "<rechteck istStatischeAusgabe=\"true\" druckAbsolut=\"true\" druckbereich=\"" + bereich +
           "\" xpos=\"20\" ypos=\"40\" breite=\"175\" hoehe=\"232\"/>";
}

// The office's name on the pages of the range only.
std::function<void(std::string&)> amtsnameAuf(const std::string& bereich) {
    return [bereich](std::string& s) {
        ersetze(s, AMTSNAME, "<drucktext istStatischeAusgabe=\"true\" druckbereich=\"" + bereich +
                                 "\" xpos=\"122\" ypos=\"21\"");
    };
}

// The PDF pages on which the office's name stands in the head.
std::set<int> amtsnameSeiten(const layoutdruck::Druck& druck) {
    std::set<int> seiten;
    for (const vemo::test::PdfWort& wort : druck.worte) {
        if (wort.text == "Finanzamt" && wort.yMax < 30 * layoutdruck::PUNKTE_JE_MM) {
            seiten.insert(wort.seite);
        }
    }
    return seiten;
}

std::set<int> seitenMitWorten(const layoutdruck::Druck& druck) {
    std::set<int> seiten;
    for (const vemo::test::PdfWort& wort : druck.worte) {
        if (wort.text.compare(0, 4, "Wort") == 0 || wort.text == "ENDE") {
            seiten.insert(wort.seite);
        }
    }
    return seiten;
}

struct Fall {
    const char* name;
    std::function<void(std::string&)> aendere;
    std::string fall; // the case: empty for the sample
    int worte;        // numbered words printed in order in the flow (0: none)
    // The error line expected once (null: no error line at all).
    const char* fehler;
    std::function<void(const layoutdruck::Druck&)> pruefe;
};

void drucke(const Fall& fall) {
    std::string seitenbeschreibung = sample::seitenbeschreibung();
    fall.aendere(seitenbeschreibung);
    vemo::logger::ScopedLogCapture log(Level::Info);
    const layoutdruck::Druck druck = layoutdruck::drucke(
        fall.name, seitenbeschreibung,
        fall.fall.empty() ? sample::lies(VEMO_SAMPLE_CASE) : fall.fall, &log);
    EXPECT_EQ(druck.ergebnis, 0) << fall.name;
    EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
    if (fall.fehler == nullptr) {
        EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Error), 0u) << fall.name;
    } else {
        EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Error), 1u) << fall.name;
        EXPECT_EQ(vemo::test::countLines(log.sink(), Level::Error, fall.fehler), 1u) << fall.name;
    }
    EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Fatal), 0u) << fall.name;
    for (const char* wert : WERTE) {
        EXPECT_EQ(vemo::test::countWithText(log.sink(), wert), 0u) << fall.name << ": " << wert;
    }
    if (fall.worte > 0) {
        layoutdruck::erwarteWorteImFluss(druck, fall.worte, {}, fall.name);
    }
    fall.pruefe(druck);
}

TEST(PaginationRules, APageAClosedRangeReservesWholeIsLeftToItsPageBoundElements) {
    const std::string lang = layoutdruck::fallMitWert("0700102", casefile::numberedWords(3000));
    const std::vector<Fall> faelle = {
        {"closedrangepage", [](std::string& s) { ersetze(s, RAND, RAND + ganzeSeite("2")); }, lang, 3000,
         nullptr,
         [](const layoutdruck::Druck& druck) {
             const std::set<int> seiten = seitenMitWorten(druck);
             EXPECT_EQ(seiten.count(2), 0u);
             EXPECT_EQ(*seiten.begin(), 3); // the explanation starts below the page kept free
             EXPECT_NE(vemo::test::findeWort(druck.worte, "Erika", 1), nullptr);
         }},
        {"coverpage", [](std::string& s) { ersetze(s, RAND, RAND + ganzeSeite("1")); }, lang, 3000, nullptr,
         [](const layoutdruck::Druck& druck) {
             // Each document's flow starts on its second page; its first holds its head alone.
             EXPECT_EQ(vemo::test::findeWort(druck.worte, "Erika", 1), nullptr);
             EXPECT_NE(vemo::test::findeWort(druck.worte, "Erika", 2), nullptr);
             EXPECT_EQ(seitenMitWorten(druck).count(1), 0u);
             EXPECT_EQ(amtsnameSeiten(druck).count(1), 1u);
         }},
    };
    for (const Fall& fall : faelle) {
        drucke(fall);
    }
}

TEST(PaginationRules, APageRangeThatRunsBackwardsOnceCountedIsNamedOneWhosePageIsMissingIsQuiet) {
    // The main form has four pages, each of the four documents after it one.
    const std::vector<Fall> faelle = {
        {"lastbutfirst", amtsnameAuf("l-1"), "", 0,
         "Seitenbereich >druckbereich< von Element >Typ: TEXT (ID: 3)< beginnt im Dokument mit 4 Seiten nach seiner "
         "letzten Seite - Ausgabe wird ignoriert",
         [](const layoutdruck::Druck& druck) { EXPECT_EQ(amtsnameSeiten(druck), (std::set<int>{5, 6, 7, 8})); }},
        {"secondtolastbutfirst", amtsnameAuf("v-1"), "", 0,
         "Seitenbereich >druckbereich< von Element >Typ: TEXT (ID: 3)< beginnt im Dokument mit 4 Seiten nach seiner "
         "letzten Seite - Ausgabe wird ignoriert",
         [](const layoutdruck::Druck& druck) { EXPECT_TRUE(amtsnameSeiten(druck).empty()); }},
        {"secondtolast", amtsnameAuf("v"), "", 0, nullptr,
         [](const layoutdruck::Druck& druck) { EXPECT_EQ(amtsnameSeiten(druck), (std::set<int>{3})); }},
        {"lastbutfirstfromthecontext",
         [](std::string& s) {
             // A page-bound text of the main form whose range is the value of field 0100104, a case value.
             ersetze(s, "</formatvorlagen>",
                     "<vorlage ID=\"seitengebunden\"><drucktext istStatischeAusgabe=\"true\" xpos=\"23\" ypos=\"34\" "
                     "breite=\"100\" inhalt=\"marke\" fontgroesse=\"8\"/></vorlage></formatvorlagen>");
             ersetze(s, "<feld ID=\"0100104\" vorlageRef=\"zeile\"",
                     "<feld ID=\"0100104\" vorlageRef=\"seitengebunden\" druckbereich=\"${feld.wert}\" "
                     "marke=\"SEITENMARKE\"");
         },
         layoutdruck::fallMitWert("0100104", "l-1"), 0,
         "Seitenbereich aus >druckbereich< [3 Zeichen] von Element >Typ: TEXT (ID: 3)< beginnt im Dokument mit 4 "
         "Seiten nach seiner letzten Seite - Ausgabe wird ignoriert",
         [](const layoutdruck::Druck& druck) {
             EXPECT_EQ(vemo::test::findeWort(druck.worte, "SEITENMARKE"), nullptr);
         }},
    };
    for (const Fall& fall : faelle) {
        drucke(fall);
    }
}

TEST(PaginationRules, ARowPulledBesideTheRowAboveIsDrawnThereInABoxAsInTheFlow) {
    // Each explanation as a row of its value 80 mm wide and a row pulled up 3.5 mm, holding RECHTS 90 mm
    // to the right: in the explanation's box, and without it.
    const std::string zeilen =
        "<druckzeile xpos=\"0\"><drucktext xpos=\"0\" breite=\"80\" inhalt=\"feld.wert\" fontgroesse=\"9\" "
        "textumbruch=\"true\"/></druckzeile><druckzeile xpos=\"0\" platzDavor=\"-3.5\"><drucktext xpos=\"90\" "
        "breite=\"80\" inhalt=\"rechts.text\" fontgroesse=\"9\"/></druckzeile>";
    const char* const BOX = layoutdruck::ERLAEUTERUNG_BOX;
    const char* const TEXT = layoutdruck::ERLAEUTERUNG_TEXT;
    const std::string fall = layoutdruck::fallMitWert("0700101", casefile::numberedWords(30));
    auto daneben = [](const layoutdruck::Druck& druck) {
        const vemo::test::PdfWort* ende = vemo::test::findeWort(druck.worte, "ENDE");
        const vemo::test::PdfWort* rechts = vemo::test::findeWort(druck.worte, "RECHTS");
        ASSERT_TRUE(ende != nullptr && rechts != nullptr);
        EXPECT_EQ(rechts->seite, ende->seite);
        EXPECT_NEAR(rechts->yMin, ende->yMin, 1.5) << "beside the last line";
        EXPECT_GE(rechts->xMin, 110 * layoutdruck::PUNKTE_JE_MM - 1);
    };
    const std::vector<Fall> faelle = {
        {"besideinabox", [&](std::string& s) { ersetze(s, TEXT, zeilen); }, fall, 30, nullptr, daneben},
        {"besideintheflow",
         [&](std::string& s) {
             ersetze(s, BOX, "");
             ersetze(s, TEXT + std::string("\n      </fliesstextbox>"), zeilen);
         },
         fall, 30, nullptr, daneben},
    };
    for (const Fall& f : faelle) {
        Fall mitVariable = f;
        mitVariable.aendere = [&f](std::string& s) {
            ersetze(s, "<variable varname=\"formular.jahr\"",
                    "<variable varname=\"rechts.text\" varstringwert=\"RECHTS\"/><variable varname=\"formular.jahr\"");
            f.aendere(s);
        };
        drucke(mitVariable);
    }
}

} // namespace
