/*
 * Maps a font family and style to a font name and hands out the library's font handles for them.
 * The constructor fills the name table; getFont later turns a name into a handle on first use and
 * caches it. registerFont may replace a name at any time and drops the cached handle, so that the
 * next getFont fetches the new font. The handles are tied to the one library document passed in.
 */
#include "druck/haru/HaruFile.h"

#include "druck/haru/HaruFontSettings.h"
#include "util/HaruException.h"
#include "util/PrintLog.h"

#include <vemo/util/FileUtils.h>

#include <exception>

HaruFile::HaruFile(HPDF_Doc dokument, DruckFile& file) : m_dokument(dokument), m_file(file) { registerFonts(); }

HaruFile::~HaruFile() {}

void HaruFile::registerFonts() {
    struct Eintrag {
        DruckText::SchriftArt art;
        // In the order of SCHNITTE below: normal, bold, italic, bold italic. One loop index pairs
        // the two arrays, so they can only be reordered together.
        const char* namen[4];
    };
    static const Eintrag EINTRAEGE[] = {
        {DruckText::FESTBREITE, {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}},
        {DruckText::SERIFENLOS, {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"}},
        {DruckText::SERIFE, {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"}},
    };
    // Or-ing two plain enum values gives an int, hence the cast. getFont forms bold italic the
    // same way, so both arrive at the same table entry.
    static const DruckText::SchriftSchnitt SCHNITTE[4] = {
        DruckText::NORMAL, DruckText::FETT, DruckText::KURSIV,
        static_cast<DruckText::SchriftSchnitt>(DruckText::FETT | DruckText::KURSIV)};
    const std::string keinPfad;
    for (const Eintrag& eintrag : EINTRAEGE) {
        for (int i = 0; i < 4; ++i) {
            registerFont(eintrag.art, SCHNITTE[i], keinPfad, eintrag.namen[i]);
        }
    }
}

void HaruFile::registerFont(DruckText::SchriftArt art, DruckText::SchriftSchnitt schnitt, const std::string& ttfPfad,
                            const std::string& standardName) {
    // Starting from the standard name means that a missing file or a null answer from the loader
    // needs no further handling: the name is simply not replaced.
    std::string name = standardName;
    if (!HARU_USE_TRUETYPE_FONTS) {
        VEMOPRINT_LOG_DEBUG(512, "Registriere Haru Schriftart >%s<.", name.c_str());
    } else {
        try {
            if (vemo::util::fileExists(ttfPfad)) {
                const char* geladen =
                    HPDF_LoadTTFontFromFile(m_dokument, ttfPfad.c_str(), HARU_EMBED_TRUETYPE_FONTS ? HPDF_TRUE : HPDF_FALSE);
                if (geladen != nullptr) {
                    VEMOPRINT_LOG_INFO(1024, "Schriftart >%s< erfolgreich registriert als >%s<", ttfPfad.c_str(),
                                       geladen);
                    name = geladen;
                }
            } else {
                VEMOPRINT_LOG_ERROR(1024, "Schriftart >%s< nicht gefunden! Benutze stattdessen Haru Schriftart >%s<.",
                                    ttfPfad.c_str(), standardName.c_str());
            }
        } catch (const HaruException& e) {
            VEMOPRINT_LOG_ERROR(2048,
                                "Haru-Fehler waehrend der Registrierung der Schriftart >%s<. Benutze stattdessen "
                                "Haru Schriftart >%s<. Fehlernachricht: >%s<",
                                ttfPfad.c_str(), standardName.c_str(), e.getMessage().c_str());
            // The library keeps the error in the document and would go on failing later calls
            // because of it, so it is cleared before work continues with the standard font.
            HPDF_ResetError(m_dokument);
            name = standardName;
        } catch (const std::exception& e) {
            // Logged and not passed on: registration runs inside the constructor, where an
            // exception would cost the whole PDF instead of one font.
            VEMOPRINT_LOG_FATAL(2048,
                                "Fehler waehrend der Registrierung der Schriftart >%s<. Benutze stattdessen Haru "
                                "Schriftart >%s<. Fehlernachricht: >%s<",
                                ttfPfad.c_str(), standardName.c_str(), e.what());
            name = standardName;
        } catch (...) {
            VEMOPRINT_LOG_FATAL(1024,
                                "Unbekannter Fehler waehrend der Registrierung der Schriftart >%s<. Benutze "
                                "stattdessen Haru Schriftart >%s<.",
                                ttfPfad.c_str(), standardName.c_str());
            name = standardName;
        }
    }
    m_fontNamen[art][schnitt] = name;
    // Without this getFont would keep answering the handle of the previous name. The key must be
    // built exactly as in getFont; family 2 with style s gives 16 + s, and keys stay distinct as
    // long as styles are below 8.
    m_fonts.erase(static_cast<int>(art) * 8 + static_cast<int>(schnitt));
}

// Searches with find, so asking for an unknown pair adds nothing to the table, unlike the lookup
// in getFont.
std::string HaruFile::getFontName(DruckText::SchriftArt art, DruckText::SchriftSchnitt schnitt) const {
    const auto artIt = m_fontNamen.find(art);
    if (artIt == m_fontNamen.end()) {
        return std::string();
    }
    const auto schnittIt = artIt->second.find(schnitt);
    return schnittIt == artIt->second.end() ? std::string() : schnittIt->second;
}

HPDF_Font HaruFile::getFont(DruckText::SchriftArt art, bool fett, bool kursiv) {
    DruckText::SchriftSchnitt schnitt = DruckText::NORMAL;
    if (fett && kursiv) {
        schnitt = static_cast<DruckText::SchriftSchnitt>(DruckText::FETT | DruckText::KURSIV);
    } else if (fett) {
        schnitt = DruckText::FETT;
    } else if (kursiv) {
        schnitt = DruckText::KURSIV;
    }
    const int schluessel = static_cast<int>(art) * 8 + static_cast<int>(schnitt);
    const auto it = m_fonts.find(schluessel);
    if (it != m_fonts.end()) {
        // The name was looked up (and its slot made) when the font was loaded.
        VEMOPRINT_LOG_DEBUG(512, "Benutze Schriftart >%s<", m_fontNamen[art][schnitt].c_str());
        return it->second;
    }
    // For a pair never registered, operator[] adds an empty name, and the library is then asked
    // for a font by that name.
    const std::string& name = m_fontNamen[art][schnitt];
    VEMOPRINT_LOG_DEBUG(512, "Benutze Schriftart >%s<", name.c_str());
    HPDF_Font font = HPDF_GetFont(m_dokument, name.c_str(), VEMOPRINT_HARU_FONT_ENCODING.c_str());
    // A null handle is not cached, so the next request for this pair asks the library again.
    if (font != nullptr) {
        m_fonts[schluessel] = font;
    }
    return font;
}
