// The spacing rules at drawing: a pull over the text above is refused, one
// beside it is drawn; a refused spacing leaves the element's height without
// it; a box refuses its children's pulls alike, whole or continued over
// pages; a box narrowed at the page's edge.
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckText.h"
#include "druck/DruckZeile.h"

#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

const double PT_JE_MM = 72.0 / 25.4;
const char* const UEBER = "zieht ueber den Inhalt davor zurueck - es wird 0 verwendet";

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

DruckPosInfo beiX(double xMM) { return DruckPosInfo(DruckPosZwangsbedingung(0, false, false), mm(xMM)); }

DruckText* text(const std::string& inhalt, double xMM = 0, double breiteMM = 0) {
    DruckText* t = new DruckText(beiX(xMM), inhalt, 10.0f, DruckText::NORMAL, DruckText::SERIFENLOS);
    if (breiteMM > 0) {
        t->setBreite(mm(breiteMM));
    }
    return t;
}

// A document whose flow area starts 20 mm from the top and the left.
DruckDokument* neuesDokument(DruckFile& file) {
    DruckDokument* dokument = new DruckDokument("Abstand");
    dokument->setRandOben(mm(20));
    dokument->setRandLinks(mm(20));
    file.add(dokument, true);
    return dokument;
}

std::vector<PdfWort> druckeWorte(DruckFile& file, const std::string& name) {
    return pdfWorte(schreibeDatei(name + ".pdf", erzeugePdf(file)));
}

const PdfWort& wort(const std::vector<PdfWort>& worte, const std::string& text) {
    const PdfWort* gefunden = findeWort(worte, text);
    EXPECT_NE(gefunden, nullptr) << text;
    static const PdfWort fehlt{0, 0, 0, 0, 0, ""};
    return gefunden != nullptr ? *gefunden : fehlt;
}

TEST(HaruAbstandsRegel, APullBesideTheTextAboveIsDrawnAndAPullOverItIsRefused) {
    struct Fall {
        const char* name;
        double x;     // the pulled text's place in the row, mm
        bool daneben; // beside the text above, or over it
    };
    for (const Fall& fall : {Fall{"beside", 100, true}, Fall{"over", 0, false}}) {
        ScopedLogCapture log(Level::Info);
        DruckFile file;
        DruckDokument* dokument = neuesDokument(file);
        dokument->add(text("Oben", 0, 40), true);
        DruckZeile* zeile = new DruckZeile(beiX(0), mm(0));
        zeile->setAbstandDavor(mm(-4));
        zeile->add(text("Gezogen", fall.x, 40), true);
        dokument->add(zeile, true);
        const std::vector<PdfWort> worte = druckeWorte(file, fall.name);
        const PdfWort& oben = wort(worte, "Oben");
        const PdfWort& gezogen = wort(worte, "Gezogen");
        if (fall.daneben) {
            EXPECT_LT(gezogen.yMin, oben.yMax - 5) << "pulled up beside the text above";
            EXPECT_EQ(countLevel(log.sink(), Level::Error), 0u);
        } else {
            EXPECT_GE(gezogen.yMin, oben.yMax - 1) << "not over the text above";
            EXPECT_EQ(countWithText(log.sink(), UEBER), 1u);
        }
    }
}

TEST(HaruAbstandsRegel, ARefusedSpacingIsLeftOutOfTheHeight) {
    // A text's own spacing and a row's, each refused: the next text follows as if it were never given.
    struct Fall {
        const char* name;
        bool zeile;
        double davor;
        double danach;
        const char* grund;
    };
    const Fall faelle[] = {
        {"textpullsabovetheflow", false, -20, 0, UEBER},
        {"texthugespacingafter", false, 0, -2147483648.0, "ist groesser als die Seitenhoehe"},
        {"rowhugespacingafter", true, 0, -2147483648.0, "ist groesser als die Seitenhoehe"},
    };
    for (const Fall& fall : faelle) {
        double abstandErwartet = 0;
        for (int mitAbstand = 0; mitAbstand < 2; ++mitAbstand) {
            ScopedLogCapture log(Level::Info);
            DruckFile file;
            DruckDokument* dokument = neuesDokument(file);
            DruckText* erster = text("Erster");
            DruckElement* element = erster;
            if (fall.zeile) {
                DruckZeile* zeile = new DruckZeile(beiX(0), mm(0));
                zeile->add(erster, true);
                element = zeile;
            }
            if (mitAbstand == 1) {
                element->setAbstandDavor(mm(fall.davor));
                element->setAbstandDanach(mm(fall.danach));
            }
            dokument->add(element, true);
            dokument->add(text("Zweiter"), true);
            const std::vector<PdfWort> worte = druckeWorte(file, std::string(fall.name) + std::to_string(mitAbstand));
            const double abstand = wort(worte, "Zweiter").yMin - wort(worte, "Erster").yMin;
            EXPECT_NEAR(wort(worte, "Erster").yMin, 20 * PT_JE_MM, 3) << fall.name;
            if (mitAbstand == 0) {
                abstandErwartet = abstand;
            } else {
                EXPECT_NEAR(abstand, abstandErwartet, 0.01) << fall.name;
                EXPECT_EQ(countWithText(log.sink(), fall.grund), 1u) << fall.name;
            }
        }
    }
}

DruckFliesstextBox* box(double breiteMM) {
    DruckFliesstextBox* b = new DruckFliesstextBox(beiX(0), DruckAttribute::AUSRICHTUNG_LINKS,
                                                   DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN, mm(0), mm(0));
    b->setBreite(mm(breiteMM));
    return b;
}

DruckZeile* zeileMit(DruckText* kind, double davorMM) {
    DruckZeile* zeile = new DruckZeile(beiX(0), mm(0));
    zeile->setAbstandDavor(mm(davorMM));
    zeile->add(kind, true);
    return zeile;
}

// A framed text with an inner margin of 2 mm.
DruckText* gerahmt(const std::string& inhalt, double xMM, double breiteMM) {
    DruckText* t = text(inhalt, xMM, breiteMM);
    t->setRand(mm(2));
    t->setRahmen(static_cast<DruckAttribute::RahmenArt>(DruckAttribute::RAHMEN_UNTEN | DruckAttribute::RAHMEN_OBEN |
                                                        DruckAttribute::RAHMEN_LINKS | DruckAttribute::RAHMEN_RECHTS |
                                                        DruckAttribute::RAHMEN_GEZEICHNET));
    t->setRahmenDicke(mm(0.3));
    return t;
}

TEST(HaruAbstandsRegel, ABoxRefusesAPullOnlyWhereItCoversALineOfTheChildBefore) {
    // In a box of 175 mm: a first child "Eins", then a row pulled up by its spacing before, or by the first
    // child's own spacing after, holding "Zwei".
    struct Fall {
        const char* name;
        double zweitesX;  // mm
        double davor;     // the row's spacing before, mm
        double danach;    // the first text's own spacing after, mm
        bool gerahmt;     // both texts framed with an inner margin of 2 mm
        const char* abgelehnt; // the side refused, null: drawn as given
        int worte;        // before "Eins": enough for the box to continue over pages
    };
    const Fall faelle[] = {
        {"below", 0, 2, 0, false, nullptr, 0},
        {"beside", 90, -3.5, 0, false, nullptr, 0},
        {"over", 0, -3.5, 0, false, "Abstand davor", 0},
        {"abovethechildbefore", 90, -20, 0, false, "Abstand davor", 0},
        {"paddingonly", 0, -2, 0, true, nullptr, 0},
        {"overtheframedline", 0, -4, 0, true, "Abstand davor", 0},
        {"afterbeside", 90, 0, -3.5, false, nullptr, 0},
        {"afterover", 0, 0, -3, false, "Abstand danach", 0},
        {"bothoverafterwithin", 0, -1, -0.3, false, "Abstand davor", 0}, // the 0.3 mm alone stays within 1 pt
        {"besideacontinuedtext", 90, -3.5, 0, false, nullptr, 1200},
        {"overacontinuedtext", 0, -3.5, 0, false, "Abstand davor", 1200},
        {"afteroveracontinuedtext", 0, 0, -3, false, "Abstand danach", 1200},
    };
    for (const Fall& fall : faelle) {
        double ohneZug = 0; // from Eins to Zwei without any pull
        for (int mitZug = 0; mitZug < 2; ++mitZug) {
            ScopedLogCapture log(Level::Info);
            DruckFile file;
            DruckDokument* dokument = neuesDokument(file);
            DruckFliesstextBox* b = box(175);
            std::string vorEins;
            for (int i = 1; i <= fall.worte; ++i) {
                vorEins += "Wort" + std::to_string(i) + " ";
            }
            DruckText* eins = fall.gerahmt ? gerahmt("Eins", 0, 80) : text(vorEins + "Eins", 0, 80);
            eins->setEinzeilig(false);
            DruckText* zwei = fall.gerahmt ? gerahmt("Zwei", fall.zweitesX, 80) : text("Zwei", fall.zweitesX, 80);
            if (mitZug == 1) {
                eins->setAbstandDanach(mm(fall.danach));
            }
            b->add(eins, true);
            b->add(zeileMit(zwei, mitZug == 1 ? fall.davor : 0), true);
            dokument->add(b, true);
            dokument->add(text("Danach"), true);
            const std::vector<PdfWort> worte = druckeWorte(file, std::string(fall.name) + std::to_string(mitZug));
            const double abstand = wort(worte, "Zwei").yMin - wort(worte, "Eins").yMin;
            if (mitZug == 0) {
                ohneZug = abstand;
                continue;
            }
            const double zug = fall.abgelehnt == nullptr                           ? fall.davor + fall.danach
                               : std::string(fall.abgelehnt) == "Abstand davor" ? fall.danach
                                                                                 : fall.davor;
            EXPECT_NEAR(abstand, ohneZug + zug * PT_JE_MM, 0.01) << fall.name;
            EXPECT_EQ(wort(worte, "Zwei").seite, wort(worte, "Eins").seite) << fall.name;
            EXPECT_EQ(fall.worte > 0 ? 4 : 1, wort(worte, "Eins").seite) << fall.name;
            EXPECT_EQ(countWithText(log.sink(), UEBER), fall.abgelehnt != nullptr ? 1u : 0u) << fall.name;
            if (fall.abgelehnt != nullptr) {
                EXPECT_EQ(countWithText(log.sink(), fall.abgelehnt), 1u) << fall.name;
            }
            EXPECT_FALSE(log.sink().contains(Level::Warn, "Fehler bei Berechnung der Elementhoehe")) << fall.name;
            EXPECT_GE(wort(worte, "Danach").yMin, std::max(wort(worte, "Eins").yMax, wort(worte, "Zwei").yMax) - 1)
                << fall.name;
            EXPECT_EQ(countLevel(log.sink(), Level::Error), fall.abgelehnt != nullptr ? 1u : 0u) << fall.name;
        }
    }
}

TEST(HaruAbstandsRegel, ABoxNarrowedAtThePageEdgeNarrowsItsChildrenAlike) {
    // 100 mm from the flow's left edge a 175 mm box keeps 90 mm up to the page's edge; its right-aligned
    // text, 4 mm narrower than the box, keeps that difference.
    DruckFile file;
    DruckDokument* dokument = neuesDokument(file);
    DruckFliesstextBox* box = new DruckFliesstextBox(beiX(100), DruckAttribute::AUSRICHTUNG_LINKS,
                                                     DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN, mm(0), mm(0));
    box->setBreite(mm(175));
    DruckText* rechts = text("Am rechten Rand der Box steht dieser Text und bricht", 0, 171);
    rechts->setAusrichtung(DruckAttribute::AUSRICHTUNG_RECHTS);
    box->add(rechts, true);
    dokument->add(box, true);
    double rechtsMax = 0;
    for (const PdfWort& w : druckeWorte(file, "narrowed")) {
        rechtsMax = std::max(rechtsMax, w.xMax);
    }
    EXPECT_NEAR(rechtsMax, (210 - 4) * PT_JE_MM, 1.5);
}

} // namespace
