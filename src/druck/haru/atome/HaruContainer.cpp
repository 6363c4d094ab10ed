/*
 * Holds the child atoms in order and answers questions about them by asking each child in turn.
 * Marks, places and measurements travel down the tree this way, because a child that is itself a
 * container passes them on again. Derived atoms decide where a child goes and draw it through
 * zeichneKind, which keeps its graphics state changes from its siblings.
 */
#include "druck/haru/atome/HaruContainer.h"

#include <algorithm>

#include "druck/DruckElement.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"

HaruContainer::~HaruContainer() {}

void HaruContainer::addKind(std::unique_ptr<HaruElement> kind) {
    if (kind) {
        // m_inZeile covers a child added after this container was itself marked; children added
        // earlier are reached by setzeInZeile, so the order of building does not matter.
        if (m_inZeile || legtNebeneinander()) {
            kind->setzeInZeile();
        }
        m_kinder.push_back(std::move(kind));
    }
}

void HaruContainer::setzeInZeile() {
    HaruElement::setzeInZeile();
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        kind->setzeInZeile();
    }
}

bool HaruContainer::isEndElement() const {
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        if (kind->isEndElement()) {
            return true;
        }
    }
    return false;
}

float HaruContainer::breitesterLauf() const {
    float breitester = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        breitester = std::max(breitester, kind->breitesterLauf());
    }
    return breitester;
}

bool HaruContainer::hatProzentY() const {
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        if (kind->getDruckElement()->getPosInfo().y.isProzent()) {
            return true;
        }
    }
    return false;
}

void HaruContainer::kinderOrt(HaruSeitenInfo* seite, float links, float breite) {
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        // Only the left edge is shifted by the child's offset; the width passed on stays the
        // container's full one.
        kind->setzeOrt(seite, HaruZeichenHilfe_links(*kind->getDruckElement(), links, breite), breite);
    }
}

HaruBox HaruContainer::zeichneKind(HaruElement& kind, HaruSeitenInfo* seite, float x, float y, float breite,
                                   float hoehe) {
    // The restore belongs to a successful save only, so neither return leaves the state stack
    // unbalanced.
    if (!HaruZeichenHilfe_sichern(seite->seite)) {
        return HaruBox(x, y, 0, 0);
    }
    const HaruBox box = kind.zeichne(seite, x, y, breite, hoehe);
    HPDF_Page_GRestore(seite->seite);
    return box;
}

float HaruContainer::gesetzteBreite(const DruckPosition& breite, float angeboten) {
    return breite.getWert() == 0.0 ? 0.0f : static_cast<float>(breite.get(angeboten, DruckPosition::PT));
}

float HaruContainer::reihenBreite(HaruSeitenInfo* seite, const DruckPosition& gesetzt, float referenzBreite,
                                  DruckPosition::PosEinheit einheit, const DruckPosition& abstand) {
    float breite = gesetzteBreite(gesetzt, referenzBreite);
    if (m_kinder.empty()) {
        return breite;
    }
    if (breite <= 0) {
        breite = referenzBreite;
    }
    float summe = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        summe += kind->getBreite(seite, breite, einheit);
    }
    // Two children of 100 and 50 points with a spacing of 10 give 150 + 1 * 10 = 160. The empty
    // case has to return earlier, since size() - 1 would wrap round for it.
    return summe + static_cast<float>(m_kinder.size() - 1) * static_cast<float>(abstand.get(breite, DruckPosition::PT));
}
