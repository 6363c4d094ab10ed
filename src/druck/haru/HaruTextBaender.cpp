/*
 * Finds where an atom's texts will stand by measuring it, without drawing. Both entry functions
 * descend through rows recursively and hand the row's own width down as the width its children's
 * positions and widths refer to; one gathers x spans, the other boxes. The results match the
 * drawing only if the widths and heights passed in are those used for drawing.
 */
#include "druck/haru/HaruTextBaender.h"

#include "druck/DruckAtom.h"
#include "druck/DruckText.h"
#include "druck/haru/atome/HaruLinie.h"
#include "druck/haru/atome/HaruRechteck.h"
#include "druck/haru/atome/HaruText.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "druck/haru/atome/HaruZeile.h"

#include <memory>

namespace {

// The atom's set width at the offered width; 0 when none is set.
float gesetzteBreite(const HaruElement& atom, float breite) {
    const DruckPosition& gesetzt = atom.getDruckElement()->getPosInfo().breite;
    return gesetzt.getWert() != 0.0 ? gesetzt.getFloat(breite, DruckPosition::PT) : 0.0f;
}

float breiteVon(HaruElement& atom, HaruSeitenInfo* seite, float breite) {
    const float eigene = gesetzteBreite(atom, breite);
    // A set width of zero or less falls back to the measured one.
    return eigene > 0 ? eigene : atom.getBreite(seite, breite, DruckPosition::PT);
}

// The width a row lays its children out in.
float zeilenBreite(const HaruZeile& zeile, float breite) {
    const float eigene = gesetzteBreite(zeile, breite);
    return eigene > 0 ? eigene : breite;
}

void textBand(HaruText& text, HaruSeitenInfo* seite, float x, float y, float breite, float referenzHoehe,
              std::vector<HaruSeitenBox>& baender) {
    // Measured before the cache is read, because the text and inner margin taken from the cache
    // below belong to the layout of the last measuring.
    const float h = text.getHoehe(seite, referenzHoehe, breite, DruckPosition::PT);
    const HaruText::HaruTextCacheInfo& cache = text.getCache();
    if (cache.ausgabeText == nullptr || cache.ausgabeText->empty()) {
        return; // no line
    }
    // A bottom or middle aligned text stands above the place it is drawn at.
    const float oben = y + text.getDruckPosHoehe(seite, referenzHoehe, breite, DruckPosition::PT) - h;
    const float w = breiteVon(text, seite, breite);
    const DruckText& element = static_cast<const DruckText&>(*text.getDruckElement());
    if (element.getWinkel() > 0 || element.getTyp() == DruckAtom::TEXT_FREI) {
        baender.emplace_back(x, oben, x + w, oben + h);
        return;
    }
    // With h = 30, an own spacing of 4 at both ends and an inner margin of 2, the band runs from
    // oben + 6 to oben + 24. When spacing and margin use up the height, no band is added.
    const float von = oben + text.eigenerAbstand(true) + cache.randVertikal;
    const float bis = oben + h - text.eigenerAbstand(false) - cache.randVertikal;
    if (bis > von) {
        baender.emplace_back(x, von, x + w, bis);
    }
}

} // namespace

void HaruTextBaender_spannen(HaruElement& atom, HaruSeitenInfo* seite, float links, float breite,
                             std::vector<std::pair<float, float> >& spannen) {
    if (HaruZeile* zeile = dynamic_cast<HaruZeile*>(&atom)) {
        const float rw = zeilenBreite(*zeile, breite);
        for (const std::unique_ptr<HaruElement>& kind : zeile->getKinder()) {
            const float cx = kind->getDruckElement()->getPosInfo().x.getFloat(rw, DruckPosition::PT);
            // The offsets add up on the way down: a row at 50 holding a row at x = 20 starts the
            // inner children's spans from 70.
            HaruTextBaender_spannen(*kind, seite, links + cx, rw, spannen);
        }
        return;
    }
    spannen.emplace_back(links, links + breiteVon(atom, seite, breite));
}

void HaruTextBaender_sammle(HaruElement& atom, HaruSeitenInfo* seite, float x, float y, float breite,
                            float referenzHoehe, std::vector<HaruSeitenBox>& baender) {
    // The special kinds are tested first, since the general case at the end would take a text's or
    // a row's whole height.
    if (HaruText* text = dynamic_cast<HaruText*>(&atom)) {
        textBand(*text, seite, x, y, breite, referenzHoehe, baender);
        return;
    }
    if (dynamic_cast<HaruLinie*>(&atom) != nullptr || dynamic_cast<HaruRechteck*>(&atom) != nullptr) {
        return;
    }
    if (HaruZeile* zeile = dynamic_cast<HaruZeile*>(&atom)) {
        const float rw = zeilenBreite(*zeile, breite);
        // The row's height serves only as the reference for the children's y; they are themselves
        // measured at the unchanged referenzHoehe, like the row.
        const float rh = zeile->getHoehe(seite, referenzHoehe, rw, DruckPosition::PT);
        for (const std::unique_ptr<HaruElement>& kind : zeile->getKinder()) {
            const DruckElement& element = *kind->getDruckElement();
            const float cy = element.getPosInfo().y.getFloat(rh, DruckPosition::PT);
            HaruTextBaender_sammle(*kind, seite, HaruZeichenHilfe_links(element, x, rw), y + cy, rw, referenzHoehe,
                                   baender);
        }
        return;
    }
    const float h = atom.getHoehe(seite, referenzHoehe, breite, DruckPosition::PT);
    baender.emplace_back(x, y, x + breiteVon(atom, seite, breite), y + h);
}
