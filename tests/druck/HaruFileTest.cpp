/*
 * Checks how library errors become German messages and exceptions, and which font a HaruFile gives
 * for a kind, bold and italic. The constructor of HaruFile registers all twelve combinations at
 * once and logs each, so the log capture and the global TrueType setting must be in place before
 * it runs. getFont then picks from what was registered. With TrueType on but no usable file, the
 * standard fonts take over.
 */
#include "druck/DruckFile.h"
#include "druck/haru/HaruErrorHandler.h"
#include "druck/haru/HaruFile.h"
#include "druck/haru/HaruFontSettings.h"
#include "util/HaruException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Switches the TrueType setting for one scope.
struct TrueTypeSchalter {
    // vorher is initialised before the body runs, so it holds the old value; the destructor puts
    // it back even when an ASSERT leaves the test early.
    explicit TrueTypeSchalter(bool an) : vorher(HARU_USE_TRUETYPE_FONTS) { HARU_USE_TRUETYPE_FONTS = an; }
    ~TrueTypeSchalter() { HARU_USE_TRUETYPE_FONTS = vorher; }
    bool vorher;
};

// Owns a library document for one scope. HaruError_handler turns library errors into a
// HaruException. Declare it before the HaruFile that works on it, so that it is freed after that
// one is gone.
struct HpdfDokument {
    HpdfDokument() : hpdf(HPDF_New(HaruError_handler, nullptr)) {}
    ~HpdfDokument() { HPDF_Free(hpdf); }
    HPDF_Doc hpdf;
};

} // namespace

TEST(HaruErrorHandler, ReasonsByCode) {
    // Codes are printed in hexadecimal, details in decimal: 0x1017 with 22 gives Fehlercode=1017,
    // Detail=22. The detail picks the cause, where 2 and 22 share one text and 5 gets the general
    // one. Codes without a text of their own, such as 0x1050, yield just the two numbers. The
    // octal escape stands for a single byte, so the source stays plain ASCII.
    const struct {
        HPDF_STATUS fehler;
        HPDF_STATUS detail;
        const char* grund;
    } rows[] = {
        {0x1017, 2, "Kann PDF Datei nicht zum Schreiben oeffnen: ungueltige Pfad- oder Dateiangabe (Fehlercode=1017, Detail=2)"},
        {0x1017, 22, "Kann PDF Datei nicht zum Schreiben oeffnen: ungueltige Pfad- oder Dateiangabe (Fehlercode=1017, Detail=22)"},
        {0x1017, 13, "Kann PDF Datei nicht zum Schreiben oeffnen: Zugriff verweigert (Fehlercode=1017, Detail=13)"},
        {0x1017, 5, "Kann PDF Datei nicht zum Schreiben \366ffnen (Fehlercode=1017, Detail=5)"},
        {0x1016, 32, "PDF I/O Fehler: nicht genuegend Speicherplatz vorhanden (Fehlercode=1016, Detail=32)"},
        {0x1016, 1, "PDF I/O Fehler (Fehlercode=1016, Detail=1)"},
        {0x1001, 0, "PDF-Feld voll: die PDF-Bibliothek nimmt hoechstens 32767 Eintraege (etwa Seiten) auf "
                    "(Fehlercode=1001, Detail=0)"},
        {0x105B, 0, "PDF-Text zu lang: die PDF-Bibliothek nimmt hoechstens 65535 Bytes je Text auf "
                    "(Fehlercode=105B, Detail=0)"},
        {0x1050, 7, "Fehlercode=1050, Detailcode=7"},
        {0xABCDE, 0, "Fehlercode=ABCDE, Detailcode=0"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.grund, HaruError_getReason(row.fehler, row.detail));
    }
    try {
        HaruError_handler(0x1017, 13, nullptr);
        FAIL() << "no exception";
    } catch (const HaruException& e) {
        EXPECT_EQ(0x1017, e.getErrorCode());
        EXPECT_EQ(13, e.getDetailCode());
        EXPECT_NE(std::string::npos, e.getMessage().find("Grund: Kann PDF Datei nicht zum Schreiben oeffnen: Zugriff verweigert"));
    }
}

TEST(HaruFile, StandardFontsInLatin9) {
    // The expected names hold just for these defaults; a test that left the TrueType setting on
    // would be noticed here.
    EXPECT_FALSE(HARU_USE_TRUETYPE_FONTS);
    EXPECT_TRUE(HARU_EMBED_TRUETYPE_FONTS);
    EXPECT_EQ("ISO8859-15", VEMOPRINT_HARU_FONT_ENCODING);
    ScopedLogCapture capture(Level::Debug);
    HpdfDokument dokument;
    DruckFile file;
    HaruFile fonts(dokument.hpdf, file);
    // Three kinds times bold or not times italic or not make 12, all registered by the constructor
    // before any font is asked for.
    EXPECT_EQ(12u, capture.sink().count(Level::Debug, "Registriere Haru Schriftart >"));
    const struct {
        int art;
        bool fett;
        bool kursiv;
        const char* name;
    } rows[] = {
        {0, false, false, "Courier"},       {0, false, true, "Courier-Oblique"},     {0, true, true, "Courier-BoldOblique"},
        {1, true, false, "Helvetica-Bold"}, {1, false, false, "Helvetica"},          {1, true, true, "Helvetica-BoldOblique"},
        {2, true, true, "Times-BoldItalic"}, {2, false, true, "Times-Italic"},       {2, false, false, "Times-Roman"},
    };
    for (const auto& row : rows) {
        HPDF_Font font = fonts.getFont(static_cast<DruckText::SchriftArt>(row.art), row.fett, row.kursiv);
        ASSERT_NE(nullptr, font);
        EXPECT_STREQ(row.name, HPDF_Font_GetFontName(font));
        EXPECT_STREQ("ISO8859-15", HPDF_Font_GetEncodingName(font));
    }
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Benutze Schriftart >Times-BoldItalic<"));
    EXPECT_THROW(fonts.getFont(static_cast<DruckText::SchriftArt>(3), false, false), HaruException);
}

TEST(HaruFile, TrueTypeSwitchFallsBackWithoutFiles) {
    ScopedLogCapture capture(Level::Error);
    TrueTypeSchalter schalter(true);
    {
        HpdfDokument dokument;
        DruckFile file;
        HaruFile fonts(dokument.hpdf, file);
        EXPECT_EQ(12u, capture.sink().count(Level::Error, "Schriftart >< nicht gefunden! Benutze stattdessen Haru Schriftart >"));
        EXPECT_TRUE(capture.sink().contains(Level::Error, "Benutze stattdessen Haru Schriftart >Times-BoldItalic<."));
        EXPECT_EQ("Courier-Bold", fonts.getFontName(DruckText::FESTBREITE, DruckText::FETT));
        // A file that is no font: the library error is caught and the standard font stays.
        fonts.registerFont(DruckText::SERIFE, DruckText::NORMAL, VEMO_TEST_DATA_DIR "/../druck/HaruFileTest.cpp", "Times-Roman");
        // The test's own source file serves as a file that exists but holds no font, so this is
        // the error from the library, not the message for a missing file above.
        EXPECT_TRUE(capture.sink().contains(Level::Error, "Haru-Fehler waehrend der Registrierung der Schriftart"));
        EXPECT_EQ("Times-Roman", fonts.getFontName(DruckText::SERIFE, DruckText::NORMAL));
        EXPECT_STREQ("Times-Roman", HPDF_Font_GetFontName(fonts.getFont(DruckText::SERIFE, false, false)));
    }
}
