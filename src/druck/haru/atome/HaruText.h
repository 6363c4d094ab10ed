// Drawing atom of the texts (DruckText, DruckTextSeite, DruckTextFrei):
// measures with the font metrics of the PDF library, breaks into lines that
// fit the available width (HaruZeilenUmbruch: numbers stay with their
// currency, "Absatz", "Nummer", "Satz" and numbering points with what
// follows; a soft hyphen shows only where a line breaks at it), substitutes
// the page variables of page texts and draws with alignment, colour,
// rotation, underline and frame.
//
// Contract: the layout is made once and cached (the first width wins); a
// page text is laid out again when the page or the page count changes, any
// text when setzeOrt moves it where its layout would leave the page. A text
// whose width would reach from its left edge beyond the page's right edge is
// laid out at the width left up to the flow area's right edge (in a row only
// while that holds its widest stretch). A one-line
// text whose line would leave the page is broken at the smaller of its width
// and that width, with one warning line (its kind and length); a free text
// keeps its one line. A
// font size outside (0, 600] is logged and the text left out (size 0). A
// shown line longer than the library's limit of 65,535 bytes is cut with an
// error line. A laid-out value or a position that is not finite (as a
// float) is logged at drawing and the text left out (size 0); a rotation is
// taken modulo 360 degrees. Text is ISO-8859-15 (no-break space 0xA0, euro sign 0xA4).
// Taller than a page, it is drawn in pieces of whole lines (HaruFortsetzbar),
// each with the inner margins and frame, top-aligned; each piece's rest is
// broken again, from its first undrawn character, for the width of its page.
// NUL and the other control bytes but tab, line feed and carriage return are
// dropped once the page variables are substituted (LiteralText::isDropped).
#pragma once

#include "druck/DruckFarbe.h"
#include "druck/haru/atome/HaruElement.h"
#include "druck/haru/atome/HaruFortsetzbar.h"

#include <hpdf.h>

#include <cstdint>
#include <string>
#include <vector>

class DruckText;

class HaruText : public HaruElement, public HaruFortsetzbar {
public:
    struct HaruTextCacheInfo {
        HaruTextCacheInfo();

        HPDF_Font font;
        int32_t seitenNummer;
        int32_t seitenAnzahl;
        std::string ersetzterText;
        const std::string* ausgabeText;
        std::vector<std::string> zeilen;
        // Where each line starts in the text prepared for breaking.
        std::vector<std::string::size_type> zeilenAnfang;
        // The drawn width of each line, without its blanks at either end.
        std::vector<float> zeilenBreiten;
        std::string vorbereitet; // the text as broken, where it differs from the output text
        std::vector<std::string::size_type> trennstellen; // soft hyphens' places in it
        float angebot;      // the width offered to the layout
        float layoutBreite; // the width the lines were broken for
        float vollBreite;   // the whole text on one line
        bool begrenzt;      // narrowed to keep within the page
        bool umgebrochen;   // one-line text broken at the page edge
        float breite;
        float hoehe;
        float abstandDavor;
        float zeilenAbstand;
        float abstandDanach;
        float randVertikal;
        float randHorizontal;
        float oberlaenge;  // ascent
        float unterlaenge; // descent, negative
        float zeilenHoehe;
        float aufstieg; // the font's ascender at the size, for the line check
        float abstieg;  // its descender, negative
    };

    static const std::string ALPHA_CHARS_CUSTOM;
    static const std::string SPECIAL_CHARS_CUSTOM;
    static const std::string REGEX_WAEHRUNG;
    static const std::string REGEX_AUSNAHMEN;
    static constexpr std::string::size_type MAX_TEXT_LAENGE = 65535;

    HaruText(HaruAtomUmfeld* dokument, const DruckText* text, bool seitenText);
    ~HaruText() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;
    float getDruckPosHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                           DruckPosition::PosEinheit einheit) override;
    bool isEndElement() const override { return m_seitenText; }
    bool isDavorDanachBeruecksichtigt() const override { return true; }
    void setzeOrt(HaruSeitenInfo* seite, float links, float breite) override;
    void setzeKuerzung(float punkte) override;
    float breitesterLauf() const override;
    float eigenerAbstand(bool davor) const override;
    void verwirfEigenenAbstand(bool davor) override;
    // Pieces of whole lines (a one-line text is one piece); none for an empty or unprintable text.
    bool stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                         float danach) override;
    void stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) override;
    float mindestHoehe() const override;
    float restHoehe() const override;
    float stueckHoehe(float platz) const override;
    bool schliesstAb(float platz) const override;
    float restNach(float platz) const override;
    HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, float platz) override;
    bool istFertig() const override { return m_stueckVon >= einheiten(); }

    static bool isAlphaChar(unsigned char c, const std::string& extra);
    static bool isSpecialChar(unsigned char c, const std::string& menge);
    static bool isDigitChar(unsigned char c);
    static void konvertiereFarbe(DruckFarbe::Farbe farbe, HPDF_RGBColor& out);
    // Always through the regular expressions.
    static std::string prepareCurrencyLineBreaks(const std::string& text);
    static std::string prepareAusnahmeLineBreaks(const std::string& text);
    // Both preparations, each skipped when its expression cannot match.
    static std::string prepareLineBreaks(const std::string& text);

    HPDF_Font getHPDFFont();
    void getPlatz(HaruSeitenInfo* seite, float breite, float& breiteOut, float& hoeheOut);
    bool cacheFuellen(HaruSeitenInfo* seite, float breite);
    const HaruTextCacheInfo& getCache() const { return m_cache; }

private:
    size_t einheiten() const;
    float hoeheVonBis(size_t von, size_t bis) const;
    size_t stueckEnde(float platz) const;
    // The width the lines are broken for at the offered width w, and whether a one-line text breaks.
    float layoutBreite(float w, float vollBreite, float randHorizontal, bool& umbrechen) const;
    // Lays the text out again where its place or narrowing changes the layout.
    void pruefeLayout();
    // Breaks the prepared text from byte ab into lines of at most verfuegbar points.
    void brecheUm(HaruTextCacheInfo& cache, HPDF_Font font, float verfuegbar, std::string::size_type ab) const;
    void fillCacheInfo(HaruSeitenInfo* seite, float breite, HaruTextCacheInfo& cache);
    bool isSchriftGueltig() const;
    // Hands the line's drawn box to the document's line check.
    // breite: the drawn width without blanks at either end where known, else negative.
    void pruefeZeile(const HaruSeitenInfo& seite, const std::string& text, float x, float grundlinie,
                     HPDF_Font font, float breite) const;
    void zeigeText(const HaruSeitenInfo& seite, const std::string& text, float x, float grundlinie, HPDF_Font font,
                   const HPDF_RGBColor& farbe, float breite = -1) const;
    void unterstreiche(HPDF_Page page, float x, float grundlinie, float laenge) const;
    float zeilenX(float x, float elementBreite, float zeilenBreite, float& boxX) const;
    float elementBreite(float breite) const;
    // The element width the lines are aligned in: the narrowed one where the text keeps within the page.
    float zeichenBreite(float breite) const;
    // Lines [von, bis) from the first baseline down; lowers box.x to the leftmost line.
    void zeichneZeilen(const HaruSeitenInfo& seite, float x, float w, size_t von, size_t bis, float grundlinie,
                       HaruBox& box) const;
    // The frame around box (bit 0x20) or around rahmenBox; with an element width at rahmenBox's x.
    void zeichneRahmen(HaruSeitenInfo* seite, const HaruBox& box, HaruBox rahmenBox, float w);

    const DruckText* m_text;
    bool m_seitenText;
    bool m_cacheGueltig;
    bool m_schriftGemeldet;
    // False while the laid-out text holds a value that is not finite.
    bool m_endlich;
    bool m_umbruchGemeldet;
    HaruOrt m_ort;
    float m_kuerzung = 0;
    mutable float m_breitesterLauf = -1; // of the laid-out text, -1 until measured
    size_t m_stueckVon;
    HaruTextCacheInfo m_cache;
};
