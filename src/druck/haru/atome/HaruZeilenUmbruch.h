// Text preparation and line breaking of the text atom: no-break spaces that
// keep numbers with their currency and with "Absatz", "Nummer", "Satz" and
// numbering points, soft hyphens, the places where a line may end, and the
// breaking of a prepared text into lines of a width.
//
// Contract: bereite prepares a text once; brich breaks the prepared text from
// any line start as often as asked, and breitesteStrecke answers the widest
// piece between two places where brich may end a line (the least width at
// which brich cuts nothing). endetHier is the one rule of both. A soft hyphen
// (0xAD) is neither drawn nor measured, except at the end of a line that
// breaks there, where it is drawn as "-". The two regular expressions are
// compiled at their first use and kept for the life of the process. Text is
// ISO-8859-15.
#pragma once

#include <hpdf.h>

#include <string>
#include <vector>

class HaruZeilenUmbruch {
public:
    typedef std::string::size_type size_type;

    // Where soft hyphens stood in a prepared text, each as the index of the byte it stood before; ascending.
    typedef std::vector<size_type> Trennstellen;

    struct Zeile {
        std::string text;  // as drawn: blanks at its end cut, "-" where it ends at a soft hyphen
        size_type anfang;  // where it starts in the prepared text
        float breite;      // measured with its blanks at the end (and the hyphen)
        float gezeichnet;  // drawn, without blanks at either end
    };

    // Every match of the currency expression: the digits, a no-break space and the currency word.
    static std::string prepareCurrencyLineBreaks(const std::string& text);
    // Every match of the exception expression: the word or numbering point and a no-break space.
    static std::string prepareAusnahmeLineBreaks(const std::string& text);
    // Both, each skipped when its expression cannot match.
    static std::string prepareLineBreaks(const std::string& text);

    // The text as it is measured and broken: prepareLineBreaks where an expression can match, then the
    // soft hyphens taken out, their places in trennstellen. vorbereitet stays empty where that text is
    // LiteralText::withoutSoftHyphens(text).
    static void bereite(const std::string& text, std::string& vorbereitet, Trennstellen& trennstellen);

    // A letter where a line break is sought: the custom set of the text atom and every letter of ISO-8859-15.
    static bool istBuchstabe(unsigned char c);

    HaruZeilenUmbruch(HPDF_Font font, float groesse);

    // The library's width of the bytes in points at font size / 1000 (texts longer than its limit measured
    // in chunks).
    static float textBreite(HPDF_Font font, float skalierung, const char* text, size_type laenge);
    float breite(const char* text, size_type laenge) const { return textBreite(m_font, m_skalierung, text, laenge); }

    enum Ende { KEIN_ENDE, ENDE, ENDE_MIT_STRICH };
    // Whether a line of the prepared text that starts at von may end right before ende (von < ende <= size),
    // and whether it then ends with a hyphen (at a soft hyphen).
    static Ende endetHier(const std::string& text, const Trennstellen& trennstellen, size_type von, size_type ende);
    // Breaks the prepared text from byte ab into lines of at most verfuegbar points, appended to zeilen.
    void brich(const std::string& text, const Trennstellen& trennstellen, float verfuegbar, size_type ab,
               std::vector<Zeile>& zeilen) const;
    // The widest piece that brich breaks nowhere, as drawn (points; 0 for an empty text).
    float breitesteStrecke(const std::string& text, const Trennstellen& trennstellen) const;

private:
    static bool istTrennstelle(const std::string& text, const Trennstellen& trennstellen, size_type stelle);
    // The line's length when it ends at ende: one less where a blank stands before the last byte.
    static size_type zeilenLaenge(const std::string& text, size_type ende);

    HPDF_Font m_font;
    float m_groesse;
    float m_skalierung;
    float m_strich; // width of "-"
};
