// Long tokens through the print API with the example's page description: a
// text or box narrowed at a reservation's edge breaks a long URL where the
// line breaker may and cuts a run that has no such place, every character
// inside the narrowed flow area; a row child is not narrowed below its
// widest stretch and is reported where it then leaves the page.
#include "LayoutDruck.h"
#include "SampleFiles.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using layoutdruck::ersetze;
using layoutdruck::RAND;
using layoutdruck::ERLAEUTERUNG_BOX;
using layoutdruck::ERLAEUTERUNG_TEXT;
using layoutdruck::ZEILE_WERT;
using vemo::logger::Level;

const char* const ERLAEUTERUNG = "0700102";
const char* const NAME = "0100102"; // printed by the row above on page 1

// 150 characters; the line breaker may end a line after "/", "-", "?" and "&".
const std::string URL = "https://www.b\374rgerstiftung-hamburg.de/spenden/projekte?jahr=2023&kategorie=jugendhilfe-und-"
                        "weiterbildung/seite-105/seite-115/seite-125/seite-135/seite";

std::string reservierung(int x, int breite) {
    return "<rechteck istStatischeAusgabe=\"true\" druckAbsolut=\"true\" druckbereich=\"2-\" xpos=\"" +
           std::to_string(x) + "\" ypos=\"40\" breite=\"" + std::to_string(breite) + "\" hoehe=\"220\"/>";
}

std::string utf8(const std::string& latin1) {
    std::string text;
    for (char c : latin1) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (b >> 6)));
            text.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return text;
}

// The run of words that spells zeichen, in the PDF's order (empty when none does).
std::vector<const vemo::test::PdfWort*> worteVon(const layoutdruck::Druck& druck, const std::string& zeichen) {
    const std::string gesucht = utf8(zeichen);
    for (size_t i = 0; i < druck.worte.size(); ++i) {
        std::string bisher;
        std::vector<const vemo::test::PdfWort*> worte;
        for (size_t j = i; j < druck.worte.size(); ++j) {
            const std::string& text = druck.worte[j].text;
            if (gesucht.compare(bisher.size(), text.size(), text) != 0) {
                break;
            }
            bisher += text;
            worte.push_back(&druck.worte[j]);
            if (bisher.size() == gesucht.size()) {
                return worte;
            }
        }
    }
    return {};
}

size_t fehlerZeilen(const vemo::logger::MemoryLogSink& sink) {
    size_t anzahl = 0;
    for (const auto& record : sink.records()) {
        if (record.level >= Level::Error) {
            ++anzahl;
        }
    }
    return anzahl;
}

struct Fall {
    const char* name;
    std::function<void(std::string&)> aendere;
    const char* feld;
    std::string token;   // appended to the field's value after a blank
    double links; // where the token's characters must stand, in mm
    double rechts;
    bool gemeldet; // the check reports it instead
};

TEST(LongToken, NarrowsAsTheLineBreakerBreaksOrIsReportedInARow) {
    const std::string lauf(200, 'x');
    const std::string wort = "Donaudampfschifffahrtsgesellschaftskapit\344nsm\374tzenabzeichen";
    const std::vector<Fall> faelle = {
        {"urlinaboxatareservation", [](std::string& s) { ersetze(s, RAND, RAND + reservierung(20, 20)); },
         ERLAEUTERUNG, URL, 40, 195, false},
        {"urlbesidearightreservation", [](std::string& s) { ersetze(s, RAND, RAND + reservierung(165, 30)); },
         ERLAEUTERUNG, URL, 20, 165, false},
        {"urlinatextatareservation",
         [](std::string& s) {
             ersetze(s, RAND, RAND + reservierung(20, 20));
             ersetze(s, ERLAEUTERUNG_BOX, "");
             ersetze(s, ERLAEUTERUNG_TEXT + std::string("\n      </fliesstextbox>"), ERLAEUTERUNG_TEXT);
         },
         ERLAEUTERUNG, URL, 40, 195, false},
        {"runwithoutabreakplacecut", [](std::string& s) { ersetze(s, RAND, RAND + reservierung(20, 20)); },
         ERLAEUTERUNG, lauf, 40, 195, false},
        {"urlinarowchildatthepageedge",
         [](std::string& s) { ersetze(s, ZEILE_WERT, "<drucktext xpos=\"140\" breite=\"63\" inhalt=\"feld.wert\""); },
         NAME, URL, 160, 195, false},
        {"rowchildbelowitswideststretch",
         [](std::string& s) { ersetze(s, ZEILE_WERT, "<drucktext xpos=\"140\" breite=\"63\" inhalt=\"feld.wert\""); },
         NAME, wort, 0, 0, true},
    };
    casefile::CaseFile muster = casefile::CaseFile::read(VEMO_SAMPLE_CASE);
    for (const Fall& fall : faelle) {
        std::string seitenbeschreibung = sample::seitenbeschreibung();
        fall.aendere(seitenbeschreibung);
        casefile::Field feld;
        ASSERT_TRUE(muster.records()[muster.find(fall.feld)].field(feld));
        const std::string neu = feld.value + " " + fall.token;
        vemo::logger::ScopedLogCapture log(Level::Info);
        const layoutdruck::Druck druck =
            layoutdruck::drucke(fall.name, seitenbeschreibung, layoutdruck::fallMitWert(fall.feld, neu), &log);
        EXPECT_EQ(druck.ergebnis, 0) << fall.name;
        EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad)) << fall.name;
        if (fall.gemeldet) {
            // Kept at its width, it runs off the page.
            EXPECT_EQ(vemo::test::countWithText(log.sink(), "ragt ueber den Seitenrand"), 1u) << fall.name;
            continue;
        }
        EXPECT_EQ(fehlerZeilen(log.sink()), 0u) << fall.name;
        const std::vector<const vemo::test::PdfWort*> worte = worteVon(druck, fall.token);
        ASSERT_GT(worte.size(), 1u) << fall.name << ": the token is not printed in order over several lines";
        for (const vemo::test::PdfWort* w : worte) {
            const double mm = layoutdruck::PUNKTE_JE_MM;
            EXPECT_TRUE(w->xMin >= fall.links * mm - 1 && w->xMax <= fall.rechts * mm + 1 &&
                        w->yMin >= layoutdruck::SAMPLE_FLUSS.oben * mm - 1 &&
                        w->yMax <= layoutdruck::SAMPLE_FLUSS.unten * mm + 1)
                << fall.name << ": \"" << w->text << "\" at " << w->xMin << " to " << w->xMax << " on page " << w->seite;
        }
        layoutdruck::erwarteKeineUeberdeckung(druck, fall.name);
    }
}

} // namespace

namespace {

TEST(LongToken, SoftHyphenPrintsOnlyWhereALineBreaksAndTheDumpKeepsIt) {
    const std::string wort = "Donau\255dampf\255schiff\255fahrts\255gesell\255schafts\255kapit\344n";
    const std::string ganz = "Donaudampfschifffahrtsgesellschaftskapit\303\244n";
    std::string wert;
    for (int i = 0; i < 300; ++i) {
        wert += (i > 0 ? " " : "") + wort;
    }
    const std::string fall = layoutdruck::fallMitWert(ERLAEUTERUNG, wert);
    vemo::logger::ScopedLogCapture log(Level::Info);
    const layoutdruck::Druck druck = layoutdruck::drucke("softhyphen", sample::seitenbeschreibung(), fall, &log);
    ASSERT_EQ(druck.ergebnis, 0);
    EXPECT_TRUE(vemo::test::qpdfCheck(druck.pfad));
    EXPECT_EQ(fehlerZeilen(log.sink()), 0u);
    // Every word whole, or its halves at a line's end (with a hyphen) and the next line's start (after
    // the page's footer where the line is the page's last).
    int woerter = 0;
    int gebrochen = 0;
    std::vector<bool> verbraucht(druck.worte.size(), false);
    for (size_t i = 0; i < druck.worte.size(); ++i) {
        const vemo::test::PdfWort& w = druck.worte[i];
        EXPECT_EQ(w.text.find("\302\255"), std::string::npos) << w.text;
        if (verbraucht[i]) {
            continue;
        }
        if (w.text == ganz) {
            ++woerter;
            continue;
        }
        if (w.text.size() < 2 || w.text.back() != '-') {
            continue;
        }
        const std::string anfang = w.text.substr(0, w.text.size() - 1);
        for (size_t j = i + 1; j < druck.worte.size() && j < i + 100; ++j) {
            const vemo::test::PdfWort& rest = druck.worte[j];
            if (anfang + rest.text == ganz && (rest.seite > w.seite || rest.yMin > w.yMax)) {
                verbraucht[j] = true;
                ++woerter;
                ++gebrochen;
                break;
            }
        }
    }
    EXPECT_EQ(woerter, 300);
    EXPECT_GT(gebrochen, 10);

    requestfuzz::RequestFuzzCase lauf(vemo::test::schreibeDatei("softhyphen.txt", fall));
    std::string dump;
    ASSERT_EQ(lauf.dump(sample::seitenbeschreibung(), dump), 0);
    EXPECT_NE(dump.find(wort), std::string::npos);
}

} // namespace
