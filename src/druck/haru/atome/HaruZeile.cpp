/*
 * Measures and draws a row of children side by side, whole or in pieces over several pages. Whole
 * drawing first finds a base height from the children placed in length units and then places every
 * child against it. Drawing in pieces starts with stueckeBeginnen, which turns the children into
 * parts with an offset and a remaining height. The queries then derive a plan for the room offered
 * without moving anything, and zeichneStueck carries out the same plan and moves the parts on.
 * Whatever changes the parts, their measures or the begun state must call vergiss, since the
 * remembered plans rest on them.
 */
#include "druck/haru/atome/HaruZeile.h"

#include "druck/DruckZeile.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruLinie.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"

#include <algorithm>
#include <memory>

HaruZeile::HaruZeile(HaruAtomUmfeld* dokument, const DruckZeile* zeile) : HaruContainer(dokument, zeile), m_zeile(zeile) {}

HaruZeile::~HaruZeile() {}

float HaruZeile::zeilenBreite(float angeboten) const { return gesetzteBreite(m_zeile->getPosInfo().breite, angeboten); }

// A height of 0 counts as not set. Children placed by a percentage are left out, because their
// place is itself computed from this height; ueberhang adds them afterwards. The maximum starts at
// 0, so a child that ends above the row's top cannot make the height negative.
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

// How far the children placed by a percentage reach below the base. With a base of 50, a child 3
// high at 100 % gives 3 + 50 - 50 = 3, while one 10 high at 50 % gives 10 + 25 - 50 = -15 and adds
// nothing.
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
    // The children's y is resolved against the base height, as in getHoehe, so that measuring and
    // drawing agree on where a percentage lands. The children themselves still receive the full
    // reference height.
    const float rh = basisHoehe(seite, hoehe, rw);
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckPosInfo& pos = kind->getDruckElement()->getPosInfo();
        const float cy = static_cast<float>(pos.y.get(rh, DruckPosition::PT));
        box.vereinige(zeichneKind(*kind, seite, HaruZeichenHilfe_links(*kind->getDruckElement(), x, rw), y + cy, rw, hoehe));
    }
    // A set height is the row's height even where the children end higher up.
    if (m_zeile->getPosInfo().hoehe.getWert() != 0.0 && box.hoehe < rh) {
        box.hoehe = rh;
    }
    return box;
}

void HaruZeile::setzeOrt(HaruSeitenInfo* seite, float links, float breite) {
    const float rw = zeilenBreite(breite);
    // The same fallback to the offered width as in getHoehe and zeichne; with another width here
    // the children would be laid out for a place where they are not drawn.
    kinderOrt(seite, links, rw > 0 ? rw : breite);
}

namespace {

// A line that the row places at its bottom.
bool istFusslinie(const HaruElement& kind) {
    const DruckPosition& y = kind.getDruckElement()->getPosInfo().y;
    return y.isProzent() && y.getWert() == 100.0 && dynamic_cast<const HaruLinie*>(&kind) != nullptr;
}

} // namespace

// Everything is reset before the first return, so a refusal leaves no parts of an earlier run
// behind. All children are classified before the first one is placed or started, hence a refused
// row has not touched any child. A row made up of bottom lines alone is refused as well, since it
// has no content to cut.
bool HaruZeile::stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                                float danach) {
    vergiss();
    m_teile.clear();
    m_fuss.clear();
    m_fussHoehe = 0;
    m_begonnen = false;
    m_davor = davor;
    m_danach = danach;
    if (m_kinder.empty() || m_zeile->getPosInfo().hoehe.getWert() != 0.0) {
        return false;
    }
    size_t linien = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        if (istFusslinie(*kind)) {
            ++linien;
        } else if (kind->getDruckElement()->getPosInfo().y.isProzent()) {
            return false;
        }
    }
    if (linien == m_kinder.size()) {
        return false;
    }
    float rw = zeilenBreite(breite);
    if (rw <= 0) {
        rw = breite;
    }
    m_breite = rw;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckPosInfo& pos = kind->getDruckElement()->getPosInfo();
        const float dx = HaruZeichenHilfe_links(*kind->getDruckElement(), 0, rw);
        if (istFusslinie(*kind)) {
            m_fuss.push_back(Fuss{kind.get(), dx});
            continue;
        }
        Teil teil{kind.get(), nullptr, dx, static_cast<float>(pos.y.get(hoehe, DruckPosition::PT)), 0, false, false};
        // The place must be set before measuring, because it can change a child's layout and with
        // it its height. The child gets 0 for both spacings, as the row accounts for its own in
        // anfang and in the last piece.
        kind->setzeOrt(seite, links + teil.dx, rw);
        teil.hoehe = kind->getDruckPosHoehe(seite, hoehe, rw, DruckPosition::PT);
        HaruFortsetzbar* fort = dynamic_cast<HaruFortsetzbar*>(kind.get());
        if (fort != nullptr && fort->stueckeBeginnen(seite, links + teil.dx, rw, hoehe, 0, 0)) {
            teil.fort = fort;
        }
        m_teile.push_back(teil);
    }
    messeFuss(seite, links, hoehe);
    return true;
}

void HaruZeile::messeFuss(HaruSeitenInfo* seite, float links, float hoehe) {
    m_fussHoehe = 0;
    for (const Fuss& fuss : m_fuss) {
        fuss.kind->setzeOrt(seite, links + fuss.dx, m_breite);
        m_fussHoehe = std::max(m_fussHoehe, fuss.kind->getHoehe(seite, hoehe, m_breite, DruckPosition::PT));
    }
}

// The row keeps the width found at the start, so the offered one is ignored. Offsets stay as the
// last piece left them; only heights are taken anew. A part that can continue is laid out again
// whether begun or not, since its next piece may be asked for either way.
void HaruZeile::stueckeNeuLegen(HaruSeitenInfo* seite, float links, float /*breite*/, float hoehe) {
    vergiss();
    for (Teil& teil : m_teile) {
        if (teil.fertig) {
            continue;
        }
        if (!teil.begonnen) {
            // Not begun yet: measured again where it will be drawn.
            teil.kind->setzeOrt(seite, links + teil.dx, m_breite);
            teil.hoehe = teil.kind->getDruckPosHoehe(seite, hoehe, m_breite, DruckPosition::PT);
        }
        if (teil.fort != nullptr) {
            teil.fort->stueckeNeuLegen(seite, links + teil.dx, m_breite, hoehe);
        }
    }
    messeFuss(seite, links, hoehe);
}

// Only a part with a non-null fort ever becomes begun: zeichneStueck sets the flag after drawing a
// piece through it. That is why the pointer needs no check here.
float HaruZeile::teilRest(const Teil& teil) const { return teil.begonnen ? teil.fort->restHoehe() : teil.hoehe; }

bool HaruZeile::istFertig() const {
    for (const Teil& teil : m_teile) {
        if (!teil.fertig) {
            return false;
        }
    }
    return true;
}

float HaruZeile::restUnten() const {
    float unten = 0;
    for (const Teil& teil : m_teile) {
        if (!teil.fertig) {
            unten = std::max(unten, teil.oben + teilRest(teil));
        }
    }
    return unten;
}

float HaruZeile::restHoehe() const { return anfang() + restUnten() + m_fussHoehe + m_danach; }

void HaruZeile::vergiss() { m_plaene.clear(); }

const HaruZeile::Plan& HaruZeile::plane(float platz) const {
    return HaruFortsetzbar_plan(m_plaene, platz, [this](float p) { return berechnePlan(p); });
}

// The order of the tests matters. With a cut at 100, a child at 20 with 70 left ends; one at 100
// lies under the cut; one at 80 with 50 left is split if its first unit needs 12 (room 20) but
// moved if it needs 30. A child at the top is never moved, because it would meet the same
// situation on every following page. teilPlatz stays ALLES for a child drawn whole.
HaruZeile::Schritt HaruZeile::schrittFuer(const Teil& teil, float schnitt, float& teilPlatz) const {
    teilPlatz = ALLES;
    const float rest = teilRest(teil);
    if (teil.oben + rest <= schnitt + TOLERANZ) {
        return ENDET;
    }
    if (teil.oben >= schnitt) {
        return UNTER_SCHNITT;
    }
    if (teil.fort != nullptr &&
        (teil.oben + teil.fort->mindestHoehe() <= schnitt + TOLERANZ || teil.oben <= TOLERANZ)) {
        // At the top of a piece at least the first line is drawn, whether it fits or not.
        teilPlatz = std::max(schnitt - teil.oben, teil.fort->mindestHoehe());
        return teil.fort->schliesstAb(teilPlatz) ? ENDET : TEILWEISE;
    }
    if (teil.oben <= TOLERANZ) {
        return ENDET; // cannot be cut, nor moved down any further
    }
    return VERSCHOBEN;
}

// Needs two passes, because a moved child also takes along children that would have fitted, and
// the highest moved one is known only after all were looked at. berechnePlan may call this several
// times on one plan, so every field set here is reset first.
void HaruZeile::legeSchritte(Plan& plan, float schnitt) const {
    plan.schritte.assign(m_teile.size(), ERLEDIGT);
    plan.teilPlatz.assign(m_teile.size(), ALLES);
    plan.schnitt = schnitt;
    plan.weiter = false;
    plan.offen = false;
    // The top of the highest child that goes to the next piece whole; those at or below it follow it.
    float verschoben = ALLES;
    if (!plan.fertig) {
        for (const Teil& teil : m_teile) {
            float teilPlatz;
            if (!teil.fertig && schrittFuer(teil, schnitt, teilPlatz) == VERSCHOBEN) {
                verschoben = std::min(verschoben, teil.oben);
            }
        }
    }
    plan.weiter = verschoben < ALLES;
    // With a cut at 100 and a moved child at 60, the shift is 60: that child starts the next piece
    // at 0 and one at 110 lands at 50, so their distance is kept.
    plan.versatz = std::min(schnitt, verschoben);
    float unten = 0;
    for (size_t i = 0; i < m_teile.size(); ++i) {
        const Teil& teil = m_teile[i];
        if (teil.fertig) {
            continue;
        }
        Schritt schritt = ENDET;
        if (!plan.fertig) {
            // Begun children are exempt: they continue at the top of the piece and cannot wait for
            // a neighbour.
            schritt = !teil.begonnen && teil.oben + TOLERANZ >= verschoben
                          ? VERSCHOBEN
                          : schrittFuer(teil, schnitt, plan.teilPlatz[i]);
        }
        plan.schritte[i] = schritt;
        if (schritt == ENDET && plan.teilPlatz[i] == ALLES) {
            unten = std::max(unten, teil.oben + teilRest(teil));
        } else if (schritt == ENDET || schritt == TEILWEISE) {
            unten = std::max(unten, teil.oben + teil.fort->stueckHoehe(plan.teilPlatz[i]));
        }
        plan.offen = plan.offen || schritt != ENDET;
    }
    plan.unten = unten;
}

HaruZeile::Plan HaruZeile::berechnePlan(float platz) const {
    Plan plan;
    // A negative spacing after pulls what follows up; it does not make room for the content.
    plan.fertig = anfang() + restUnten() + m_fussHoehe + std::max(m_danach, 0.0f) <= platz + TOLERANZ;
    legeSchritte(plan, platz - anfang());
    if (!plan.fertig && !plan.offen) {
        // Every child ends in the piece, but not what follows below them: the lowest unit goes on.
        legeSchritte(plan, plan.unten - 2 * TOLERANZ);
        if (!plan.offen) {
            plan.fertig = true; // nothing can go on: the rest is drawn whole, taller than its room
            legeSchritte(plan, platz - anfang());
        }
    }
    plan.hoehe = anfang() + plan.unten + (plan.fertig ? m_fussHoehe + m_danach : 0);
    return plan;
}

// Example without spacing: a text with a first line of 12 beside an uncuttable child 40 high, both
// at the top. The candidate 12 is rejected, since the plan comes out 40 high; at 40 the plan keeps
// within its room and its height is the answer. If no candidate holds, all that is left is the
// minimum.
float HaruZeile::mindestHoehe() const {
    // The least height at which every child that starts in the piece fits whole or with its first line.
    std::vector<float> kandidaten;
    for (const Teil& teil : m_teile) {
        if (!teil.fertig) {
            kandidaten.push_back(teil.oben + teilRest(teil));
            if (teil.fort != nullptr) {
                kandidaten.push_back(teil.oben + teil.fort->mindestHoehe());
            }
        }
    }
    std::sort(kandidaten.begin(), kandidaten.end());
    for (float kandidat : kandidaten) {
        const Plan plan = plane(anfang() + kandidat);
        if (!plan.weiter && plan.hoehe <= anfang() + kandidat + TOLERANZ) {
            return plan.hoehe;
        }
    }
    return restHoehe();
}

float HaruZeile::restNach(float platz) const {
    const Plan plan = plane(platz);
    if (plan.fertig) {
        return 0;
    }
    float unten = 0;
    for (size_t i = 0; i < m_teile.size(); ++i) {
        const Teil& teil = m_teile[i];
        switch (plan.schritte[i]) {
        case TEILWEISE:
            // A split child resumes at the top of the next piece, so its rest counts without an
            // offset.
            unten = std::max(unten, teil.fort->restNach(plan.teilPlatz[i]));
            break;
        case UNTER_SCHNITT:
        case VERSCHOBEN:
            // A child moved along may sit up to a tolerance above the highest moved one; the clamp
            // keeps that from giving a negative offset.
            unten = std::max(unten, std::max(teil.oben - plan.versatz, 0.0f) + teilRest(teil));
            break;
        default:
            break;
        }
    }
    return unten + m_fussHoehe + m_danach;
}

HaruBox HaruZeile::zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, float platz) {
    const Plan plan = plane(platz); // a copy: the children move on below
    const float oben = y + anfang();
    // zeichne works out the row's width itself, so it gets the offered width and not m_breite. It
    // also draws the bottom lines, and the parts are marked finished here because the loop below
    // is skipped.
    if (!m_begonnen && plan.fertig) {
        for (Teil& teil : m_teile) {
            teil.fertig = true;
        }
        m_begonnen = true;
        vergiss();
        return zeichne(seite, x, oben, breite, hoehe);
    }
    // With a value that is not finite nothing is drawn, yet the parts still move on below, so the
    // row can come to its end instead of offering the same piece again.
    const bool endlich = HaruZeichenHilfe_endlich("Zeile", {x, oben, m_breite, plan.hoehe});
    HaruBox box(x, oben, 0, 0);
    for (size_t i = 0; i < m_teile.size(); ++i) {
        Teil& teil = m_teile[i];
        const Schritt schritt = plan.schritte[i];
        if (schritt == ENDET || schritt == TEILWEISE) {
            // A child that is not drawn (not finite, or at the nesting limit) does not come again.
            bool gezeichnet = false;
            if (endlich && (teil.begonnen || schritt == TEILWEISE)) {
                gezeichnet = HaruZeichenHilfe_sichern(seite->seite);
                if (gezeichnet) {
                    box.vereinige(teil.fort->zeichneStueck(seite, x + teil.dx, oben + teil.oben, m_breite, hoehe,
                                                           plan.teilPlatz[i]));
                    HPDF_Page_GRestore(seite->seite);
                }
            } else if (endlich) {
                box.vereinige(zeichneKind(*teil.kind, seite, x + teil.dx, oben + teil.oben, m_breite, hoehe));
            }
            teil.fertig = schritt == ENDET || !gezeichnet;
            teil.begonnen = !teil.fertig;
            teil.oben = 0;
        } else if (schritt == UNTER_SCHNITT || schritt == VERSCHOBEN) {
            teil.oben = std::max(teil.oben - plan.versatz, 0.0f);
        }
    }
    if (plan.fertig && endlich) {
        for (const Fuss& fuss : m_fuss) {
            // The lines stand at 100 % of this last piece's content, not of the whole row's
            // height.
            const float cy = static_cast<float>(fuss.kind->getDruckElement()->getPosInfo().y.get(plan.unten, DruckPosition::PT));
            box.vereinige(zeichneKind(*fuss.kind, seite, x + fuss.dx, oben + cy, m_breite, hoehe));
        }
    }
    m_begonnen = true;
    vergiss();
    return endlich ? box : HaruBox(x, y, 0, 0);
}
