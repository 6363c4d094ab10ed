#include "druck/haru/atome/HaruZeile.h"

#include "druck/DruckZeile.h"

HaruZeile::HaruZeile(HaruDokument* dokument, const DruckZeile* zeile) : HaruContainer(dokument, zeile), m_zeile(zeile) {}

HaruZeile::~HaruZeile() {}

float HaruZeile::zeilenBreite(float angeboten) const { return gesetzteBreite(m_zeile->getPosInfo().breite, angeboten); }

float HaruZeile::basisHoehe(HaruSeitenInfo* seite, float referenzHoehe, float breite) {
    const DruckPosition& hoehe = m_zeile->getPosInfo().hoehe;
    if (hoehe.getWert() != 0.0) {
        return static_cast<float>(hoehe.get(referenzHoehe, DruckPosition::PT));
    }
    float basis = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckPosition& y = kind->getDruckElement()->getPosInfo().y;
        if (y.isProzent()) {
            continue;
        }
        const float unten = kind->getDruckPosHoehe(seite, referenzHoehe, breite, DruckPosition::PT) +
                            static_cast<float>(y.get(referenzHoehe, DruckPosition::PT));
        if (unten > basis) {
            basis = unten;
        }
    }
    return basis;
}

float HaruZeile::ueberhang(HaruSeitenInfo* seite, float referenzHoehe, float breite, float basis) {
    float groesster = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckPosition& y = kind->getDruckElement()->getPosInfo().y;
        if (!y.isProzent()) {
            continue;
        }
        const float ueber = kind->getHoehe(seite, referenzHoehe, breite, DruckPosition::PT) +
                            static_cast<float>(y.get(basis, DruckPosition::PT)) - basis;
        if (ueber > groesster) {
            groesster = ueber;
        }
    }
    return groesster;
}

float HaruZeile::getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                          DruckPosition::PosEinheit /*einheit*/) {
    float breite = zeilenBreite(referenzBreite);
    if (breite <= 0) {
        breite = referenzBreite;
    }
    const float basis = basisHoehe(seite, referenzHoehe, breite);
    return basis + ueberhang(seite, referenzHoehe, breite, basis);
}

float HaruZeile::getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) {
    return reihenBreite(seite, m_zeile->getPosInfo().breite, referenzBreite, einheit, m_zeile->getAbstand());
}

HaruBox HaruZeile::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    HaruBox box(x, y, 0, 0);
    if (m_kinder.empty()) {
        return box;
    }
    float rw = zeilenBreite(breite);
    if (rw <= 0) {
        rw = breite;
    }
    const float rh = basisHoehe(seite, hoehe, rw);
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckPosInfo& pos = kind->getDruckElement()->getPosInfo();
        const float cx = static_cast<float>(pos.x.get(rw, DruckPosition::PT));
        const float cy = static_cast<float>(pos.y.get(rh, DruckPosition::PT));
        box.vereinige(zeichneKind(*kind, seite, x + cx, y + cy, rw, hoehe));
    }
    // A set height is the row's height even where the children end higher up.
    if (m_zeile->getPosInfo().hoehe.getWert() != 0.0 && box.hoehe < rh) {
        box.hoehe = rh;
    }
    return box;
}
