// Interface of the atoms whose content may continue over several pages: a
// text by its lines, a flow-text box and a column by their children, a row by
// its children side by side (each child that crosses the cut goes on in the
// next piece). A nested text, box, row or column continues by its own pieces.
//
// Contract: stueckeBeginnen lays the atom out for the page it starts on (its
// left edge links, the width and height offered there), puts the cursor at
// its start and answers whether it can be drawn in pieces; it comes first.
// davor and danach are the element's spacing, kept in the first and last
// piece (a text keeps its own and is given 0). stueckeNeuLegen lays the
// undrawn rest out again for the next page before its piece is measured.
// A piece is what fits into platz points: whole lines of texts, whole
// children of other kinds, at least the first remaining unit; zeichneStueck
// draws it top-aligned (each framed element inside its own frame) and moves
// the cursor past it. The heights are those of the current layout.
//
// Call order: stueckeBeginnen; then, per piece, stueckeNeuLegen when the
// piece goes on a new page, any number of queries (mindestHoehe, restHoehe,
// stueckHoehe, schliesstAb, restNach; they answer for the piece at the cursor
// and move nothing), then zeichneStueck with the platz asked about, which
// answers the box it covered; istFertig after it answers whether that was the
// last piece.
#pragma once

#include "druck/haru/atome/HaruElement.h"

class HaruFortsetzbar {
public:
    // What fits within platz counts up to this rounding of the pieces' sums.
    static constexpr float TOLERANZ = 0.001f;
    // A height that gives room for every remaining unit.
    static constexpr float ALLES = 1e30f;

    virtual ~HaruFortsetzbar();

    virtual bool stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                                 float danach) = 0;
    virtual void stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) = 0;
    // The smallest piece that can come next.
    virtual float mindestHoehe() const = 0;
    // All that is left, drawn as one piece.
    virtual float restHoehe() const = 0;
    // The height of the piece that goes into platz.
    virtual float stueckHoehe(float platz) const = 0;
    // Whether the piece that goes into platz is the last one.
    virtual bool schliesstAb(float platz) const = 0;
    // What is left after the piece that goes into platz, drawn as one piece.
    virtual float restNach(float platz) const = 0;
    virtual HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe,
                                  float platz) = 0;
    virtual bool istFertig() const = 0;
};

#include <cmath>
#include <cstddef>
#include <map>

// The plan of a container's piece into platz, made once per height until the container forgets its
// plans (its cursor or layout moved); a height that is not a number counts as 0.
template <typename Plan, typename Rechne>
const Plan& HaruFortsetzbar_plan(std::map<float, Plan>& plaene, float platz, const Rechne& rechne) {
    if (std::isnan(platz)) {
        platz = 0;
    }
    const auto gemerkt = plaene.find(platz);
    if (gemerkt != plaene.end()) {
        return gemerkt->second;
    }
    return plaene.emplace(platz, rechne(platz)).first->second;
}

// The largest end in (von, anzahl] whose piece fits into platz; von + 1 when none does.
template <typename Hoehe>
size_t HaruFortsetzbar_passendesEnde(size_t von, size_t anzahl, float platz, const Hoehe& hoehe) {
    size_t unten = von + 1;
    size_t oben = anzahl;
    while (unten < oben) {
        const size_t mitte = unten + (oben - unten + 1) / 2;
        if (hoehe(von, mitte) <= platz + HaruFortsetzbar::TOLERANZ) {
            unten = mitte;
        } else {
            oben = mitte - 1;
        }
    }
    return unten;
}
