/*
 * Stacks child atoms inside one box, either whole through getHoehe and zeichne or piece by piece
 * through m_stapel. Both ways first settle the width: the place is stored in m_ort, boxBreite
 * narrows against it, and the children learn the difference through setzeKuerzung. The spacing
 * between children comes from the document's spacing rules, which measuring and drawing ask in the
 * same child order. The frame is drawn after the children, once its extent is known.
 */
#include "druck/haru/atome/HaruFliesstextBox.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/haru/HaruAbstandsRegel.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruAtomUmfeld.h"
#include "druck/haru/atome/HaruRahmen.h"
#include "druck/haru/atome/HaruText.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"

#include <algorithm>
#include <memory>

HaruFliesstextBox::HaruFliesstextBox(HaruAtomUmfeld* dokument, const DruckFliesstextBox* box)
    : HaruStapelAtom(dokument, box), m_box(box) {}

HaruFliesstextBox::~HaruFliesstextBox() {}

// Answers 0 when the box has no width of its own and needs no narrowing, and callers then fall
// back to the offered width. Offered 300 with no set width, it answers 0 if 300 fits and 200 if
// only 200 are left. The shortening from the box around it applies to a set width alone, and only
// while something positive remains.
float HaruFliesstextBox::boxBreite(float angeboten) const {
    float breite = gesetzteBreite(m_box->getBreite(), angeboten);
    if (breite > 0) {
        if (m_kuerzung > 0 && breite - m_kuerzung > 0) {
            breite -= m_kuerzung;
        }
        return m_ort.innerhalbDerSeite(breite, m_inZeile, [this] { return breitesterLauf(); });
    }
    const float begrenzt = m_ort.innerhalbDerSeite(angeboten, m_inZeile, [this] { return breitesterLauf(); });
    return begrenzt < angeboten ? begrenzt : 0;
}

void HaruFliesstextBox::kuerzeKinder(float angeboten) {
    const float gesetzt = gesetzteBreite(m_box->getBreite(), angeboten);
    // The shortening is measured from the unshortened width, so it includes what this box was
    // itself told to give up: set to 300, shortened by 20 from outside and not cut further, it
    // passes 20 on to its children.
    const float kuerzung = (gesetzt > 0 ? gesetzt : angeboten) - innenBreite(angeboten);
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        kind->setzeKuerzung(kuerzung > 0 ? kuerzung : 0);
    }
}

float HaruFliesstextBox::innenBreite(float angeboten) const {
    const float bw = boxBreite(angeboten);
    return bw > 0 ? bw : angeboten;
}

void HaruFliesstextBox::setzeOrt(HaruSeitenInfo* seite, float links, float breite) {
    // The place must be stored first, since both calls below compute the width from m_ort.
    merkeOrt(seite, links);
    kuerzeKinder(breite);
    kinderOrt(seite, links, innenBreite(breite));
}

float HaruFliesstextBox::rahmenDicke() const {
    return m_box->getRahmenDicke().getFloat(0, DruckPosition::PT);
}

float HaruFliesstextBox::getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                                  DruckPosition::PosEinheit einheit) {
    float breite = boxBreite(referenzBreite);
    if (breite <= 0) {
        breite = referenzBreite;
    }
    HaruAbstandsRegel& regel = m_dokument->getAbstandsRegel();
    float summe = 0;
    // Summed again from the first child when a spacing of a child before is refused (it stays refused).
    for (bool nochmal = true; nochmal;) {
        nochmal = false;
        summe = 0;
        float ober = 0;
        HaruElement* vorher = nullptr;
        for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
            // The result is dropped on purpose: a child's own spacing is answered as last
            // measured, so the child has to be measured at this width before the rule looks at it.
            // The second call below then takes the height after the rule has decided.
            kind->getHoehe(seite, referenzHoehe, breite, einheit);
            float davor;
            float danach;
            if (regel.kindAbstand(*kind, vorher, {seite, breite, referenzHoehe}, 0, ober, davor, danach)) {
                nochmal = true;
                break;
            }
            vorher = kind.get();
            summe += kind->getHoehe(seite, referenzHoehe, breite, einheit);
            const DruckPosition& y = kind->getDruckElement()->getPosInfo().y;
            // A percentage offset is left out of the sum because zeichne resolves it against the
            // box height, which is only being worked out here.
            if (!y.isProzent()) {
                summe += static_cast<float>(y.get(referenzHoehe, DruckPosition::PT));
            }
            if (!kind->isDavorDanachBeruecksichtigt()) {
                summe += davor + danach;
            }
        }
    }
    const float minimum = static_cast<float>(m_box->getMinHoehe().get(referenzHoehe, DruckPosition::PT));
    // The minimum height is a floor, not an addition: children of 80 points in a box with a
    // minimum of 100 give 100, children of 130 give 130.
    return summe > minimum ? summe : minimum;
}

float HaruFliesstextBox::getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) {
    const float breite = boxBreite(referenzBreite);
    if (m_kinder.empty()) {
        return breite;
    }
    float summe = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        summe += kind->getBreite(seite, breite > 0 ? breite : referenzBreite, einheit);
    }
    return summe;
}

HaruBox HaruFliesstextBox::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    float bw = boxBreite(breite);
    // Measured against the offered width when the box has none of its own.
    const float bh = getHoehe(seite, hoehe, bw > 0 ? bw : breite, DruckPosition::PT);
    // For a bottom-aligned box y is the lower edge: y 500 with a height of 120 puts the top at
    // 380.
    const float oben = (m_box->getAusrichtung() & DruckAttribute::AUSRICHTUNG_UNTEN) != 0 ? y - bh : y;
    HaruBox box(x, oben, 0, 0);
    if (!m_kinder.empty()) {
        if (bw <= 0) {
            bw = breite;
        }
        HaruAbstandsRegel& regel = m_dokument->getAbstandsRegel();
        float ober = 0;
        HaruElement* vorher = nullptr;
        for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
            const DruckPosInfo& pos = kind->getDruckElement()->getPosInfo();
            const float cy = static_cast<float>(pos.y.get(bh, DruckPosition::PT));
            const float kindHoehe =
                kind->isDavorDanachBeruecksichtigt() ? 0.0f : kind->getHoehe(seite, bh, bw, DruckPosition::PT);
            float davor;
            float danach;
            regel.kindAbstand(*kind, vorher, {seite, bw, hoehe}, kindHoehe, ober, davor, danach);
            vorher = kind.get();
            // box.hoehe serves as the running cursor: with the top at 100, a first child 40 high
            // and 5 points of danach, it is 45, so the next child starts at 145 plus its own
            // offset and davor.
            HaruBox kindBox = zeichneKind(*kind, seite, HaruZeichenHilfe_links(*kind->getDruckElement(), x, bw), oben + cy + box.hoehe + davor, bw, hoehe);
            if (danach > 0) {
                kindBox.hoehe += danach;
            }
            box.vereinige(kindBox);
        }
    }
    if (m_box->getRahmen() != DruckAttribute::RAHMEN_KEIN) {
        HaruRahmen rahmen(m_dokument, m_box->getRahmen(), rahmenDicke(), m_box->getRahmenLinienArt());
        rahmen.zeichne(seite, x, oben, bw, bh);
    }
    // Space that the children leave free, for instance under a minimum height, still counts as
    // covered.
    if (box.hoehe < bh) {
        box.hoehe = bh;
    }
    return box;
}

bool HaruFliesstextBox::stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                                        float danach) {
    merkeOrt(seite, links);
    kuerzeKinder(breite);
    const float bw = innenBreite(breite);
    // Half the line thickness lies below the frame's bottom edge, so a 2 point line needs 1 point
    // of room. It must be known before legen, which receives it for the layout, and zeichneStueck
    // uses the same value again.
    m_rahmenRaum = m_box->getRahmen() != DruckAttribute::RAHMEN_KEIN ? std::max(0.0f, rahmenDicke() * 0.5f) : 0;
    m_stapel.legen(m_kinder, seite, links, bw, hoehe, true, m_rahmenRaum, davor, danach);
    return !m_kinder.empty();
}

void HaruFliesstextBox::stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) {
    merkeOrt(seite, links);
    kuerzeKinder(breite);
    // The rest gets a fresh width because the next page may have other edges; m_rahmenRaum stays
    // as set at the start.
    m_stapel.neuLegen(seite, links, innenBreite(breite), hoehe);
}

HaruBox HaruFliesstextBox::zeichneStueck(HaruSeitenInfo* seite, float x, float y, float /*breite*/, float hoehe,
                                         float platz) {
    // The width comes from the stack, not from the parameter, so the frame matches the width the
    // children were laid out in.
    const float bw = m_stapel.getBreite();
    const float oben = y + m_stapel.anfang();
    const bool endlich = HaruZeichenHilfe_endlich("FT-Box", {x, oben, bw, m_stapel.stueckHoehe(platz)});
    if (!endlich) {
        // The cursor has to move on even though nothing is drawn, otherwise the same piece would
        // come up again.
        m_stapel.ueberspringe(platz);
        return HaruBox(x, y, 0, 0);
    }
    // Drawing comes before the frame because only its result tells where the piece ends.
    const float unten = m_stapel.zeichne(seite, x, y, hoehe, platz);
    if (m_box->getRahmen() != DruckAttribute::RAHMEN_KEIN) {
        HaruRahmen rahmen(m_dokument, m_box->getRahmen(), rahmenDicke(), m_box->getRahmenLinienArt());
        rahmen.zeichne(seite, x, oben, bw, unten - oben);
    }
    return HaruBox(x, oben, bw, unten - oben + m_rahmenRaum);
}
