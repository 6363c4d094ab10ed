/*
 * Measures, breaks and draws one text element, whole or in pieces spread over pages. cacheFuellen
 * has fillCacheInfo lay the text out into m_cache, from which the size queries, zeichne and the
 * piece methods then read. setzeOrt and setzeKuerzung drop that layout when a new place or
 * shortening changes the usable width. Drawing in pieces starts with stueckeBeginnen; from then on
 * m_stueckVon is the first undrawn line, which zeichneStueck advances and from which
 * stueckeNeuLegen breaks the rest again. Here y grows downwards, so it is negated on its way to
 * libharu.
 */
#include "druck/haru/atome/HaruText.h"

#include "druck/DruckText.h"
#include "druck/haru/HaruAbstandsRegel.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/HaruZeilenPruefung.h"
#include "druck/haru/atome/HaruAtomUmfeld.h"
#include "druck/haru/atome/HaruRahmen.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "druck/haru/atome/HaruZeilenUmbruch.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Umlauts, sharp s, ( ) [ ] { } : . , section sign, superscript 2 and 3, euro, _ = and no-break space.
const std::string HaruText::ALPHA_CHARS_CUSTOM("\304\326\334\344\366\374\337()[]{}:.,\247\262\263\244_=\240");
// Section sign, = - ( [ { and no-break space.
const std::string HaruText::SPECIAL_CHARS_CUSTOM("\247=-([{\240");
// At least one blank or tab must stand between digits and currency: "100 EUR" matches, "100EUR"
// does not.
const std::string HaruText::REGEX_WAEHRUNG("([0-9]+)[ \\t]+(\244|EUR|Euro|EURO|CHF|SFr|SFR|DM|=)");
// One digit before the dot is enough, so in "12. Mai" the match begins at the 2.
const std::string HaruText::REGEX_AUSNAHMEN("(Absatz|Nummer|Satz|[0-9]\\.)[ ]+");

namespace {

// Searched for as literal text, and only in elements built with seitenText set.
const char* const SEITENNUMMER = "${haru.seitennummer}";
const char* const SEITENGESAMT = "${haru.seitengesamt}";

// Replaces the first occurrence only; a second one stays in the text as it is, and a text without
// the variable is left unchanged.
void ersetzeErstes(std::string& text, const char* variable, int32_t wert) {
    const std::string::size_type pos = text.find(variable);
    if (pos != std::string::npos) {
        // Room for any int32_t: "-2147483648" and its terminator need 12 bytes.
        char zahl[16];
        std::snprintf(zahl, sizeof(zahl), "%d", static_cast<int>(wert));
        text.replace(pos, std::char_traits<char>::length(variable), zahl);
    }
}

// skalierung is the font size divided by 1000, because fonts state their widths in thousandths of
// the size: a width of 500 at 12 points is 500 * 0.012 = 6 points.
float textBreite(HPDF_Font font, const char* text, std::string::size_type laenge, float skalierung) {
    return HaruZeilenUmbruch::textBreite(font, skalierung, text, laenge);
}

} // namespace

// A null ausgabeText means not laid out yet, and einheiten, pruefeLayout and breitesterLauf test
// for it. Later it may point at ersetzterText in this same struct, so a copied struct would still
// point into its source.
HaruText::HaruTextCacheInfo::HaruTextCacheInfo()
    : font(nullptr), seitenNummer(0), seitenAnzahl(0), ausgabeText(nullptr), angebot(0), layoutBreite(0),
      vollBreite(0), begrenzt(false), umgebrochen(false), breite(0), hoehe(0), abstandDavor(0),
      zeilenAbstand(0), abstandDanach(0), randVertikal(0), randHorizontal(0), oberlaenge(0), unterlaenge(0),
      zeilenHoehe(0), aufstieg(0), abstieg(0) {}

// seitenText marks a text whose page placeholders are filled in; its layout then depends on the
// page number and page count as well.
HaruText::HaruText(HaruAtomUmfeld* dokument, const DruckText* text, bool seitenText)
    : HaruElement(dokument, text), m_text(text), m_seitenText(seitenText), m_cacheGueltig(false),
      m_schriftGemeldet(false), m_endlich(true), m_umbruchGemeldet(false), m_stueckVon(0) {}

HaruText::~HaruText() {}

bool HaruText::isAlphaChar(unsigned char c, const std::string& extra) {
    // Letters as the default "C" classification knows them, whatever the host's locale.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return true;
    }
    // The cast back to char lets a byte such as 0xC4 equal the same byte in the set, whether the
    // platform's char is signed or not.
    return extra.find(static_cast<char>(c)) != std::string::npos;
}

bool HaruText::isSpecialChar(unsigned char c, const std::string& menge) {
    return menge.find(static_cast<char>(c)) != std::string::npos;
}

bool HaruText::isDigitChar(unsigned char c) { return c >= '0' && c <= '9'; }

// All channels start at 0, so a colour without a case of its own comes out black. The number in
// the grey names is brightness, not ink: GRAU95 is 0.95 per channel and nearly white.
void HaruText::konvertiereFarbe(DruckFarbe::Farbe farbe, HPDF_RGBColor& out) {
    float r = 0;
    float g = 0;
    float b = 0;
    switch (farbe) {
    case DruckFarbe::ROT:
        r = 1;
        break;
    case DruckFarbe::GRUEN:
        g = 1;
        break;
    case DruckFarbe::GRAU:
        r = g = b = 0.8f;
        break;
    case DruckFarbe::GRAU85:
        r = g = b = 0.85f;
        break;
    case DruckFarbe::GRAU90:
        r = g = b = 0.9f;
        break;
    case DruckFarbe::GRAU95:
        r = g = b = 0.95f;
        break;
    default:
        break;
    }
    out.r = r;
    out.g = g;
    out.b = b;
}

std::string HaruText::prepareCurrencyLineBreaks(const std::string& text) {
    return HaruZeilenUmbruch::prepareCurrencyLineBreaks(text);
}

std::string HaruText::prepareAusnahmeLineBreaks(const std::string& text) {
    return HaruZeilenUmbruch::prepareAusnahmeLineBreaks(text);
}

std::string HaruText::prepareLineBreaks(const std::string& text) { return HaruZeilenUmbruch::prepareLineBreaks(text); }

// libharu refuses a size of 0 or less or above HPDF_MAX_FONTSIZE, so such a text is neither
// measured nor drawn. A NaN size fails the first comparison and is refused too.
bool HaruText::isSchriftGueltig() const {
    const float groesse = m_text->getFontGroesse();
    return groesse > 0.0f && groesse <= static_cast<float>(HPDF_MAX_FONTSIZE);
}

// fillCacheInfo does not reset the font, so a renewed layout reuses the one found here; after a
// null result the next call asks the document again.
HPDF_Font HaruText::getHPDFFont() {
    if (m_cache.font == nullptr) {
        m_cache.font = m_dokument->getFont(m_text->getSchriftArt(), m_text->isFett(), m_text->isKursiv());
    }
    return m_cache.font;
}

// Returns true when the text was laid out anew. A valid layout is kept even if breite differs from
// the one it was made for; a changed width takes effect only after something has cleared
// m_cacheGueltig.
bool HaruText::cacheFuellen(HaruSeitenInfo* seite, float breite) {
    if (m_cacheGueltig) {
        if (!m_seitenText) {
            return false;
        }
        // Page texts are laid out again when the number or the count changes: one measured as page
        // 1 of 3 is stale once a fourth page exists. Without a page the number counts as 0, as in
        // fillCacheInfo.
        const int32_t nummer = seite != nullptr ? seite->seitenNummer : 0;
        if (nummer == m_cache.seitenNummer && m_dokument->getAnzahlSeiten() == m_cache.seitenAnzahl) {
            return false;
        }
    }
    fillCacheInfo(seite, breite, m_cache);
    m_cacheGueltig = true;
    // One infinite or NaN value here is enough to keep the whole text from being drawn.
    m_endlich = std::isfinite(m_cache.breite) && std::isfinite(m_cache.hoehe) &&
                std::isfinite(m_cache.abstandDavor) && std::isfinite(m_cache.zeilenAbstand) &&
                std::isfinite(m_cache.randHorizontal);
    if (!m_endlich) {
        // Measured as nothing, so that no container or page takes the value over.
        m_cache.breite = 0;
        m_cache.hoehe = 0;
    }
    return true;
}

void HaruText::getPlatz(HaruSeitenInfo* seite, float breite, float& breiteOut, float& hoeheOut) {
    cacheFuellen(seite, breite);
    breiteOut = m_cache.breite;
    hoeheOut = m_cache.hoehe;
}

void HaruText::fillCacheInfo(HaruSeitenInfo* seite, float w, HaruTextCacheInfo& cache) {
    const DruckPosition& elementBreite = m_text->getPosInfo().breite;
    // A width set on the element replaces the offered one, which then serves only as the reference
    // for resolving it.
    if (elementBreite.getWert() != 0.0) {
        w = elementBreite.getFloat(w, DruckPosition::PT);
    }
    cache.breite = 0;
    cache.hoehe = 0;
    cache.zeilen.clear();
    cache.zeilenAnfang.clear();
    cache.zeilenBreiten.clear();
    cache.vorbereitet.clear();
    cache.trennstellen.clear();
    cache.angebot = w;
    cache.layoutBreite = w;
    cache.vollBreite = 0;
    cache.begrenzt = false;
    cache.umgebrochen = false;
    if (!isSchriftGueltig()) {
        // Layout can run many times for one element; the flag keeps the log to a single entry.
        // Width and height stay 0, so the text takes no room.
        if (!m_schriftGemeldet) {
            VEMOPRINT_LOG_ERROR(512, "Ungueltige Schriftgroesse %f fuer Text >%.64s< - Ausgabe wird ignoriert",
                                static_cast<double>(m_text->getFontGroesse()),
                                PrintUtil_valueLengthText(m_text->getText()).c_str());
            m_schriftGemeldet = true;
        }
        cache.ausgabeText = &m_text->getText();
        return;
    }
    HPDF_Font font = getHPDFFont();
    const float groesse = m_text->getFontGroesse();
    const float skalierung = groesse / 1000.0f;
    const HPDF_Box bbox = HPDF_Font_GetBBox(font);
    cache.oberlaenge = bbox.top * skalierung;
    cache.unterlaenge = bbox.bottom * skalierung;
    // The lower edge of the font box normally lies below the baseline and is negative: 9 above and
    // -2 below give a line height of 11.
    cache.zeilenHoehe = cache.oberlaenge - cache.unterlaenge;
    cache.aufstieg = static_cast<float>(HPDF_Font_GetAscent(font)) * skalierung;
    cache.abstieg = static_cast<float>(HPDF_Font_GetDescent(font)) * skalierung;

    // The vertical distances are resolved against the font's height above the baseline; only the
    // horizontal margin refers to the width. The spacing rules have the last word on the distances
    // before and after and may turn them into 0.
    const double oberlaenge = cache.oberlaenge;
    HaruAbstandsRegel& abstand = m_dokument->getAbstandsRegel();
    cache.abstandDavor = abstand.punkte(*m_text, true, m_text->getAbstandDavor().get(oberlaenge, DruckPosition::PT));
    cache.zeilenAbstand = m_text->getZeilenAbstand().getFloat(oberlaenge, DruckPosition::PT);
    cache.abstandDanach = abstand.punkte(*m_text, false, m_text->getAbstandDanach().get(oberlaenge, DruckPosition::PT));
    cache.randVertikal = m_text->getRand().getFloat(oberlaenge, DruckPosition::PT);
    cache.randHorizontal = m_text->getRand().getFloat(w, DruckPosition::PT);

    if (m_seitenText) {
        cache.ersetzterText = m_text->getText();
        // Number and count are kept beside the text because cacheFuellen compares them to decide
        // whether this layout still holds.
        cache.seitenNummer = seite != nullptr ? seite->seitenNummer : 0;
        cache.seitenAnzahl = m_dokument->getAnzahlSeiten();
        ersetzeErstes(cache.ersetzterText, SEITENNUMMER, cache.seitenNummer);
        ersetzeErstes(cache.ersetzterText, SEITENGESAMT, cache.seitenAnzahl);
        if (LiteralText::hasDropped(cache.ersetzterText)) {
            cache.ersetzterText = LiteralText::withoutDropped(cache.ersetzterText);
        }
        cache.ausgabeText = &cache.ersetzterText;
    } else if (LiteralText::hasDropped(m_text->getText())) {
        // NUL and other control bytes are not printed (nor do they cut the text).
        cache.ersetzterText = LiteralText::withoutDropped(m_text->getText());
        cache.ausgabeText = &cache.ersetzterText;
    } else {
        cache.ausgabeText = &m_text->getText();
    }
    cache.ausgabeText = LiteralText::tabsAsBlanks(cache.ausgabeText, cache.ersetzterText);
    // Has to run while the text still contains its soft hyphens, as the step below removes them.
    // If vorbereitet stays empty, the printed text itself is measured and broken.
    HaruZeilenUmbruch::bereite(*cache.ausgabeText, cache.vorbereitet, cache.trennstellen);
    if (LiteralText::hasSoftHyphen(*cache.ausgabeText)) {
        // Soft hyphens are drawn only where a line breaks at them.
        cache.ersetzterText = LiteralText::withoutSoftHyphens(*cache.ausgabeText);
        cache.ausgabeText = &cache.ersetzterText;
    }
    // An empty text keeps width and height 0: its distances and margins are not counted.
    if (cache.ausgabeText->empty()) {
        return;
    }

    const std::string& vorbereitet = cache.vorbereitet.empty() ? *cache.ausgabeText : cache.vorbereitet;
    const float voll = textBreite(font, vorbereitet.data(), vorbereitet.size(), skalierung);
    cache.vollBreite = voll;
    bool umbrechen = false;
    // layoutBreite can reach breitesterLauf, which reads m_cache and not the cache parameter. That
    // works because cacheFuellen passes m_cache itself and the text has been prepared by now;
    // calling it any earlier would measure an old text.
    const float lw = layoutBreite(w, voll, cache.randHorizontal, umbrechen);
    if (lw != w || umbrechen) {
        w = lw;
        cache.layoutBreite = lw;
        // The margin was resolved against the old width and has to follow the new one. begrenzt
        // makes zeichenBreite align and frame with the narrowed width too.
        cache.randHorizontal = m_text->getRand().getFloat(w, DruckPosition::PT);
        cache.begrenzt = true;
    }
    const float verfuegbar = w - 2 * cache.randHorizontal;
    // One line is enough if it fits between the margins: a width of 200 with a margin of 5 leaves
    // 190. zeilen stays empty in this case, and that is how the drawing and piece methods
    // recognise an unbroken text.
    if (!umbrechen && (verfuegbar >= voll || m_text->isEinzeilig())) {
        cache.breite = voll;
        cache.hoehe = cache.zeilenHoehe + cache.abstandDavor + cache.abstandDanach + 2 * cache.randVertikal;
        return;
    }
    if (umbrechen) {
        cache.umgebrochen = true;
        if (!m_umbruchGemeldet) {
            VEMOPRINT_LOG_WARN(256,
                               "Einzeiliger Text (Typ: TEXT, ID: %d) mit %s reicht ueber den Seitenrand - wird "
                               "umgebrochen",
                               static_cast<int>(m_text->getTyp()), PrintUtil_valueLengthText(vorbereitet).c_str());
            m_umbruchGemeldet = true;
        }
    }
    // Starts one line distance short because brecheUm adds a distance for every line. Three lines
    // of 12 with a distance of 2 give -2 + 3 * 14 = 40, which is three lines and two gaps.
    cache.hoehe = cache.abstandDavor + cache.abstandDanach - cache.zeilenAbstand + 2 * cache.randVertikal;
    brecheUm(cache, font, verfuegbar, 0);
}

// Finds the width the text may use at its place on the page, and sets umbrechen when a one-line
// text would leave the page and has to be broken after all. Without a known place, or for
// TEXT_FREI, w is returned unchanged.
float HaruText::layoutBreite(float w, float vollBreite, float randHorizontal, bool& umbrechen) const {
    umbrechen = false;
    if (!m_ort.gesetzt || m_text->getTyp() == DruckAtom::TEXT_FREI) {
        return w;
    }
    const float bisRand = m_ort.flussRechts - m_ort.links;
    // The shortening counts only while some width remains: 200 less 30 gives 170, but a shortening
    // of 250 is ignored and 200 stays.
    float lw = m_kuerzung > 0 && w - m_kuerzung > 0 ? w - m_kuerzung : w;
    // Handed over as a function so that the costly measurement of the widest stretch happens only
    // if the answer is needed.
    lw = m_ort.innerhalbDerSeite(lw, m_inZeile, [&] { return breitesterLauf() + 2 * randHorizontal; });
    if (m_text->isEinzeilig() && vollBreite > w - 2 * randHorizontal) {
        // Where the one line lands as drawn today.
        float boxX;
        // Repeats the arithmetic of elementBreite and zeilenX, which cannot be used here because
        // the cached margin is not final yet. Change them together, or the test below judges a
        // place where the line is not drawn.
        const float elementW = m_text->getPosInfo().breite.getWert() != 0.0 ? w : 0;
        const int32_t horizontal = m_text->getAusrichtung() & DruckAttribute::AUSRICHTUNG_HORIZONTAL_MASKE;
        float zx;
        if ((horizontal & DruckAttribute::AUSRICHTUNG_RECHTS) != 0) {
            boxX = m_ort.links + elementW - vollBreite;
            zx = boxX - randHorizontal;
        } else if ((horizontal & DruckAttribute::AUSRICHTUNG_ZENTRIERT) != 0) {
            zx = m_ort.links + (elementW - vollBreite) * 0.5f;
        } else {
            zx = m_ort.links + randHorizontal;
        }
        // A left-aligned line starting at 50 and 600 wide ends at 650 and is broken on a page 595
        // wide. Overhang within the tolerance is accepted.
        if (zx < -HaruFortsetzbar::TOLERANZ || zx + vollBreite > m_ort.seitenBreite + HaruFortsetzbar::TOLERANZ) {
            umbrechen = true;
            // Narrows to the right edge of the flow only if that is a real reduction; within a
            // row, the widest stretch and both margins must also still fit.
            if (bisRand > 0 && bisRand < lw && (!m_inZeile || bisRand >= breitesterLauf() + 2 * randHorizontal)) {
                lw = bisRand;
            }
        }
    }
    return lw;
}

// Appends the lines from byte offset ab of the prepared text to those already in the cache. The
// caller must have set cache.hoehe to the height without these lines, since each one is added to
// it.
void HaruText::brecheUm(HaruTextCacheInfo& cache, HPDF_Font font, float verfuegbar,
                        std::string::size_type ab) const {
    const std::string& vorbereitet = cache.vorbereitet.empty() ? *cache.ausgabeText : cache.vorbereitet;
    std::vector<HaruZeilenUmbruch::Zeile> zeilen;
    HaruZeilenUmbruch(font, m_text->getFontGroesse()).brich(vorbereitet, cache.trennstellen, verfuegbar, ab, zeilen);
    for (HaruZeilenUmbruch::Zeile& zeile : zeilen) {
        cache.hoehe += cache.zeilenAbstand + cache.zeilenHoehe;
        // The width only grows, so after the rest was broken again it still covers the lines drawn
        // on earlier pages.
        if (zeile.breite > cache.breite) {
            cache.breite = zeile.breite;
        }
        cache.zeilenBreiten.push_back(zeile.gezeichnet);
        // The start offset of each line lets stueckeNeuLegen resume exactly at the first undrawn
        // one.
        cache.zeilenAnfang.push_back(zeile.anfang);
        cache.zeilen.push_back(std::move(zeile.text));
    }
}

// Answers 0 until the text has been measured, and also when its measures are not finite.
float HaruText::eigenerAbstand(bool davor) const {
    if (!m_cacheGueltig || !m_endlich) {
        return 0;
    }
    return davor ? m_cache.abstandDavor : m_cache.abstandDanach;
}

void HaruText::verwirfEigenenAbstand(bool /*davor*/) {
    // Laid out again when next measured: the spacing rules answer 0 for the refused side.
    m_cacheGueltig = false;
}

// Gives the widest stretch the line breaker reports for this text. The value is kept once
// measured, except for page texts, whose filled-in numbers can change. Without a font fetched
// earlier, or with an unusable size, it is 0.
float HaruText::breitesterLauf() const {
    if (m_breitesterLauf >= 0 && !m_seitenText) {
        return m_breitesterLauf;
    }
    HPDF_Font font = m_cache.font;
    if (font == nullptr || !isSchriftGueltig()) {
        return 0;
    }
    const HaruZeilenUmbruch umbruch(font, m_text->getFontGroesse());
    // This result is not stored, because page placeholders are still unfilled at this stage and
    // the prepared text may differ later.
    if (m_cache.ausgabeText == nullptr) {
        // Not laid out yet: the text as printed.
        std::string vorbereitet;
        HaruZeilenUmbruch::Trennstellen trennstellen;
        const std::string text = LiteralText::withoutDropped(m_text->getText());
        HaruZeilenUmbruch::bereite(text, vorbereitet, trennstellen);
        return umbruch.breitesteStrecke(vorbereitet.empty() ? LiteralText::withoutSoftHyphens(text) : vorbereitet,
                                        trennstellen);
    }
    m_breitesterLauf = umbruch.breitesteStrecke(
        m_cache.vorbereitet.empty() ? *m_cache.ausgabeText : m_cache.vorbereitet, m_cache.trennstellen);
    return m_breitesterLauf;
}

void HaruText::setzeKuerzung(float punkte) {
    if (punkte == m_kuerzung) {
        return;
    }
    m_kuerzung = punkte;
    pruefeLayout();
}

// An unset place is ignored, so the last known one stays in force; an equal one costs nothing.
void HaruText::setzeOrt(HaruSeitenInfo* seite, float links, float /*breite*/) {
    const HaruOrt neu = HaruOrt::auf(seite, links);
    if (!neu.gesetzt || neu == m_ort) {
        return;
    }
    m_ort = neu;
    pruefeLayout();
}

// Drops the layout only if the current place or shortening would give another width or another
// decision to break. Once a piece has been drawn the layout must stay, because m_stueckVon counts
// its lines; stueckeNeuLegen then handles the change.
void HaruText::pruefeLayout() {
    if (!m_cacheGueltig || m_stueckVon > 0 || m_cache.ausgabeText == nullptr || m_cache.ausgabeText->empty()) {
        return;
    }
    // Laid out elsewhere: again only where this place changes the layout.
    bool umbrechen = false;
    // Calculates from the width originally offered, not from the narrowed one. Otherwise each
    // check would shorten the result of the previous one again.
    const float randHorizontal = m_text->getRand().getFloat(m_cache.angebot, DruckPosition::PT);
    const float lw = layoutBreite(m_cache.angebot, m_cache.vollBreite, randHorizontal, umbrechen);
    if (lw != m_cache.layoutBreite || umbrechen != m_cache.umgebrochen) {
        m_cacheGueltig = false;
    }
}

float HaruText::getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit /*einheit*/) {
    cacheFuellen(seite, referenzBreite);
    return m_cache.breite;
}

float HaruText::getHoehe(HaruSeitenInfo* seite, float /*referenzHoehe*/, float referenzBreite,
                         DruckPosition::PosEinheit /*einheit*/) {
    cacheFuellen(seite, referenzBreite);
    return m_cache.hoehe;
}

// Gives the part of the height that lies below the y position, matching the alignment in zeichne.
// For a height of 40 this is 0 when aligned to the bottom, 20 when centred and 40 otherwise.
float HaruText::getDruckPosHoehe(HaruSeitenInfo* seite, float /*referenzHoehe*/, float referenzBreite,
                                 DruckPosition::PosEinheit /*einheit*/) {
    cacheFuellen(seite, referenzBreite);
    const int32_t ausrichtung = m_text->getAusrichtung();
    if ((ausrichtung & DruckAttribute::AUSRICHTUNG_UNTEN) != 0) {
        return 0;
    }
    if ((ausrichtung & DruckAttribute::AUSRICHTUNG_MITTE) != 0) {
        return m_cache.hoehe * 0.5f;
    }
    return m_cache.hoehe;
}

// Returns where the text starts and puts the left edge of its box into boxX; only the text is
// moved by the margin. With x 100, width 200, a line of 50 and margin 5, right alignment gives box
// 250 and text 245, left alignment 100 and 105. Centred text ignores the margin.
float HaruText::zeilenX(float x, float elementBreite, float zeilenBreite, float& boxX) const {
    const int32_t horizontal = m_text->getAusrichtung() & DruckAttribute::AUSRICHTUNG_HORIZONTAL_MASKE;
    if ((horizontal & DruckAttribute::AUSRICHTUNG_RECHTS) != 0) {
        boxX = x + elementBreite - zeilenBreite;
        return boxX - m_cache.randHorizontal;
    }
    if ((horizontal & DruckAttribute::AUSRICHTUNG_ZENTRIERT) != 0) {
        boxX = x + (elementBreite - zeilenBreite) * 0.5f;
        return boxX;
    }
    boxX = x;
    return x + m_cache.randHorizontal;
}

// Reports the area of the visible glyphs to the line check. Blanks and control bytes at both ends
// are left out, so trailing blanks beyond an edge do not count, and a line of blanks is not
// reported at all.
void HaruText::pruefeZeile(const HaruSeitenInfo& seite, const std::string& text, float x, float grundlinie,
                           HPDF_Font font, float breite) const {
    const std::string::size_type laenge = std::min(text.size(), MAX_TEXT_LAENGE);
    std::string::size_type von = 0;
    std::string::size_type bis = laenge;
    while (von < bis && static_cast<unsigned char>(text[von]) <= ' ') {
        ++von;
    }
    while (bis > von && static_cast<unsigned char>(text[bis - 1]) <= ' ') {
        --bis;
    }
    if (von == bis) {
        return; // no glyph
    }
    const float skalierung = m_text->getFontGroesse() / 1000.0f;
    const float anfang = von == 0 ? x : x + textBreite(font, text.data(), von, skalierung);
    const bool ganz = von == 0 && bis == text.size();
    // A width passed in covers the complete line, so it is usable only if nothing was trimmed or
    // cut; a negative one means unknown.
    const float laengeGezeigt =
        breite >= 0 && ganz ? breite : textBreite(font, text.data() + von, bis - von, skalierung);
    // Signs are turned because y grows downwards: with the baseline at 100, an ascent of 9 and a
    // descent of -2, the line spans 91 to 102.
    const float oben = -m_cache.aufstieg;
    const float unten = -m_cache.abstieg;
    HaruZeilenPruefung& pruefung = m_dokument->getZeilenPruefung();
    const float winkel = m_text->getWinkel();
    // Only a positive angle rotates, as in zeigeText; both tests must agree or the check sees
    // another position than the one drawn. Rotated extents are given relative to x, the point the
    // line turns around.
    const float grad = winkel > 0 ? HaruZeichenHilfe_winkel(winkel) : 0.0f;
    if (grad != 0) {
        pruefung.zeileGedreht(seite, *m_text, x, grundlinie, anfang - x, anfang - x + laengeGezeigt, oben, unten, grad);
    } else {
        pruefung.zeile(seite, *m_text, anfang, grundlinie + oben, anfang + laengeGezeigt, grundlinie + unten);
    }
}

// Checks and draws a single line with its start at x on the given baseline. breite is its width if
// already known, or negative to have it measured.
void HaruText::zeigeText(const HaruSeitenInfo& seite, const std::string& text, float x, float grundlinie,
                         HPDF_Font font, const HPDF_RGBColor& farbe, float breite) const {
    pruefeZeile(seite, text, x, grundlinie, font, breite);
    HPDF_Page page = seite.seite;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, m_text->getFontGroesse());
    // Each element starts from a saved state, mostly black: an equal fill colour is not written again.
    const HPDF_RGBColor aktuell = HPDF_Page_GetRGBFill(page);
    if (aktuell.r != farbe.r || aktuell.g != farbe.g || aktuell.b != farbe.b) {
        HPDF_Page_SetRGBFill(page, farbe.r, farbe.g, farbe.b);
    }
    const float winkel = m_text->getWinkel();
    if (winkel > 0) {
        const float r = HaruZeichenHilfe_winkel(winkel) / 180.0f * 3.1415925f;
        // The text matrix sets rotation and position in one step, so the line turns around its own
        // starting point.
        HPDF_Page_SetTextMatrix(page, std::cos(r), std::sin(r), -std::sin(r), std::cos(r), x, -grundlinie);
    } else {
        // Counts from the origin, since beginning a text object resets the text position.
        HPDF_Page_MoveTextPos(page, x, -grundlinie);
    }
    if (text.size() > MAX_TEXT_LAENGE) {
        VEMOPRINT_LOG_ERROR(256, "Text mit %lu Bytes ist zu lang - wird nach %lu Bytes abgeschnitten",
                            static_cast<unsigned long>(text.size()), static_cast<unsigned long>(MAX_TEXT_LAENGE));
        HPDF_Page_ShowText(page, text.substr(0, MAX_TEXT_LAENGE).c_str());
    } else {
        HPDF_Page_ShowText(page, text.c_str());
    }
    HPDF_Page_EndText(page);
}

// Takes its position and thickness from the font's depth, which is negative: at -2 the stroke runs
// 1 below the baseline and is 0.4 thick. It must follow the end of the text object, as PDF allows
// no path inside one.
void HaruText::unterstreiche(HPDF_Page page, float x, float grundlinie, float laenge) const {
    const float y = grundlinie - m_cache.unterlaenge * 0.5f;
    HPDF_Page_SetLineWidth(page, m_cache.unterlaenge / -5.0f);
    HPDF_Page_MoveTo(page, x, -y);
    HPDF_Page_LineTo(page, x + laenge, -y);
    HPDF_Page_Stroke(page);
}

// Draws the whole text and returns the box it occupies. Depending on the alignment, y is the lower
// edge, the middle or the upper edge of that box. If the text cannot be drawn, the box has no size
// and no frame appears.
HaruBox HaruText::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    VEMOPRINT_TRACE_ENTER("HaruText::zeichne");
    HPDF_RGBColor farbe;
    konvertiereFarbe(m_text->getFarbe(), farbe);
    cacheFuellen(seite, breite);
    if (!isSchriftGueltig()) {
        return HaruBox(x, y, 0, 0);
    }
    HaruBox box(x, y, m_cache.breite, m_cache.hoehe);
    const float w = zeichenBreite(breite);
    const int32_t ausrichtung = m_text->getAusrichtung();
    const float basis = y + m_cache.abstandDavor + m_cache.oberlaenge;
    float grundlinie;
    if ((ausrichtung & DruckAttribute::AUSRICHTUNG_UNTEN) != 0) {
        grundlinie = basis - m_cache.hoehe + m_cache.randVertikal;
        box.y = y - m_cache.hoehe;
    } else if ((ausrichtung & DruckAttribute::AUSRICHTUNG_MITTE) != 0) {
        grundlinie = basis - m_cache.hoehe * 0.5f;
        box.y = y - m_cache.hoehe * 0.5f;
    } else {
        grundlinie = basis + m_cache.randVertikal;
    }
    if (!m_endlich) {
        VEMOPRINT_LOG_ERROR(256, "Nicht endliche Abmessung fuer Text >%s< - Ausgabe wird ignoriert",
                            PrintUtil_valueLengthText(*m_cache.ausgabeText).c_str());
        return HaruBox(x, y, 0, 0);
    }
    // The sum is checked as well as its parts, because finite values can still overflow when
    // added.
    if (!HaruZeichenHilfe_endlich("Text", {x, y, w, grundlinie, x + w + box.breite, m_text->getWinkel()})) {
        return HaruBox(x, y, 0, 0);
    }
    HPDF_Page page = seite->seite;
    HPDF_Font font = getHPDFFont();
    const bool unterstrichen = m_text->isUnterstrichen();
    if (m_cache.zeilen.empty()) {
        float boxX;
        const float zx = zeilenX(x, w, m_cache.breite, boxX);
        box.x = boxX;
        // Measured as drawn unless the layout measured its no-break form.
        zeigeText(*seite, *m_cache.ausgabeText, zx, grundlinie, font, farbe,
                  m_cache.vorbereitet.empty() ? m_cache.breite : -1.0f);
        if (unterstrichen) {
            unterstreiche(page, zx, grundlinie, m_cache.breite);
        }
    } else {
        zeichneZeilen(*seite, x, w, 0, m_cache.zeilen.size(), grundlinie, box);
    }
    zeichneRahmen(seite, box, HaruBox(x, y, breite, hoehe), w);
    VEMOPRINT_TRACE_LEAVE("HaruText::zeichne");
    return box;
}

// Draws the lines from von up to but not including bis; grundlinie is the baseline of the first
// one. The box passed in is only widened to the left here, its size is the caller's business.
void HaruText::zeichneZeilen(const HaruSeitenInfo& seite, float x, float w, size_t von, size_t bis,
                             float grundlinie, HaruBox& box) const {
    HPDF_Page page = seite.seite;
    HPDF_RGBColor farbe;
    konvertiereFarbe(m_text->getFarbe(), farbe);
    HPDF_Font font = m_cache.font;
    const bool unterstrichen = m_text->isUnterstrichen();
    const bool links = (m_text->getAusrichtung() & DruckAttribute::AUSRICHTUNG_HORIZONTAL_MASKE) == 0;
    const float skalierung = m_text->getFontGroesse() / 1000.0f;
    for (size_t i = von; i < bis; ++i) {
        const std::string& zeile = m_cache.zeilen[i];
        float lw = 0;
        // A left-aligned line without underline is placed without its width, so measuring is
        // skipped.
        if (unterstrichen || !links) {
            lw = textBreite(font, zeile.data(), zeile.size(), skalierung);
        }
        float boxX;
        const float zx = zeilenX(x, w, lw, boxX);
        // Without an element width, right-aligned and centred lines reach left of x; the box
        // follows the one that reaches furthest.
        if (boxX < box.x) {
            box.x = boxX;
        }
        zeigeText(seite, zeile, zx, grundlinie, font, farbe,
                  i < m_cache.zeilenBreiten.size() ? m_cache.zeilenBreiten[i] : -1.0f);
        if (unterstrichen) {
            unterstreiche(page, zx, grundlinie, lw);
        }
        grundlinie += m_cache.zeilenAbstand + m_cache.zeilenHoehe;
    }
}

// Frames the area offered to the text, or the drawn box if RAHMEN_GEZEICHNET is set. A width w
// other than 0 overrides both: with a drawn box of 80 by 20 and w 120, the frame is 120 by 20. An
// empty text gets no frame.
void HaruText::zeichneRahmen(HaruSeitenInfo* seite, const HaruBox& box, HaruBox rahmenBox, float w) {
    const DruckAttribute::RahmenArt rahmenArt = m_text->getRahmen();
    VEMOPRINT_LOG_DEBUG(64, "Benutze Rahmen: %d", static_cast<int>(rahmenArt));
    if (rahmenArt != DruckAttribute::RAHMEN_KEIN && !m_cache.ausgabeText->empty()) {
        HaruRahmen rahmen(m_dokument, rahmenArt, m_text->getRahmenDicke().getFloat(0, DruckPosition::PT),
                          m_text->getRahmenLinienArt());
        // Saved first because taking over the drawn box replaces x, while a frame of width w
        // starts at the element's own x.
        const float x = rahmenBox.x;
        if ((rahmenArt & DruckAttribute::RAHMEN_GEZEICHNET) != 0) {
            rahmenBox = box;
        }
        if (w != 0) {
            rahmenBox.breite = w;
            rahmenBox.x = x;
        }
        rahmen.zeichne(seite, rahmenBox.x, rahmenBox.y, rahmenBox.breite, rahmenBox.hoehe);
    }
}

// A layout narrowed by its place is also aligned and framed in that narrower width; otherwise only
// a width set on the element counts.
float HaruText::zeichenBreite(float breite) const {
    return m_cache.begrenzt ? m_cache.layoutBreite : elementBreite(breite);
}

// 0 stands for no width of its own. Lines are then aligned to the point x: right-aligned ones end
// there, less the margin, and centred ones lie around it.
float HaruText::elementBreite(float breite) const {
    const DruckPosition& gesetzt = m_text->getPosInfo().breite;
    return gesetzt.getWert() != 0.0 ? gesetzt.getFloat(breite, DruckPosition::PT) : 0;
}

// Counts what can be divided among pages: 0 if there is nothing to print, 1 for an unbroken text,
// whose zeilen is empty, otherwise the number of lines.
size_t HaruText::einheiten() const {
    if (!isSchriftGueltig() || m_cache.ausgabeText == nullptr || m_cache.ausgabeText->empty()) {
        return 0;
    }
    return m_cache.zeilen.empty() ? 1 : m_cache.zeilen.size();
}

float HaruText::hoeheVonBis(size_t von, size_t bis) const {
    const size_t anzahl = m_cache.zeilen.size();
    if (anzahl == 0 || (von == 0 && bis == anzahl)) {
        return m_cache.hoehe;
    }
    const float zeilen = static_cast<float>(bis - von);
    float hoehe = 2 * m_cache.randVertikal + zeilen * m_cache.zeilenHoehe + (zeilen - 1) * m_cache.zeilenAbstand;
    if (von == 0) {
        hoehe += m_cache.abstandDavor;
    }
    if (bis == anzahl) {
        hoehe += m_cache.abstandDanach;
    }
    return hoehe;
}

// The queries and zeichneStueck all find the end of a piece here, so the height announced for a
// platz is the height then drawn.
size_t HaruText::stueckEnde(float platz) const {
    return HaruFortsetzbar_passendesEnde(m_stueckVon, einheiten(), platz,
                                         [this](size_t von, size_t bis) { return hoeheVonBis(von, bis); });
}

bool HaruText::stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float /*hoehe*/, float /*davor*/,
                               float /*danach*/) {
    // Reset before setzeOrt, since pruefeLayout leaves the layout untouched while a piece counts
    // as drawn. The place in turn must be known before measuring.
    m_stueckVon = 0;
    setzeOrt(seite, links, breite);
    cacheFuellen(seite, breite);
    return einheiten() > 0;
}

// Adapts the undrawn lines to the width on the next page and leaves the drawn ones alone. While
// nothing has been drawn, the text is simply measured as at the beginning.
void HaruText::stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float /*hoehe*/) {
    if (m_stueckVon == 0) {
        setzeOrt(seite, links, breite);
        cacheFuellen(seite, breite);
        return;
    }
    setzeOrt(seite, links, breite);
    // An unbroken or finished text has no rest to break.
    if (m_cache.zeilen.empty() || m_stueckVon >= m_cache.zeilen.size() || !m_endlich) {
        return;
    }
    bool umbrechen = false;
    const float randHorizontal = m_text->getRand().getFloat(m_cache.angebot, DruckPosition::PT);
    float lw = layoutBreite(m_cache.angebot, m_cache.vollBreite, randHorizontal, umbrechen);
    if (!umbrechen && m_cache.umgebrochen) {
        // A broken one-line text stays broken on the following pages.
        lw = m_cache.angebot;
    }
    if (lw == m_cache.layoutBreite) {
        return;
    }
    // The undrawn rest is broken again, from its first character, for this page.
    const std::string::size_type ab = m_cache.zeilenAnfang[m_stueckVon];
    m_cache.zeilen.resize(m_stueckVon);
    m_cache.zeilenAnfang.resize(m_stueckVon);
    m_cache.zeilenBreiten.resize(m_stueckVon);
    m_cache.layoutBreite = lw;
    m_cache.begrenzt = true;
    m_cache.randHorizontal = m_text->getRand().getFloat(lw, DruckPosition::PT);
    // Counts the drawn lines as well, so that hoehe again covers the whole text once brecheUm has
    // added the rest; hoeheVonBis relies on that for the full range.
    m_cache.hoehe = m_cache.abstandDavor + m_cache.abstandDanach - m_cache.zeilenAbstand + 2 * m_cache.randVertikal +
                    static_cast<float>(m_stueckVon) * (m_cache.zeilenAbstand + m_cache.zeilenHoehe);
    brecheUm(m_cache, m_cache.font, lw - 2 * m_cache.randHorizontal, ab);
    m_endlich = std::isfinite(m_cache.breite) && std::isfinite(m_cache.hoehe) && std::isfinite(m_cache.randHorizontal);
}

// One line is the least that can be placed. Ask only while something is undrawn, because the range
// is not checked against the end.
float HaruText::mindestHoehe() const { return hoeheVonBis(m_stueckVon, m_stueckVon + 1); }

float HaruText::restHoehe() const { return hoeheVonBis(m_stueckVon, einheiten()); }

float HaruText::stueckHoehe(float platz) const { return hoeheVonBis(m_stueckVon, stueckEnde(platz)); }

bool HaruText::schliesstAb(float platz) const { return stueckEnde(platz) >= einheiten(); }

// The finished case needs its own answer, as hoeheVonBis would still charge margins for an empty
// range.
float HaruText::restNach(float platz) const {
    const size_t bis = stueckEnde(platz);
    return bis >= einheiten() ? 0 : hoeheVonBis(bis, einheiten());
}

// Draws as much of the rest as fits into platz. If everything goes into one piece, zeichne takes
// over with its vertical alignment; a partial piece hangs with its upper edge at y.
HaruBox HaruText::zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, float platz) {
    const size_t von = m_stueckVon;
    const size_t bis = stueckEnde(platz);
    // Advances before drawing, and only after the end was derived from the old value. A piece that
    // cannot be drawn therefore counts as done and does not return on the next page.
    m_stueckVon = bis;
    if (m_cache.zeilen.empty() || (von == 0 && bis == m_cache.zeilen.size())) {
        return zeichne(seite, x, y, breite, hoehe);
    }
    HaruBox box(x, y, m_cache.breite, hoeheVonBis(von, bis));
    const float w = zeichenBreite(breite);
    // The distance before belongs to the first piece only, just as hoeheVonBis counts it.
    const float grundlinie = y + (von == 0 ? m_cache.abstandDavor : 0) + m_cache.oberlaenge + m_cache.randVertikal;
    if (!m_endlich || !HaruZeichenHilfe_endlich("Text", {x, y, w, grundlinie, box.hoehe, x + w + box.breite})) {
        return HaruBox(x, y, 0, 0);
    }
    zeichneZeilen(*seite, x, w, von, bis, grundlinie, box);
    zeichneRahmen(seite, box, HaruBox(x, y, breite, box.hoehe), w);
    return box;
}
