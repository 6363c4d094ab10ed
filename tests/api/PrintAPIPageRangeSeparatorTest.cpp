// Page ranges and separators through the print API with the example's page
// description: a range whose first page lies after its last leaves its
// element out with an error line (a range from the context named by its
// variable and length, never its value); a sound range prints silently; a
// separator's thickness is refused like a line's, and 0.5 mm kept.
#include "SampleRequest.h"
#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sample::ersetze;
using sample::lies;
using vemo::logger::Level;

const double PUNKTE_JE_MM = 72.0 / 25.4;
const char* const MARKE = "SEITENMARKE";

// A page-bound text of the documents' first template, on the pages of the range.
std::string mitSeitenText(const std::string& druckbereich) {
    std::string s = sample::seitenbeschreibung();
    EXPECT_TRUE(ersetze(s, "<variable varname=\"formular.jahr\"",
                        std::string("<variable varname=\"marke.seite\" varstringwert=\"") + MARKE +
                            "\"/><variable varname=\"formular.jahr\""));
    EXPECT_TRUE(ersetze(s, "</dokument>",
                        "<drucktext istStatischeAusgabe=\"true\" druckbereich=\"" + druckbereich +
                            "\" xpos=\"23\" ypos=\"34\" breite=\"100\" inhalt=\"marke.seite\" fontgroesse=\"8\"/>"
                            "</dokument>"));
    return s;
}

// Field 0100104 printed by a page-bound text whose range comes from the field's context: the case value.
std::string mitSeitenTextAusKontext() {
    std::string s = sample::seitenbeschreibung();
    EXPECT_TRUE(ersetze(s, "</formatvorlagen>",
                        "<vorlage ID=\"seitengebunden\"><drucktext istStatischeAusgabe=\"true\" xpos=\"23\" "
                        "ypos=\"34\" breite=\"100\" inhalt=\"marke\" fontgroesse=\"8\"/></vorlage></formatvorlagen>"));
    EXPECT_TRUE(ersetze(s, "<feld ID=\"0100104\" vorlageRef=\"zeile\"",
                        std::string("<feld ID=\"0100104\" vorlageRef=\"seitengebunden\" druckbereich=\"${feld.wert}\" "
                                    "marke=\"") + MARKE + "\""));
    return s;
}

struct Bereich {
    const char* bereich;
    bool ausKontext;
    const char* fehler; // the error line, null: sound and silent
};

class Seitenbereich : public ::testing::Test {};

TEST_F(Seitenbereich, FirstPageAfterTheLastLeavesTheElementOut) {
    const std::vector<Bereich> faelle = {
        {"5-3", false,
         "Unzulaessiger Wert in <HaruDruckText>: druckbereich=\"5-3\" - Seitenbereich beginnt nach seiner letzten "
         "Seite - Ausgabe wird ignoriert"},
        {"l-v", false,
         "Unzulaessiger Wert in <HaruDruckText>: druckbereich=\"l-v\" - Seitenbereich beginnt nach seiner letzten "
         "Seite - Ausgabe wird ignoriert"},
        {"v-v", false, nullptr},
        {"1-1", false, nullptr},
        {"5-3", true,
         "Seitenbereich aus >druckbereich< [3 Zeichen] beginnt nach seiner letzten Seite - Ausgabe wird ignoriert"},
        {"v-v", true, nullptr},
    };
    for (const Bereich& fall : faelle) {
        const std::string name = std::string(fall.bereich) + (fall.ausKontext ? "-context" : "");
        std::string fallText = lies(VEMO_SAMPLE_CASE);
        if (fall.ausKontext) {
            fallText = sample::fallMitWert(fallText, "0100104", fall.bereich);
        }
        sample::SampleRequest lauf("seitenbereich", fallText);
        ASSERT_EQ(lauf.setupFault(), "") << name;
        vemo::logger::ScopedLogCapture log(Level::Warn);
        std::string pdf;
        const std::string seitenbeschreibung =
            fall.ausKontext ? mitSeitenTextAusKontext() : mitSeitenText(fall.bereich);
        ASSERT_EQ(0, lauf.pdf(seitenbeschreibung, pdf)) << name;
        const std::vector<vemo::test::PdfWort> worte =
            vemo::test::pdfWorte(vemo::test::schreibeDatei(name + ".pdf", pdf));
        if (fall.fehler != nullptr) {
            EXPECT_TRUE(vemo::test::hasLine(log.sink(), Level::Error, fall.fehler)) << name;
            EXPECT_EQ(vemo::test::findeWort(worte, MARKE), nullptr) << name;
        } else {
            EXPECT_EQ(0u, vemo::test::countLevel(log.sink(), Level::Error)) << name;
            EXPECT_NE(vemo::test::findeWort(worte, MARKE), nullptr) << name;
        }
        if (fall.ausKontext) {
            // The case value goes into no line.
            EXPECT_EQ(0u, vemo::test::countWithText(log.sink(), fall.bereich)) << name;
        }
    }
}

// The line widths ("w" operators) of a PDF's content streams, in points.
std::vector<double> strichBreiten(const std::string& pfad) {
    std::vector<double> breiten;
    for (const std::string& inhalt : vemo::test::seitenInhalte(pfad)) {
        std::istringstream in(inhalt);
        std::string vorher;
        std::string wort;
        while (in >> wort) {
            if (wort == "w") {
                breiten.push_back(std::atof(vorher.c_str()));
            }
            vorher = wort;
        }
    }
    return breiten;
}

class Trennlinie : public ::testing::Test {};

TEST_F(Trennlinie, AThicknessALineRefusesKeepsHalfAMillimetre) {
    struct Dicke {
        const char* dicke;
        double mm;     // the stroke drawn
        bool abgelehnt;
    };
    const std::vector<Dicke> faelle = {
        {"360", 0.5, true}, {"1e308", 0.5, true}, {"abc", 0.5, true}, {"-1", 0.5, true},
        {"2", 2.0, false},  {"0.4 mm", 0.4, false},
    };
    sample::SampleRequest lauf("trennlinie", lies(VEMO_SAMPLE_CASE));
    ASSERT_EQ(lauf.setupFault(), "");
    for (const Dicke& fall : faelle) {
        std::string s = sample::seitenbeschreibung();
        ASSERT_TRUE(ersetze(s, "<registrierklasse ",
                            "<registrierklasse klassenname=\"XMLHaruDruckTrennlinie\" elementname=\"trennlinie\"/>"
                            "<registrierklasse "));
        // A separator after each section heading, in place of its line of 0.4 mm.
        ASSERT_TRUE(ersetze(s, "<linie xpos=\"0\" laenge=\"175\" dicke=\"0.4\"/>",
                            std::string("<trennlinie dicke=\"") + fall.dicke + "\"/>"));
        vemo::logger::ScopedLogCapture log(Level::Warn);
        std::string pdf;
        ASSERT_EQ(0, lauf.pdf(s, pdf)) << fall.dicke;
        // One error line for each separator drawn, naming the thickness.
        const size_t fehler = vemo::test::countLevel(log.sink(), Level::Error);
        if (fall.abgelehnt) {
            const size_t genannt = vemo::test::countWithText(log.sink(), std::string("dicke=\"") + fall.dicke + "\"") +
                                   vemo::test::countWithText(log.sink(), std::string(">") + fall.dicke + "<");
            EXPECT_GT(fehler, 0u) << fall.dicke;
            EXPECT_EQ(genannt, fehler) << fall.dicke;
        } else {
            EXPECT_EQ(0u, fehler) << fall.dicke;
        }
        const std::vector<double> breiten = strichBreiten(vemo::test::schreibeDatei("trennlinie.pdf", pdf));
        ASSERT_FALSE(breiten.empty()) << fall.dicke;
        bool gezeichnet = false;
        for (const double breite : breiten) {
            EXPECT_LE(breite, 10 * PUNKTE_JE_MM + 0.01) << fall.dicke;
            gezeichnet = gezeichnet || std::fabs(breite - fall.mm * PUNKTE_JE_MM) < 0.01;
        }
        EXPECT_TRUE(gezeichnet) << fall.dicke;
    }
}

} // namespace
