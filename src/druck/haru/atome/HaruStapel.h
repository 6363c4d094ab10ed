// The stack of a stacked atom (HaruStapelAtom): the pieces of children
// stacked one below the other, as a flow-text box and a column draw them over
// several pages: a child that can continue (text, box, row, column) by its
// own pieces, every other child whole.
//
// Contract: legen comes first; it takes the container's children (not owned;
// they must outlive the stack), begins the continuable ones at their left
// edges and puts the cursor at the start; the container then answers
// HaruFortsetzbar through it. Between two pieces the queries (mindestHoehe,
// restHoehe, stueckHoehe, schliesstAb, restNach) may be asked any number of
// times and answer for the piece at the cursor; then zeichne draws that piece
// below y and answers the bottom of what it drew, or ueberspringe leaves it
// out; either moves the cursor past it. neuLegen lays the undrawn rest out
// again for the next page before its piece is asked for; istFertig answers
// whether nothing is left. A piece holds the container's spacing before when
// it is the first, its spacing after when it is the last, and raum (the
// frame's lower half) in any case.
#pragma once

#include "druck/haru/atome/HaruContainer.h"
#include "druck/haru/atome/HaruFortsetzbar.h"

#include <cstddef>
#include <map>
#include <vector>

class HaruStapel {
public:
    void legen(const HaruContainer::kinder_t& kinder, HaruSeitenInfo* seite, float links, float breite, float hoehe,
               bool mitKinderAbstand, float raum, float davor, float danach);
    // The undrawn rest laid out again for another page.
    void neuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe);

    float mindestHoehe() const { return plane(-HaruFortsetzbar::ALLES).hoehe; }
    float restHoehe() const;
    float stueckHoehe(float platz) const { return plane(platz).hoehe; }
    bool schliesstAb(float platz) const { return plane(platz).fertig; }
    float restNach(float platz) const;
    // Draws the piece into platz below y, answers the bottom of what it drew and moves the cursor past it.
    float zeichne(HaruSeitenInfo* seite, float x, float y, float hoehe, float platz);
    // Moves the cursor past the piece into platz without drawing it (a piece left out).
    void ueberspringe(float platz);
    // The spacing before that the next piece holds.
    float anfang() const { return m_begonnen ? 0 : m_davor; }
    bool istFertig() const { return m_teil >= m_teile.size(); }
    bool istBegonnen() const { return m_begonnen; }
    float getBreite() const { return m_breite; }

private:
    struct Teil {
        HaruElement* kind;
        HaruFortsetzbar* fort; // a child that can be drawn in pieces, else null
        float dx;
        float dy;    // vertical offset unless a percentage
        float davor;  // spacing before the child drawn whole
        float danach; // and after it
        float hoehe;  // the child drawn whole, with its spacing
    };

    // Child i's height drawn whole at its place, with its spacing as the rules leave it (the child before
    // is measured again when its spacing after is refused).
    void messe(size_t i, HaruSeitenInfo* seite, float links, float hoehe);
    struct Plan {
        size_t ende = 0;        // the first part the piece does not finish
        size_t stueckTeil = 0;  // the part drawn as a piece into teilPlatz, when stueck
        bool stueck = false;
        bool teilweise = false; // that part goes on in the next piece (it is part ende)
        float teilPlatz = 0;
        float hoehe = 0;
        bool fertig = false;
    };

    bool istBegonnen(size_t teil) const { return teil == m_teil && m_teilBegonnen; }

    float versatz(size_t teil) const;
    float teilRest(size_t teil) const;
    // The piece into platz; remembered until the cursor or the layout moves, so that nested
    // containers plan each piece once.
    const Plan& plane(float platz) const;
    Plan berechnePlan(float platz) const;
    void vergiss();

    std::vector<Teil> m_teile;
    size_t m_teil = 0;
    bool m_teilBegonnen = false;
    bool m_begonnen = false;
    bool m_mitKinderAbstand = false;
    float m_raum = 0;
    float m_davor = 0;
    float m_danach = 0;
    float m_breite = 0;
    mutable std::map<float, Plan> m_plaene;
    mutable float m_rest = 0;
    mutable bool m_restBekannt = false;
};
