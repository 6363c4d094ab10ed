// Test helper: prints an edited page description and case through the print
// API and checks the words of the PDF from outside (pdftotext -bbox).
//
// drucke runs one PDF request (a fresh component each time) and keeps the
// bytes, the file and its words (none without bytes); with a log capture, the capture holds the
// request's lines alone. ersetze replaces the first occurrence of a text and
// fails the test when it is missing.
#pragma once

#include "CaseFile.h"
#include "RequestFuzzInput.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace layoutdruck {

const double PUNKTE_JE_MM = 72.0 / 25.4;

// Places in the example's page description that tests edit.
const char* const RAND = "<laufdatenbereich randOben=\"40\" randRechts=\"15\" randUnten=\"25\" randLinks=\"20\"/>";
const char* const ZEILE_WERT = "<drucktext xpos=\"112\" breite=\"63\" inhalt=\"feld.wert\"";
const char* const ERLAEUTERUNG_BOX = "<fliesstextbox xpos=\"0\" breite=\"175\" rand=\"2\" rahmen=\"0.3\" platzDavor=\"2\">";
const char* const ERLAEUTERUNG_TEXT =
    "<drucktext inhalt=\"feld.wert\" breite=\"175\" rand=\"2\" fontgroesse=\"9\" textumbruch=\"true\"/>";
const double SEITEN_BREITE = 595.276;
const double SEITEN_HOEHE = 841.89;

struct Druck {
    int ergebnis = -1;
    std::string bytes;
    std::vector<vemo::test::PdfWort> worte;
    std::string pfad;
};

inline void ersetze(std::string& text, const std::string& alt, const std::string& neu) {
    const std::string::size_type pos = text.find(alt);
    ASSERT_NE(pos, std::string::npos) << alt;
    text.replace(pos, alt.size(), neu);
}

// The sample case with the first value of a field replaced.
inline std::string fallMitWert(const std::string& feld, const std::string& wert) {
    casefile::CaseFile fall = casefile::CaseFile::read(VEMO_SAMPLE_CASE);
    EXPECT_TRUE(fall.setValue(feld, wert)) << feld;
    return fall.text();
}

inline Druck drucke(const std::string& name, const std::string& seitenbeschreibung, const std::string& fall,
                    vemo::logger::ScopedLogCapture* log = nullptr) {
    Druck druck;
    const std::string fallPfad = vemo::test::schreibeDatei(name + ".txt", fall);
    requestfuzz::RequestFuzzCase lauf(fallPfad);
    EXPECT_EQ(lauf.setupFault(), "");
    if (log != nullptr) {
        log->sink().clear();
    }
    std::string pdf;
    druck.ergebnis = lauf.pdf(seitenbeschreibung, pdf);
    druck.pfad = vemo::test::schreibeDatei(name + ".pdf", pdf);
    druck.bytes = pdf;
    if (!pdf.empty()) {
        druck.worte = vemo::test::pdfWorte(druck.pfad);
    }
    return druck;
}

// No two words of the PDF on one page cover each other by more than 1 pt in both directions.
inline void erwarteKeineUeberdeckung(const Druck& druck, const std::string& name) {
    std::vector<const vemo::test::PdfWort*> worte;
    for (const vemo::test::PdfWort& wort : druck.worte) {
        worte.push_back(&wort);
    }
    std::sort(worte.begin(), worte.end(), [](const vemo::test::PdfWort* a, const vemo::test::PdfWort* b) {
        return a->seite != b->seite ? a->seite < b->seite : a->xMin < b->xMin;
    });
    for (size_t i = 0; i < worte.size(); ++i) {
        for (size_t j = i + 1; j < worte.size() && worte[j]->seite == worte[i]->seite &&
                               worte[j]->xMin < worte[i]->xMax - 1;
             ++j) {
            const double dy = std::min(worte[i]->yMax, worte[j]->yMax) - std::max(worte[i]->yMin, worte[j]->yMin);
            const double dx = std::min(worte[i]->xMax, worte[j]->xMax) - worte[j]->xMin;
            EXPECT_FALSE(dx > 1 && dy > 1) << name << ": \"" << worte[i]->text << "\" and \"" << worte[j]->text
                                           << "\" overlap on page " << worte[i]->seite;
        }
    }
}


// A rectangle on the pages from erste on (0: none), in mm from the page's top-left corner.
struct Bereich {
    double links;
    double oben;
    double rechts;
    double unten;
    int ersteSeite;
};

// The sample's flow area: the run-data area's margins.
const Bereich SAMPLE_FLUSS = {20, 40, 195, 272, 1};

// Every word of worte(anzahl) once, in reading order, inside the flow area less the reservations;
// no two words of the PDF cover each other by more than 1 pt in both directions.
inline void erwarteWorteImFluss(const Druck& druck, int anzahl, const std::vector<Bereich>& reservierungen,
                                const std::string& name, const Bereich& fluss = SAMPLE_FLUSS) {
    const double mm = PUNKTE_JE_MM;
    std::vector<const vemo::test::PdfWort*> gefunden(anzahl + 1, nullptr);
    for (const vemo::test::PdfWort& wort : druck.worte) {
        int nummer = -1;
        if (wort.text == "ENDE") {
            nummer = anzahl;
        } else if (wort.text.size() == 9 && wort.text.compare(0, 4, "Wort") == 0) {
            nummer = std::atoi(wort.text.c_str() + 4);
        }
        if (nummer < 0 || nummer > anzahl) {
            continue;
        }
        EXPECT_EQ(gefunden[nummer], nullptr) << name << ": " << wort.text << " twice";
        gefunden[nummer] = &wort;
        EXPECT_TRUE(wort.xMin >= fluss.links * mm - 1 && wort.xMax <= fluss.rechts * mm + 1 &&
                    wort.yMin >= fluss.oben * mm - 1 && wort.yMax <= fluss.unten * mm + 1)
            << name << ": " << wort.text << " outside the flow area on page " << wort.seite << " at " << wort.xMin
            << "," << wort.yMin;
        for (const Bereich& r : reservierungen) {
            const bool drin = wort.seite >= r.ersteSeite && wort.xMax > r.links * mm + 1 &&
                              wort.xMin < r.rechts * mm - 1 && wort.yMax > r.oben * mm + 1 &&
                              wort.yMin < r.unten * mm - 1;
            EXPECT_FALSE(drin) << name << ": " << wort.text << " inside a reservation on page " << wort.seite;
        }
    }
    for (int i = 0; i <= anzahl; ++i) {
        ASSERT_NE(gefunden[i], nullptr) << name << ": word " << i << " missing";
        if (i > 0) {
            const vemo::test::PdfWort& a = *gefunden[i - 1];
            const vemo::test::PdfWort& b = *gefunden[i];
            const bool weiter = b.seite > a.seite ||
                                (b.seite == a.seite && (b.yMin > a.yMin + 1 || (b.yMin > a.yMin - 1 && b.xMin > a.xMin)));
            ASSERT_TRUE(weiter) << name << ": word " << i << " before word " << (i - 1);
        }
    }
    erwarteKeineUeberdeckung(druck, name);
}

} // namespace layoutdruck
