// Test helper: prints an edited page description and case through the print
// API and checks the words of the PDF from outside (pdftotext -bbox).
//
// drucke runs one PDF request (a fresh component each time) and keeps the
// bytes, the file and its words; with a log capture, the capture holds the
// request's lines alone. ersetze replaces the first occurrence of a text and
// fails the test when it is missing.
#pragma once

#include "RequestFuzzInput.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace layoutdruck {

const double PUNKTE_JE_MM = 72.0 / 25.4;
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

// "<praefix>00000 <praefix>00001 ... <praefix><n-1> ENDE"
inline std::string worte(int anzahl, const std::string& praefix = "Wort") {
    std::string text;
    char wort[32];
    for (int i = 0; i < anzahl; ++i) {
        std::snprintf(wort, sizeof(wort), "%s%05d ", praefix.c_str(), i);
        text += wort;
    }
    return text + "ENDE";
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
    druck.worte = vemo::test::pdfWorte(druck.pfad);
    return druck;
}

} // namespace layoutdruck
