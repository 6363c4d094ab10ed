// The drawing layer's check of every text line, through the print API with
// the example's page description: text off the page, over other text or
// over the flow area is printed as placed, with result 0 and one error line
// per element that names its kind, page and position, never a case value.
#include "LayoutDruck.h"
#include "SampleFiles.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using layoutdruck::ersetze;
using vemo::logger::Level;

const char* const ZEILE_WERT = "<drucktext xpos=\"112\" breite=\"63\" inhalt=\"feld.wert\"";
const char* const ZEILE = "<druckzeile xpos=\"0\" platzDavor=\"1.5\">\n        <drucktext xpos=\"0\" breite=\"9\"";
const char* const ZEILE_BEZEICHNUNG = "<drucktext xpos=\"12\" breite=\"98\" inhalt=\"bezeichnung\"";
const char* const KOPF_ENDE = "<drucktext istStatischeAusgabe=\"true\" xpos=\"20\" ypos=\"278\"";

const char* const RAND = "<laufdatenbereich randOben=\"40\" randRechts=\"15\" randUnten=\"25\" randLinks=\"20\"/>";

// A reservation from page 2 on, in mm.
std::string reservierung(int x, int y, int breite, int hoehe) {
    return "<rechteck istStatischeAusgabe=\"true\" druckAbsolut=\"true\" druckbereich=\"2-\" xpos=\"" +
           std::to_string(x) + "\" ypos=\"" + std::to_string(y) + "\" breite=\"" + std::to_string(breite) +
           "\" hoehe=\"" + std::to_string(hoehe) + "\"/>";
}

// The sample case with anzahl donations named Wort00000 ... and a last one named ENDE, each of 1.00.
std::string fallMitSpenden(int anzahl) {
    casefile::CaseFile fall = casefile::CaseFile::read(VEMO_SAMPLE_CASE);
    casefile::Field empfaenger;
    casefile::Field betrag;
    EXPECT_TRUE(fall.records()[fall.find("0600101")].field(empfaenger));
    EXPECT_TRUE(fall.records()[fall.find("0600102")].field(betrag));
    fall.removeFields("0600101");
    fall.removeFields("0600102");
    const std::string worte = casefile::numberedWords(anzahl);
    for (int i = 0; i <= anzahl; ++i) {
        empfaenger.mzi = std::to_string(i + 1);
        empfaenger.value = i < anzahl ? worte.substr(static_cast<size_t>(i) * 10, 9) : "ENDE";
        betrag.mzi = empfaenger.mzi;
        betrag.value = "1.00";
        fall.addField(empfaenger);
        fall.addField(betrag);
    }
    return fall.text();
}

size_t pruefZeilen(const vemo::logger::MemoryLogSink& sink, const std::string& was) {
    size_t anzahl = 0;
    for (const auto& record : sink.records()) {
        if (record.level == Level::Error && record.line.find("Textzeile von Element >") != std::string::npos &&
            record.line.find(was) != std::string::npos) {
            ++anzahl;
        }
    }
    return anzahl;
}

struct Gemeldet {
    const char* name;
    std::function<void(std::string&)> aendere;
    std::string fall; // empty: the sample case
    // What the first line reports: the element, page and position, and what it crosses.
    std::string erwartet;
};

TEST(LayoutCheck, TextThatLeavesItsPlaceIsReportedWithKindPageAndPosition) {
    const std::string lang = casefile::numberedWords(3000);
    const std::vector<Gemeldet> faelle = {
        {"valuepastthepage", [](std::string& s) { ersetze(s, ZEILE_WERT, "<drucktext xpos=\"212\" breite=\"63\" inhalt=\"feld.wert\""); },
         "", "Textzeile von Element >Typ: TEXT (ID: 3)< auf Seite 1 bei (233.0 mm, 56.8 mm) ragt ueber den Seitenrand - auf 1 Seite(n)"},
        {"rowpastthepage",
         [](std::string& s) { ersetze(s, ZEILE, "<druckzeile xpos=\"300\" platzDavor=\"1.5\">\n        <drucktext xpos=\"0\" breite=\"9\""); },
         "", "ragt ueber den Seitenrand"},
        {"labelovervalue",
         [](std::string& s) { ersetze(s, ZEILE_BEZEICHNUNG, "<drucktext xpos=\"112\" breite=\"98\" inhalt=\"bezeichnung\""); },
         "", "ueberdeckt Element >Typ: TEXT (ID: 3)< bei ("},
        {"freetextpastthepage",
         [](std::string& s) {
             ersetze(s, "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\"/>",
                     "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\"/>"
                     "<registrierklasse klassenname=\"XMLHaruDruckTextFrei\" elementname=\"drucktextfrei\"/>");
             ersetze(s, KOPF_ENDE,
                     std::string("<drucktextfrei istStatischeAusgabe=\"true\" xpos=\"190\" ypos=\"100\" "
                                 "breite=\"100\" winkel=\"0\" inhalt=\"dokument.untertitel\" fontgroesse=\"12\"/>") + KOPF_ENDE);
         },
         "", "Textzeile von Element >Typ: TEXT_FREI (ID: 5)< auf Seite 1 bei ("},
        {"pageboundtextofftheflow",
         [&lang](std::string& s) {
             ersetze(s, KOPF_ENDE,
                     std::string("<drucktext istStatischeAusgabe=\"true\" xpos=\"20\" ypos=\"50\" breite=\"170\" "
                                 "inhalt=\"dokument.untertitel\" fontgroesse=\"9\" textumbruch=\"true\"/>") + KOPF_ENDE);
             ersetze(s, "dokument.untertitel=\"Angaben zur Person, Anschrift und Bankverbindung\"",
                     "dokument.untertitel=\"" + lang + "\"");
         },
         "", "ragt ueber den Seitenrand"},
        {"sixtymillimetresleftwithfiftydonations",
         [](std::string& s) { ersetze(s, RAND, RAND + reservierung(20, 40, 60, 220)); }, fallMitSpenden(50),
         "auf Seite 2 bei ("},
    };
    for (const Gemeldet& fall : faelle) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        fall.aendere(seitenbeschreibung);
        vemo::logger::ScopedLogCapture log(Level::Info);
        const layoutdruck::Druck druck = layoutdruck::drucke(
            fall.name, seitenbeschreibung, fall.fall.empty() ? sample::lies(VEMO_SAMPLE_CASE) : fall.fall, &log);
        EXPECT_EQ(druck.ergebnis, 0) << fall.name;
        EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
        EXPECT_GE(pruefZeilen(log.sink(), fall.erwartet), 1u) << fall.name;
        for (const char* wert : {"Mustermann", "Erika", "Wort00001", "Hamburg"}) {
            EXPECT_EQ(vemo::test::countWithText(log.sink(), wert), 0u) << fall.name << ": " << wert;
        }
    }
}

} // namespace

namespace {

struct Gerichtet {
    const char* name;
    std::function<void(std::string&)> aendere;
    const char* feld;
    int worte;
    std::vector<layoutdruck::Bereich> reservierungen;
    // A refusal the layout logs on its way (empty: no error line at all).
    std::string abgelehnt;
    // The case (default: the sample with worte numbered words in feld) and what else is checked.
    std::function<std::string()> fall = nullptr;
    std::function<void(const layoutdruck::Druck&)> zusatz = nullptr;
};

const char* const ERLAEUTERUNG_BOX = "<fliesstextbox xpos=\"0\" breite=\"175\" rand=\"2\" rahmen=\"0.3\" platzDavor=\"2\">";
const char* const ERLAEUTERUNG_TEXT =
    "<drucktext inhalt=\"feld.wert\" breite=\"175\" rand=\"2\" fontgroesse=\"9\" textumbruch=\"true\"/>";
const char* const ZEILE_ABSTAND = "<druckzeile xpos=\"0\" platzDavor=\"1.5\">\n        <drucktext xpos=\"0\"";

std::function<void(std::string&)> zeilenAbstand(const std::string& abstand) {
    return [abstand](std::string& s) {
        ersetze(s, ZEILE_ABSTAND, "<druckzeile xpos=\"0\" " + abstand + ">\n        <drucktext xpos=\"0\"");
    };
}

TEST(LayoutCheck, LayoutsThatUsedToLoseOrOverprintTextPrintEveryWordInItsPlace) {
    const std::vector<Gerichtet> faelle = {
        {"movedtoashorterpage",
         [](std::string& s) {
             ersetze(s, RAND, RAND + reservierung(20, 40, 175, 80));
             ersetze(s, "<ueberschrift vorlageRef=\"abschnitt\" varname=\"abschnitt.titel\">Erg\344nzende Angaben zur "
                        "Steuererkl\344rung</ueberschrift>",
                     "");
         },
         "0700101", 600, {{20, 40, 195, 120, 2}}, "", nullptr,
         [](const layoutdruck::Druck& druck) {
             // It fits an empty first page, not the rest of page 1 nor page 2 below the reservation.
             const vemo::test::PdfWort* erstes = vemo::test::findeWort(druck.worte, "Wort00000");
             const vemo::test::PdfWort* letztes = vemo::test::findeWort(druck.worte, "ENDE");
             ASSERT_TRUE(erstes != nullptr && letztes != nullptr);
             EXPECT_EQ(erstes->seite, 2);
             EXPECT_EQ(letztes->seite, 3);
         }},
        {"pullbeforeoverthetextabove", zeilenAbstand("platzDavor=\"-5\""), "0100104", 30, {},
         "Abstand davor von Element >DruckZeile BEGIN (3 Elemente)< (-14.17 pt) zieht ueber den Inhalt davor zurueck"},
        {"hugespacingafter", zeilenAbstand("platzDavor=\"1.5\" platzDanach=\"-2147483648\""), "0100104", 30, {},
         "ist groesser als die Seitenhoehe - es wird 0 verwendet"},
        {"rowwitharule",
         [](std::string& s) {
             ersetze(s, ERLAEUTERUNG_BOX, "<druckzeile xpos=\"0\" platzDavor=\"2\">");
             ersetze(s, ERLAEUTERUNG_TEXT + std::string("\n      </fliesstextbox>"),
                     "<drucktext xpos=\"0\" inhalt=\"feld.wert\" breite=\"171\" fontgroesse=\"9\" "
                     "textumbruch=\"true\"/><linie xpos=\"0\" laenge=\"175\" dicke=\"0.3\"/></druckzeile>");
         },
         "0700102", 3000, {}, ""},
        {"tablerowwitharule",
         [](std::string& s) {
             ersetze(s, "<spaltedef spaltenid=\"betrag\" xpos=\"125\" breite=\"50\"/>\n      </tabellenzeile>",
                     "<spaltedef spaltenid=\"betrag\" xpos=\"125\" breite=\"50\"/><linie xpos=\"0\" "
                     "laenge=\"175\" dicke=\"0.3\"/>\n      </tabellenzeile>");
         },
         "0600101", 3000, {}, ""},
        {"pullafteracontinuedrow", zeilenAbstand("platzDavor=\"1.5\" platzDanach=\"-50\""), "0100104", 1100, {},
         "Abstand danach von Element >DruckZeile BEGIN (3 Elemente)< (-141.73 pt) zieht ueber den Inhalt davor zurueck"},
        {"boxchildspacing",
         [](std::string& s) {
             ersetze(s, ERLAEUTERUNG_TEXT,
                     "<druckzeile xpos=\"0\" platzDavor=\"4" + std::string(37, '0') + "%\">" + ERLAEUTERUNG_TEXT +
                         "</druckzeile>");
         },
         "0700101", 3000, {}, "Abstand davor von Element >DruckZeile BEGIN (1 Elemente)< (inf pt) ist nicht endlich"},
        {"hugespacingaroundabox",
         [](std::string& s) {
             ersetze(s, ERLAEUTERUNG_BOX, std::string("<druckzeile xpos=\"0\" platzDavor=\"1000000\">") + ERLAEUTERUNG_BOX);
             ersetze(s, "</fliesstextbox>\n    </vorlage>", "</fliesstextbox></druckzeile>\n    </vorlage>");
         },
         "0700101", 3000, {}, "ist groesser als die Seitenhoehe - es wird 0 verwendet"},
        {"righthandreservation", [](std::string& s) { ersetze(s, RAND, RAND + reservierung(140, 40, 55, 220)); },
         "0700102", 1500, {{140, 40, 195, 260, 2}}, ""},
        {"twentymillimetresleftwithfiftydonations",
         [](std::string& s) { ersetze(s, RAND, RAND + reservierung(20, 40, 20, 220)); }, "", 50,
         {{20, 40, 40, 260, 2}}, "", [] { return fallMitSpenden(50); },
         [](const layoutdruck::Druck& druck) {
             size_t betraege = 0;
             for (const vemo::test::PdfWort& wort : druck.worte) {
                 if (wort.text == "1,00") {
                     ++betraege;
                     EXPECT_LE(wort.xMax, 195 * layoutdruck::PUNKTE_JE_MM + 1) << "amount on page " << wort.seite;
                     EXPECT_GE(wort.xMin, (wort.seite >= 2 ? 40 : 20) * layoutdruck::PUNKTE_JE_MM - 1);
                 }
             }
             EXPECT_EQ(betraege, 51u);
         }},
        {"narrowedboxkeepsitschildsinset",
         [](std::string& s) {
             ersetze(s, RAND, RAND + reservierung(140, 40, 55, 220));
             ersetze(s, ERLAEUTERUNG_TEXT,
                     "<drucktext inhalt=\"feld.wert\" breite=\"171\" fontgroesse=\"9\" textumbruch=\"true\" "
                     "ausrichtung=\"RECHTS\"/>");
         },
         "0700102", 1500, {{140, 40, 195, 260, 2}}, "", nullptr,
         [](const layoutdruck::Druck& druck) {
             // The box ends at 140 mm, its text 4 mm before it.
             double rechts = 0;
             for (const vemo::test::PdfWort& wort : druck.worte) {
                 if (wort.seite == 2 && wort.yMin > 45 * layoutdruck::PUNKTE_JE_MM && wort.yMax < 255 * layoutdruck::PUNKTE_JE_MM) {
                     rechts = std::max(rechts, wort.xMax);
                 }
             }
             EXPECT_NEAR(rechts, 136 * layoutdruck::PUNKTE_JE_MM, 1.5);
         }},
        {"refusedleftmargin",
         [](std::string& s) { ersetze(s, RAND, "<laufdatenbereich randOben=\"40\" randRechts=\"15\" randUnten=\"25\" randLinks=\"-100\"/>"); },
         "0100104", 30, {}, "randLinks"},
    };
    for (const Gerichtet& fall : faelle) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        fall.aendere(seitenbeschreibung);
        vemo::logger::ScopedLogCapture log(Level::Info);
        const layoutdruck::Druck druck = layoutdruck::drucke(
            fall.name, seitenbeschreibung,
            fall.fall ? fall.fall() : layoutdruck::fallMitWert(fall.feld, casefile::numberedWords(fall.worte)), &log);
        EXPECT_EQ(druck.ergebnis, 0) << fall.name;
        EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
        EXPECT_EQ(pruefZeilen(log.sink(), ""), 0u) << fall.name;
        if (fall.abgelehnt.empty()) {
            EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Error), 0u) << fall.name;
        } else {
            EXPECT_GE(vemo::test::countWithText(log.sink(), fall.abgelehnt), 1u) << fall.name;
        }
        layoutdruck::erwarteWorteImFluss(druck, fall.worte, fall.reservierungen, fall.name);
        if (fall.zusatz) {
            fall.zusatz(druck);
        }
    }
}

} // namespace

namespace {

TEST(LayoutCheck, AReservationOfTheWholeFlowAreaStopsTheRequestAtOnce) {
    std::string seitenbeschreibung = sample::seitenbeschreibung();
    ersetze(seitenbeschreibung, RAND, RAND + reservierung(20, 40, 175, 232));
    vemo::logger::ScopedLogCapture log(Level::Info);
    const layoutdruck::Druck druck = layoutdruck::drucke(
        "wholeflowreserved", seitenbeschreibung,
        layoutdruck::fallMitWert("0700102", casefile::numberedWords(600)), &log);
    EXPECT_EQ(druck.ergebnis, 610501010);
    EXPECT_EQ(vemo::test::countLines(log.sink(), Level::Fatal,
                                     "Seite 2 hat keinen Flussbereich - seitengebundene Elemente reservieren ihn "
                                     "ganz - Abbruch"),
              1u);
    EXPECT_EQ(vemo::test::countWithText(log.sink(), "Seitenlimit"), 0u);
}

} // namespace

namespace {

TEST(LayoutCheck, AValueOverhangingIntoTheRunDataMarginKeepsItsWidth) {
    // The value column moved 5 mm to the right ends at 200 mm: in the margin, on the page. It breaks its
    // many short words into as many lines as in its own place.
    std::string kurzeWorte;
    for (int i = 0; i < 300; ++i) {
        kurzeWorte += i > 0 ? " ii" : "ii";
    }
    size_t zeilen[2] = {0, 0};
    for (int verschoben = 0; verschoben < 2; ++verschoben) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        if (verschoben == 1) {
            ersetze(seitenbeschreibung, ZEILE_WERT, "<drucktext xpos=\"117\" breite=\"63\" inhalt=\"feld.wert\"");
        }
        vemo::logger::ScopedLogCapture log(Level::Info);
        const layoutdruck::Druck druck = layoutdruck::drucke("overhang" + std::to_string(verschoben),
                                                             seitenbeschreibung,
                                                             layoutdruck::fallMitWert("0100104", kurzeWorte), &log);
        EXPECT_EQ(druck.ergebnis, 0);
        EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Error), 0u);
        std::set<std::pair<int, long> > hoehen;
        for (const vemo::test::PdfWort& wort : druck.worte) {
            if (wort.text == "ii") {
                hoehen.insert(std::make_pair(wort.seite, std::lround(wort.yMin)));
            }
        }
        zeilen[verschoben] = hoehen.size();
    }
    EXPECT_GT(zeilen[0], 5u);
    EXPECT_EQ(zeilen[1], zeilen[0]);
}

} // namespace

namespace {

TEST(LayoutCheck, AnOverTallElementWhoseSpacingComesFromTheContextNamesTheVariable) {
    std::string seitenbeschreibung = sample::seitenbeschreibung();
    ersetze(seitenbeschreibung, "varname=\"layout.pdf.zeilenabstand.erstesFeldImBlock\" varstringwert=\"1.5\"",
            "varname=\"layout.pdf.zeilenabstand.erstesFeldImBlock\" varstringwert=\"229.5\"");
    vemo::logger::ScopedLogCapture log(Level::Info);
    const layoutdruck::Druck druck =
        layoutdruck::drucke("overtallfromthecontext", seitenbeschreibung, sample::lies(VEMO_SAMPLE_CASE), &log);
    EXPECT_EQ(druck.ergebnis, 0);
    EXPECT_GE(vemo::test::countWithText(log.sink(), "ist mit dem Abstand aus Variable haru.platzDavor hoeher als die "
                                                    "Seite"),
              1u);
    EXPECT_EQ(vemo::test::countWithText(log.sink(), "229.5"), 0u);
    EXPECT_EQ(vemo::test::countWithText(log.sink(), "650.5"), 0u); // in points
}

} // namespace
