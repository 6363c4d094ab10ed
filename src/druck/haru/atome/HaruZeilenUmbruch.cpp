#include "druck/haru/atome/HaruZeilenUmbruch.h"

#include "druck/haru/atome/HaruText.h"
#include "util/LiteralText.h"

#include <boost/xpressive/xpressive_dynamic.hpp>

#include <algorithm>

namespace xp = boost::xpressive;

namespace {

typedef HaruZeilenUmbruch::size_type size_type;

const char NBSP = '\240';

const xp::sregex& waehrungRegex() {
    static const xp::sregex regex = xp::sregex::compile(HaruText::REGEX_WAEHRUNG);
    return regex;
}

const xp::sregex& ausnahmenRegex() {
    static const xp::sregex regex = xp::sregex::compile(HaruText::REGEX_AUSNAHMEN);
    return regex;
}

xp::smatch& waehrungTreffer() {
    static xp::smatch treffer;
    return treffer;
}

xp::smatch& ausnahmenTreffer() {
    static xp::smatch treffer;
    return treffer;
}

// Every match becomes group 1, a no-break space and (when given) group 2; matches
// are found left to right without overlap (none of them is empty). One match
// object is kept per expression so that its storage is reused.
std::string ersetze(const std::string& text, const xp::sregex& regex, xp::smatch& treffer, bool mitZweiterGruppe) {
    std::string ergebnis;
    ergebnis.reserve(text.size() + 8);
    std::string::const_iterator rest = text.begin();
    const std::string::const_iterator ende = text.end();
    while (rest != ende && xp::regex_search(rest, ende, treffer, regex)) {
        ergebnis.append(rest, treffer[0].first);
        ergebnis.append(treffer[1].first, treffer[1].second);
        ergebnis.push_back(NBSP);
        if (mitZweiterGruppe) {
            ergebnis.append(treffer[2].first, treffer[2].second);
        }
        rest = treffer[0].second;
    }
    ergebnis.append(rest, ende);
    return ergebnis;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

bool istLeer(char c) { return c == ' ' || c == '\t'; }

// A digit directly followed by a blank or a tab: needed by every currency match.
bool kannWaehrungTreffen(const std::string& text) {
    for (size_type i = 1; i < text.size(); ++i) {
        if (istLeer(text[i]) && istZiffer(text[i - 1])) {
            return true;
        }
    }
    return false;
}

bool endetMit(const std::string& text, size_type ende, const char* wort, size_type laenge) {
    return ende >= laenge && text.compare(ende - laenge, laenge, wort) == 0;
}

// A blank after "Absatz", "Nummer", "Satz" or a digit and a point.
bool kannAusnahmeTreffen(const std::string& text) {
    for (size_type i = 1; i < text.size(); ++i) {
        if (text[i] != ' ') {
            continue;
        }
        const char vorher = text[i - 1];
        if (vorher != '.' && vorher != 'z' && vorher != 'r') { // none of the endings below
            continue;
        }
        if ((vorher == '.' && i >= 2 && istZiffer(text[i - 2])) || endetMit(text, i, "Satz", 4) ||
            endetMit(text, i, "Nummer", 6)) {
            return true;
        }
        if (endetMit(text, i, "Absatz", 6)) { // ends with "satz", not "Satz"
            return true;
        }
    }
    return false;
}

// ISO-8859-15 letters beyond ASCII: A grave to o diaeresis, o slash to y diaeresis but the multiplication
// and division signs, the ordinals, micro, and S, s, Z, z caron, the ligatures OE, oe and Y diaeresis.
bool istLatin9Buchstabe(unsigned char c) {
    if (c >= 0xC0) {
        return c != 0xD7 && c != 0xF7;
    }
    switch (c) {
    case 0xAA: case 0xBA: case 0xB5:
    case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
        return true;
    default:
        return false;
    }
}

// The line breaker's own rule: a line may not end after a letter or digit, after one of the special
// characters and one further byte, or inside a fraction of digits.
bool endetNormal(const std::string& t, size_type ende) {
    const unsigned char b = static_cast<unsigned char>(t[ende - 1]);
    const unsigned char a = static_cast<unsigned char>(t[ende - 2]);
    return !(HaruZeilenUmbruch::istBuchstabe(b) || HaruText::isDigitChar(b) ||
             HaruText::isSpecialChar(a, HaruText::SPECIAL_CHARS_CUSTOM) || (HaruText::isDigitChar(a) && b == '/'));
}

} // namespace

std::string HaruZeilenUmbruch::prepareCurrencyLineBreaks(const std::string& text) {
    return ersetze(text, waehrungRegex(), waehrungTreffer(), true);
}

std::string HaruZeilenUmbruch::prepareAusnahmeLineBreaks(const std::string& text) {
    return ersetze(text, ausnahmenRegex(), ausnahmenTreffer(), false);
}

std::string HaruZeilenUmbruch::prepareLineBreaks(const std::string& text) {
    std::string ergebnis = kannWaehrungTreffen(text) ? prepareCurrencyLineBreaks(text) : text;
    if (kannAusnahmeTreffen(ergebnis)) {
        ergebnis = prepareAusnahmeLineBreaks(ergebnis);
    }
    return ergebnis;
}

void HaruZeilenUmbruch::bereite(const std::string& text, std::string& vorbereitet, Trennstellen& trennstellen) {
    vorbereitet.clear();
    trennstellen.clear();
    // Most texts have no place for a no-break space: they are measured as they are.
    if (kannWaehrungTreffen(text) || kannAusnahmeTreffen(text)) {
        vorbereitet = prepareLineBreaks(text);
    }
    const std::string& quelle = vorbereitet.empty() ? text : vorbereitet;
    if (!LiteralText::hasSoftHyphen(quelle)) {
        return;
    }
    std::string ohne;
    ohne.reserve(quelle.size());
    for (char c : quelle) {
        if (c != LiteralText::SOFT_HYPHEN) {
            ohne.push_back(c);
        } else if (trennstellen.empty() || trennstellen.back() != ohne.size()) {
            trennstellen.push_back(ohne.size());
        }
    }
    if (!vorbereitet.empty()) {
        vorbereitet.swap(ohne);
    }
}

bool HaruZeilenUmbruch::istBuchstabe(unsigned char c) {
    return HaruText::isAlphaChar(c, HaruText::ALPHA_CHARS_CUSTOM) || istLatin9Buchstabe(c);
}

HaruZeilenUmbruch::HaruZeilenUmbruch(HPDF_Font font, float groesse)
    : m_font(font), m_groesse(groesse), m_skalierung(groesse / 1000.0f), m_strich(breite("-", 1)) {}

float HaruZeilenUmbruch::textBreite(HPDF_Font font, float skalierung, const char* text, size_type laenge) {
    // The library measures at most its string limit at once.
    HPDF_UINT summe = 0;
    while (laenge > 0) {
        const size_type stueck = std::min(laenge, HaruText::MAX_TEXT_LAENGE);
        summe += HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(text), static_cast<HPDF_UINT>(stueck)).width;
        text += stueck;
        laenge -= stueck;
    }
    return static_cast<float>(summe) * skalierung;
}

bool HaruZeilenUmbruch::istTrennstelle(const std::string& text, const Trennstellen& trennstellen, size_type stelle) {
    return !trennstellen.empty() && !istLeer(text[stelle - 1]) &&
           std::binary_search(trennstellen.begin(), trennstellen.end(), stelle);
}

HaruZeilenUmbruch::Ende HaruZeilenUmbruch::endetHier(const std::string& text, const Trennstellen& trennstellen,
                                                     size_type von, size_type ende) {
    if (ende < von + 2) {
        return KEIN_ENDE;
    }
    if (endetNormal(text, ende)) {
        return ENDE;
    }
    return istTrennstelle(text, trennstellen, ende) ? ENDE_MIT_STRICH : KEIN_ENDE;
}

size_type HaruZeilenUmbruch::zeilenLaenge(const std::string& text, size_type ende) {
    return istLeer(text[ende - 2]) ? ende - 1 : ende;
}

void HaruZeilenUmbruch::brich(const std::string& text, const Trennstellen& trennstellen, float verfuegbar,
                              size_type ab, std::vector<Zeile>& zeilen) const {
    const char* const anfang = text.data();
    const size_type gesamt = text.size();
    const float blank = breite(" ", 1);
    size_type pos = ab;
    while (pos < gesamt) {
        const char* t = anfang + pos;
        const size_type rest = gesamt - pos;
        const size_type messbar = std::min(rest, HaruText::MAX_TEXT_LAENGE);
        const size_type n =
            HPDF_Font_MeasureText(m_font, reinterpret_cast<const HPDF_BYTE*>(t), static_cast<HPDF_UINT>(messbar),
                                  verfuegbar, m_groesse, 0, 0, HPDF_FALSE, nullptr);
        size_type laenge;
        bool weich = false;
        if (n >= rest) {
            laenge = rest;
        } else {
            size_type k = istLeer(t[n]) ? n + 1 : n;
            while (k > 1) {
                const Ende ende = endetHier(text, trennstellen, pos, pos + k);
                if (ende == ENDE) {
                    break;
                }
                // A soft hyphen ends the line where the hyphen fits too.
                if (ende == ENDE_MIT_STRICH && breite(t, k) + m_strich <= verfuegbar) {
                    weich = true;
                    break;
                }
                --k;
            }
            if (k <= 1) {
                laenge = n;
            } else if (weich) {
                laenge = k;
            } else {
                laenge = zeilenLaenge(text, pos + k) - pos;
                if (laenge < 2) {
                    laenge = n;
                }
            }
            if (laenge == 0) {
                laenge = 1; // not a single byte fits: one byte per line keeps the layout finite
            }
        }
        Zeile zeile;
        zeile.anfang = pos;
        zeile.breite = breite(t, laenge);
        size_type zeilenEnde = laenge;
        while (zeilenEnde > 0 && t[zeilenEnde - 1] == ' ') {
            --zeilenEnde;
        }
        size_type zeilenAnfang = 0;
        while (zeilenAnfang < zeilenEnde && istLeer(t[zeilenAnfang])) {
            ++zeilenAnfang;
        }
        // Blanks at either end measured off, not the line again.
        zeile.gezeichnet = zeilenAnfang == 0 && zeilenEnde == laenge
                               ? zeile.breite
                               : zeile.breite - static_cast<float>(laenge - zeilenEnde + zeilenAnfang) * blank;
        zeile.text.assign(t, zeilenEnde);
        if (weich) {
            zeile.text.push_back('-');
            zeile.breite += m_strich;
            zeile.gezeichnet += m_strich;
        }
        zeilen.push_back(std::move(zeile));
        pos += laenge;
        while (pos < gesamt && anfang[pos] == ' ') {
            ++pos;
        }
    }
}

float HaruZeilenUmbruch::breitesteStrecke(const std::string& text, const Trennstellen& trennstellen) const {
    const size_type gesamt = text.size();
    float breitester = 0;
    size_type pos = 0;
    while (pos < gesamt) {
        // The shortest line brich can make from here.
        size_type ende = gesamt;
        bool weich = false;
        for (size_type k = pos + 2; k <= gesamt; ++k) {
            const Ende art = endetHier(text, trennstellen, pos, k);
            if (art == ENDE && zeilenLaenge(text, k) >= pos + 2) {
                ende = zeilenLaenge(text, k);
                break;
            }
            if (art == ENDE_MIT_STRICH) {
                ende = k;
                weich = true;
                break;
            }
        }
        size_type von = pos;
        size_type bis = ende;
        while (von < bis && istLeer(text[von])) {
            ++von;
        }
        while (bis > von && istLeer(text[bis - 1])) {
            --bis;
        }
        if (bis > von) {
            breitester = std::max(breitester, breite(text.data() + von, bis - von) + (weich ? m_strich : 0.0f));
        }
        pos = ende;
        while (pos < gesamt && text[pos] == ' ') {
            ++pos;
        }
    }
    return breitester;
}
