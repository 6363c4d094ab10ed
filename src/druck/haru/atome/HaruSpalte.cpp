/*
 * Stacks children downwards in one common width, either whole or in pieces over several pages.
 * Drawn whole, getHoehe and zeichne walk the children themselves; in pieces, stueckeBeginnen hands
 * them to m_stapel, which then keeps the cursor and answers the queries. Both ways use the set
 * width, or the offered one where that yields nothing positive. A height of 0 counts as not set.
 */
#include "druck/haru/atome/HaruSpalte.h"

#include "druck/DruckSpalte.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"

HaruSpalte::HaruSpalte(HaruAtomUmfeld* dokument, const DruckSpalte* spalte)
    : HaruStapelAtom(dokument, spalte), m_spalte(spalte) {}

HaruSpalte::~HaruSpalte() {}

float HaruSpalte::spaltenBreite(float angeboten) const {
    return gesetzteBreite(m_spalte->getPosInfo().breite, angeboten);
}

float HaruSpalte::getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                           DruckPosition::PosEinheit einheit) {
    const DruckPosition& hoehe = m_spalte->getPosInfo().hoehe;
    if (hoehe.getWert() != 0.0) {
        return static_cast<float>(hoehe.get(referenzHoehe, DruckPosition::PT));
    }
    float breite = spaltenBreite(referenzBreite);
    if (breite <= 0) {
        breite = referenzBreite;
    }
    float summe = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        summe += kind->getHoehe(seite, referenzHoehe, breite, einheit);
        // A percentage y is left out of the sum, because zeichne resolves it against the very
        // height computed here.
        const DruckPosition& y = kind->getDruckElement()->getPosInfo().y;
        if (!y.isProzent()) {
            summe += static_cast<float>(y.get(referenzHoehe, DruckPosition::PT));
        }
    }
    return summe;
}

float HaruSpalte::getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) {
    return reihenBreite(seite, m_spalte->getPosInfo().breite, referenzBreite, einheit, m_spalte->getAbstand());
}

HaruBox HaruSpalte::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    HaruBox box(x, y, 0, 0);
    if (m_kinder.empty()) {
        return box;
    }
    float cw = spaltenBreite(breite);
    if (cw <= 0) {
        cw = breite;
    }
    const float ch = getHoehe(seite, hoehe, cw, DruckPosition::PT);
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckPosInfo& pos = kind->getDruckElement()->getPosInfo();
        const float cy = static_cast<float>(pos.y.get(ch, DruckPosition::PT));
        // box.hoehe is what the children before have filled. With y 100, a first child 20 high and
        // an offset of 5, the second child starts at 125.
        box.vereinige(zeichneKind(*kind, seite, HaruZeichenHilfe_links(*kind->getDruckElement(), x, cw), y + cy + box.hoehe, cw, hoehe));
    }
    // A set height is the column's height even where the children end higher up.
    if (m_spalte->getPosInfo().hoehe.getWert() != 0.0 && box.hoehe < ch) {
        box.hoehe = ch;
    }
    return box;
}

float HaruSpalte::innenBreite(float angeboten) const {
    const float cw = spaltenBreite(angeboten);
    return cw > 0 ? cw : angeboten;
}

void HaruSpalte::setzeKuerzung(float punkte) {
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        kind->setzeKuerzung(punkte);
    }
}

void HaruSpalte::setzeOrt(HaruSeitenInfo* seite, float links, float breite) {
    // Must be the same inner width that the stack is laid out in, or the children would be placed
    // for another width than they are drawn in.
    kinderOrt(seite, links, innenBreite(breite));
}

bool HaruSpalte::stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                                 float danach) {
    // A set height or a percentage y refers to the column as a whole, which a piece does not have.
    if (m_kinder.empty() || m_spalte->getPosInfo().hoehe.getWert() != 0.0 || hatProzentY()) {
        return false;
    }
    // false and 0: the stack applies no spacing rules between the children and reserves no room
    // for a frame.
    m_stapel.legen(m_kinder, seite, links, innenBreite(breite), hoehe, false, 0, davor, danach);
    return true;
}

void HaruSpalte::stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) {
    m_stapel.neuLegen(seite, links, innenBreite(breite), hoehe);
}

HaruBox HaruSpalte::zeichneStueck(HaruSeitenInfo* seite, float x, float y, float /*breite*/, float hoehe,
                                  float platz) {
    // Read before drawing, since the stack's zeichne moves the cursor and anfang is 0 from then
    // on. With y 100 and 10 points of spacing before, the first piece starts at 110 and later ones
    // at y.
    const float oben = y + m_stapel.anfang();
    const bool endlich = HaruZeichenHilfe_endlich("Spalte", {x, oben, m_stapel.getBreite(), m_stapel.stueckHoehe(platz)});
    if (!endlich) {
        // The cursor must move even though nothing is drawn; otherwise the same piece would come
        // up again and istFertig would not be reached.
        m_stapel.ueberspringe(platz);
        return HaruBox(x, y, 0, 0);
    }
    const float unten = m_stapel.zeichne(seite, x, y, hoehe, platz);
    return HaruBox(x, oben, m_stapel.getBreite(), unten - oben);
}
