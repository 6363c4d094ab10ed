// Font registry of one PDF library document: a font name per family and
// style (normal, bold, italic, bold italic) of the Courier, Helvetica and
// Times families, or of loaded TrueType files when HARU_USE_TRUETYPE_FONTS is
// set.
//
// Contract: built after HPDF_New and before the first page, destroyed before
// HPDF_Free; registration never fails (a missing or broken TrueType file
// falls back to the standard font). getFont answers the library's font in
// "ISO8859-15"; a family outside 0..2 is a library error (HaruException).
// The fonts belong to the library document.
#pragma once

#include "druck/DruckText.h"

#include <hpdf.h>

#include <map>
#include <string>

class DruckFile;

class HaruFile {
public:
    HaruFile(HPDF_Doc dokument, DruckFile& file);
    HaruFile(const HaruFile&) = delete;
    HaruFile& operator=(const HaruFile&) = delete;
    virtual ~HaruFile();

    void registerFonts();
    void registerFont(DruckText::SchriftArt art, DruckText::SchriftSchnitt schnitt, const std::string& ttfPfad,
                      const std::string& standardName);
    HPDF_Font getFont(DruckText::SchriftArt art, bool fett, bool kursiv);

    HPDF_Doc getHPDFDoc() const { return m_dokument; }
    DruckFile& getDruckFile() const { return m_file; }
    // The registered name of (family, style); empty when none.
    std::string getFontName(DruckText::SchriftArt art, DruckText::SchriftSchnitt schnitt) const;

private:
    HPDF_Doc m_dokument;
    DruckFile& m_file;
    std::map<DruckText::SchriftArt, std::map<DruckText::SchriftSchnitt, std::string> > m_fontNamen;
    // Handles already fetched, by family * 8 + style.
    std::map<int, HPDF_Font> m_fonts;
};
