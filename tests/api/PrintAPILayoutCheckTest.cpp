// The drawing layer's check of every text line, through the print API with
// the example's page description: text off the page, over other text, free
// or turned, outside the flow area or in a reservation is printed as placed,
// with result 0 and one error line per element that names its kind, the page
// of the file and its position, never a case value; text clear of other text
// stays quiet.
#include "LayoutDruck.h"
#include "SampleFiles.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using layoutdruck::ersetze;
using layoutdruck::RAND;
using layoutdruck::ERLAEUTERUNG_BOX;
using layoutdruck::ERLAEUTERUNG_TEXT;
using layoutdruck::ZEILE_WERT;
using vemo::logger::Level;

const char* const ZEILE = "<druckzeile xpos=\"0\" platzDavor=\"1.5\">\n        <drucktext xpos=\"0\" breite=\"9\"";
const char* const ZEILE_BEZEICHNUNG = "<drucktext xpos=\"12\" breite=\"98\" inhalt=\"bezeichnung\"";
const char* const KOPF_ENDE = "<drucktext istStatischeAusgabe=\"true\" xpos=\"20\" ypos=\"278\"";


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

// The free-text class registered as textfrei and the element placed among the page-bound head texts.
std::function<void(std::string&)> mitFreiemText(const std::string& element) {
    return [element](std::string& s) {
        ersetze(s, "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\"/>",
                "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\"/>"
                "<registrierklasse klassenname=\"XMLHaruDruckTextFrei\" elementname=\"textfrei\"/>");
        ersetze(s, KOPF_ENDE, element + KOPF_ENDE);
    };
}

std::string freierText(const std::string& lage, const std::string& inhalt, int fontgroesse) {
    return "<textfrei " + lage + " inhalt=\"" + inhalt + "\" fontgroesse=\"" + std::to_string(fontgroesse) + "\"/>";
}

const char* const AMTSNAME = "finanzamt = 2181;Finanzamt;Hamburg-Nord";
const char* const AMT = "export.meta.finanzamtname"; // the office's name in the output context

// The case whose tax office's name reaches from the right of the head, 192 mm, to 33 mm.
std::string fallMitLangemAmtsnamen() {
    std::string fall = sample::lies(VEMO_SAMPLE_CASE);
    ersetze(fall, AMTSNAME,
            std::string(AMTSNAME) + " Steuerbezirk Altona Eimsbuettel Barmbek Winterhude Wandsbek Harburg Bergedorf "
                                    "Hamburg-Mitte");
    return fall;
}

// The page and the top left corner (mm) a check line gives for its element.
bool ortDerZeile(const std::string& zeile, int& seite, double& x, double& y) {
    const std::string::size_type auf = zeile.find("< auf Seite ");
    return auf != std::string::npos &&
           std::sscanf(zeile.c_str() + auf, "< auf Seite %d bei (%lf mm, %lf mm)", &seite, &x, &y) == 3;
}

struct Gemeldet {
    const char* name;
    std::function<void(std::string&)> aendere;
    std::string fall; // empty: the sample case
    // Lines from their start to what they cross: the element, the page of the file, its position and the rest.
    std::vector<std::string> erwartet;
    size_t anzahl = 0; // all check lines there are, 0: not counted
};

const char* const TEXT = "TEXT (ID: 3)";
const char* const SEITENTEXT = "TEXT (ID: 4)";
const char* const FREI = "TEXT_FREI (ID: 5)";
const char* const SEITENRAND = "ragt ueber den Seitenrand";
const char* const FLUSSBEREICH = "ragt ueber den Flussbereich";
const char* const RESERVIERT = "liegt in einem reservierten Bereich";

// A check line: the element's kind, the page of the file, its position, what it crosses, on how many pages.
std::string pruefzeile(const char* art, int seite, const char* ort, const std::string& was, int seiten) {
    return std::string("Textzeile von Element >Typ: ") + art + "< auf Seite " + std::to_string(seite) + " bei (" +
           ort + ") " + was + " - auf " + std::to_string(seiten) + " Seite(n)";
}

std::string ueber(const char* art, const char* ort) {
    return std::string("ueberdeckt Element >Typ: ") + art + "< bei (" + ort + ")";
}

std::function<void(std::string&)> vorDemFuss(const std::string& element) {
    return [element](std::string& s) { ersetze(s, KOPF_ENDE, element + KOPF_ENDE); };
}

TEST(LayoutCheck, TextThatLeavesItsPlaceIsReportedWithKindPageAndPosition) {
    const std::string lang = casefile::numberedWords(3000);
    const std::string frei = "xpos=\"112\" ypos=\"59\" breite=\"60\" winkel=";
    const std::string amt = ueber(TEXT, "23.0 mm, 20.9 mm");
    const std::vector<Gemeldet> faelle = {
        {"valuepastthepage",
         [](std::string& s) { ersetze(s, ZEILE_WERT, "<drucktext xpos=\"212\" breite=\"63\" inhalt=\"feld.wert\""); },
         "", {pruefzeile(TEXT, 1, "233.0 mm, 56.8 mm", SEITENRAND, 1)}},
        {"rowpastthepage",
         [](std::string& s) {
             ersetze(s, ZEILE,
                     "<druckzeile xpos=\"300\" platzDavor=\"1.5\">\n        <drucktext xpos=\"0\" breite=\"9\"");
         },
         "", {pruefzeile(TEXT, 1, "327.6 mm, 55.6 mm", SEITENRAND, 1)}},
        {"labelovervalue",
         [](std::string& s) {
             ersetze(s, ZEILE_BEZEICHNUNG, "<drucktext xpos=\"112\" breite=\"98\" inhalt=\"bezeichnung\"");
         },
         "", {pruefzeile(TEXT, 1, "133.0 mm, 56.8 mm", ueber(TEXT, "132.0 mm, 55.8 mm"), 1)}},
        {"freetextpastthepage",
         mitFreiemText("<textfrei istStatischeAusgabe=\"true\" xpos=\"190\" ypos=\"100\" breite=\"100\" winkel=\"0\" "
                       "inhalt=\"dokument.untertitel\" fontgroesse=\"12\"/>"),
         "",
         {pruefzeile(FREI, 1, "190.0 mm, 100.9 mm", SEITENRAND, 4),
          pruefzeile(TEXT, 4, "22.0 mm, 101.4 mm", ueber(FREI, "190.0 mm, 100.9 mm"), 1)}},
        {"pageboundtextofftheflow",
         [&lang](std::string& s) {
             vorDemFuss("<drucktext istStatischeAusgabe=\"true\" xpos=\"20\" ypos=\"50\" breite=\"170\" "
                        "inhalt=\"dokument.untertitel\" fontgroesse=\"9\" textumbruch=\"true\"/>")(s);
             ersetze(s, "dokument.untertitel=\"Angaben zur Person, Anschrift und Bankverbindung\"",
                     "dokument.untertitel=\"" + lang + "\"");
         },
         "", {pruefzeile(TEXT, 1, "20.0 mm, 296.6 mm", SEITENRAND, 4)}},
        {"sixtymillimetresleftwithfiftydonations",
         [](std::string& s) { ersetze(s, RAND, RAND + reservierung(20, 40, 60, 220)); }, fallMitSpenden(50),
         {pruefzeile(TEXT, 2, "247.8 mm, 41.7 mm", SEITENRAND, 1)}},
        // The office's name across the explanation on page 2: the explanation's line is reported.
        {"freetextovertheexplanation", mitFreiemText(freierText(frei + "\"0\"", AMT, 9)), "",
         {pruefzeile(TEXT, 2, "22.0 mm, 59.9 mm", ueber(FREI, "112.0 mm, 59.7 mm"), 1)}},
        {"freetextat45overtheexplanation",
         mitFreiemText(freierText(frei + "\"45\"", AMT, 9)), "",
         {pruefzeile(TEXT, 2, "22.0 mm, 56.3 mm", ueber(FREI, "110.4 mm, 34.4 mm"), 1)}},
        // Its glyphs stand 3 mm off the left edge, on every page.
        {"freetextat90offtheleftedge",
         mitFreiemText(freierText("xpos=\"0\" ypos=\"150\" breite=\"60\" winkel=\"90\"", AMT, 12)), "",
         {pruefzeile(FREI, 1, "-3.0 mm, 105.0 mm", SEITENRAND, 4),
          pruefzeile(FREI, 8, "-3.0 mm, 105.0 mm", SEITENRAND, 1)},
         5},
        {"freetextat270offtherightedge",
         mitFreiemText(freierText("xpos=\"210\" ypos=\"150\" breite=\"60\" winkel=\"270\"", AMT, 12)),
         "", {pruefzeile(FREI, 1, "209.1 mm, 153.9 mm", SEITENRAND, 4)}, 5},
        // Drawn after the flow, over the text of each document's last page.
        {"boxonthelastpageovertext",
         vorDemFuss("<drucktext istStatischeAusgabe=\"true\" druckbereich=\"l\" xpos=\"20\" ypos=\"60\" breite=\"175\" "
                    "rand=\"1\" rahmen=\"0.3\" inhalt=\"formular.titel\" fontgroesse=\"9\"/>"),
         "",
         {pruefzeile(TEXT, 4, "22.0 mm, 61.0 mm", ueber(TEXT, "21.0 mm, 61.7 mm"), 1),
          pruefzeile(TEXT, 5, "27.6 mm, 62.8 mm", ueber(TEXT, "21.0 mm, 61.7 mm"), 1)}},
        // The first flow element of each document, aligned to the bottom of its place at the flow area's top.
        {"textabovetheflowarea",
         vorDemFuss("<drucktext xpos=\"0\" breite=\"175\" inhalt=\"dokument.titel\" fontgroesse=\"9\" "
                    "ausrichtung=\"LINKSUNTEN\"/>"),
         "",
         {pruefzeile(TEXT, 1, "20.0 mm, 37.0 mm", FLUSSBEREICH, 1),
          pruefzeile(TEXT, 8, "20.0 mm, 37.0 mm", FLUSSBEREICH, 1)},
         5},
        // A row 230 mm below its place, taller than the flow area, drawn as it is.
        {"textbelowtheflowarea",
         [](std::string& s) {
             ersetze(s, "varname=\"layout.pdf.zeilenabstand.erstesFeldImBlock\" varstringwert=\"1.5\"",
                     "varname=\"layout.pdf.zeilenabstand.erstesFeldImBlock\" varstringwert=\"230\"");
         },
         "", {pruefzeile(TEXT, 3, "27.6 mm, 270.5 mm", FLUSSBEREICH, 1)}},
        // A 10 mm box on each document's last page, drawn after the flow: only "Arbeitgeber" on page 4 runs into it.
        {"textinareservationdrawnaftertheflow",
         [](std::string& s) {
             ersetze(s, RAND,
                     RAND + std::string("<rechteck istStatischeAusgabe=\"true\" druckAbsolut=\"true\" "
                                        "druckbereich=\"l\" xpos=\"185\" ypos=\"40\" breite=\"10\" "
                                        "hoehe=\"10\"/>"));
         },
         "", {pruefzeile(TEXT, 4, "22.0 mm, 46.3 mm", RESERVIERT, 1)}, 1},
        // Over the head's title on the first page of each of the five documents, pages 1, 5, 6, 7 and 8 of the PDF.
        {"longofficenameoverthehead", [](std::string&) {}, fallMitLangemAmtsnamen(),
         {pruefzeile(TEXT, 1, "33.4 mm, 21.6 mm", amt, 4), pruefzeile(TEXT, 5, "33.4 mm, 21.6 mm", amt, 1),
          pruefzeile(TEXT, 6, "33.4 mm, 21.6 mm", amt, 1), pruefzeile(TEXT, 7, "33.4 mm, 21.6 mm", amt, 1),
          pruefzeile(TEXT, 8, "33.4 mm, 21.6 mm", amt, 1)},
         5},
        // The flow area reaches below the page number drawn after it: the flow text is reported, at its own place.
        {"flowtextoverthefooter",
         [](std::string& s) {
             ersetze(s, RAND,
                     "<laufdatenbereich randOben=\"40\" randRechts=\"15\" randUnten=\"15\" randLinks=\"20\"/>");
         },
         layoutdruck::fallMitWert("0700102", lang),
         {pruefzeile(TEXT, 2, "22.0 mm, 276.5 mm", ueber(SEITENTEXT, "99.3 mm, 278.6 mm"), 1)}},
    };
    for (const Gemeldet& fall : faelle) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        fall.aendere(seitenbeschreibung);
        vemo::logger::ScopedLogCapture log(Level::Info);
        const layoutdruck::Druck druck = layoutdruck::drucke(
            fall.name, seitenbeschreibung, fall.fall.empty() ? sample::lies(VEMO_SAMPLE_CASE) : fall.fall, &log);
        EXPECT_EQ(druck.ergebnis, 0) << fall.name;
        EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
        for (const std::string& zeile : fall.erwartet) {
            EXPECT_EQ(pruefZeilen(log.sink(), zeile), 1u) << fall.name << ": " << zeile;
            // The element stands where the line says: its first word's top left corner.
            int seite = 0;
            double x = 0;
            double y = 0;
            ASSERT_TRUE(ortDerZeile(zeile, seite, x, y)) << zeile;
            if (x > 205 || y > 290) {
                continue; // off the page: the PDF's text model has no word there
            }
            const bool gefunden =
                std::any_of(druck.worte.begin(), druck.worte.end(), [&](const vemo::test::PdfWort& w) {
                    return w.seite == seite && std::fabs(w.xMin / layoutdruck::PUNKTE_JE_MM - x) < 0.3 &&
                           std::fabs(w.yMin / layoutdruck::PUNKTE_JE_MM - y) < 0.3;
                });
            EXPECT_TRUE(gefunden) << fall.name << ": no word at the place of " << zeile;
        }
        EXPECT_GE(pruefZeilen(log.sink(), ""), std::max<size_t>(fall.erwartet.size(), 1)) << fall.name;
        if (fall.anzahl > 0) {
            EXPECT_EQ(pruefZeilen(log.sink(), ""), fall.anzahl) << fall.name;
        }
        for (const char* wert : {"Mustermann", "Erika", "Wort0", "Hamburg", "Finanzamt"}) {
            EXPECT_EQ(vemo::test::countWithText(log.sink(), wert), 0u) << fall.name << ": " << wert;
        }
    }
}

struct Still {
    const char* name;
    std::function<void(std::string&)> aendere;
    const char* text; // the text the change shows once more on each of the printout's eight pages
};

// How often the PDF's content streams show the text.
size_t wieOft(const layoutdruck::Druck& druck, const std::string& text) {
    const std::string zeige = "(" + text + ") Tj";
    size_t anzahl = 0;
    for (std::string::size_type pos = druck.bytes.find(zeige); pos != std::string::npos;
         pos = druck.bytes.find(zeige, pos + 1)) {
        ++anzahl;
    }
    return anzahl;
}

TEST(LayoutCheck, TextClearOfOtherTextIsQuiet) {
    const std::vector<Still> faelle = {
        {"freetextinanemptyplace",
         mitFreiemText(freierText("xpos=\"150\" ypos=\"288\" breite=\"40\" winkel=\"0\"", AMT, 9)),
         "Finanzamt Hamburg-Nord"},
        // Its bounding box meets the year's line at the top right of the head and the office's name.
        {"turnedtextwhoseboundingboxmeetsaline",
         mitFreiemText(freierText("xpos=\"193\" ypos=\"19\" breite=\"20\" winkel=\"45\"", "formular.jahr", 9)), "2023"},
    };
    const layoutdruck::Druck muster =
        layoutdruck::drucke("quietsample", sample::seitenbeschreibung(), sample::lies(VEMO_SAMPLE_CASE));
    for (const Still& fall : faelle) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        fall.aendere(seitenbeschreibung);
        vemo::logger::ScopedLogCapture log(Level::Info);
        const layoutdruck::Druck druck =
            layoutdruck::drucke(fall.name, seitenbeschreibung, sample::lies(VEMO_SAMPLE_CASE), &log);
        EXPECT_EQ(druck.ergebnis, 0) << fall.name;
        EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
        EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Error), 0u) << fall.name;
        EXPECT_EQ(vemo::test::countLevel(log.sink(), Level::Warn), 0u) << fall.name;
        EXPECT_EQ(wieOft(druck, fall.text), wieOft(muster, fall.text) + 8) << fall.name;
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
