/*
 * Splits a stack of children into pieces that fit a given height, and draws them one after the
 * other. legen measures all children and begins those that can continue; the cursor is then
 * m_teil, with m_teilBegonnen telling that this part is already partly drawn. The queries and the
 * drawing go through plane, so what was measured is what gets drawn. Plans hold for one cursor and
 * one layout: whatever moves either must call vergiss.
 */
#include "druck/haru/atome/HaruStapel.h"

#include "druck/DruckElement.h"
#include "druck/haru/HaruAbstandsRegel.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruAtomUmfeld.h"
#include "druck/haru/atome/HaruFortsetzbar.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"

#include <algorithm>

// Relies on child i - 1 being measured already, so callers go upwards through the parts.
void HaruStapel::messe(size_t i, HaruSeitenInfo* seite, float links, float hoehe) {
    Teil& teil = m_teile[i];
    HaruElement& kind = *teil.kind;
    kind.setzeOrt(seite, links + teil.dx, m_breite);
    teil.hoehe = kind.getHoehe(seite, hoehe, m_breite, DruckPosition::PT);
    teil.davor = 0;
    teil.danach = 0;
    if (!m_mitKinderAbstand) {
        return;
    }
    HaruAbstandsRegel& regel = kind.getDokument()->getAbstandsRegel();
    HaruElement* vorher = i > 0 ? m_teile[i - 1].kind : nullptr;
    float ober = 0;
    // The spacing after the child before comes from that child itself if it counts its own, else
    // from what was stored for it here.
    if (vorher != nullptr) {
        ober = vorher->isDavorDanachBeruecksichtigt() ? vorher->eigenerAbstand(false) : m_teile[i - 1].danach;
    }
    if (regel.kindAbstand(kind, vorher, {seite, m_breite, hoehe}, teil.hoehe, ober, teil.davor, teil.danach)) {
        // Steps back by one part per call and ends at the first, which has no predecessor.
        messe(i - 1, seite, links, hoehe); // its spacing after refused
    }
    // A child that counts its own spacing is asked again, now that the rule has settled it; for
    // others it is added here, 10 before and 5 after making 40 into 55.
    if (kind.isDavorDanachBeruecksichtigt()) {
        teil.hoehe = kind.getHoehe(seite, hoehe, m_breite, DruckPosition::PT);
    } else {
        teil.hoehe += teil.davor + teil.danach;
    }
}

void HaruStapel::legen(const HaruContainer::kinder_t& kinder, HaruSeitenInfo* seite, float links, float breite,
                       float hoehe, bool mitKinderAbstand, float raum, float davor, float danach) {
    vergiss();
    m_teile.clear();
    m_teil = 0;
    m_teilBegonnen = false;
    m_begonnen = false;
    m_mitKinderAbstand = mitKinderAbstand;
    m_raum = raum;
    m_davor = davor;
    m_danach = danach;
    m_breite = breite;
    for (const std::unique_ptr<HaruElement>& kind : kinder) {
        const DruckPosInfo& pos = kind->getDruckElement()->getPosInfo();
        m_teile.push_back(Teil{kind.get(), nullptr, HaruZeichenHilfe_links(*kind->getDruckElement(), 0, breite),
                               pos.y.isProzent() ? 0.0f : static_cast<float>(pos.y.get(hoehe, DruckPosition::PT)), 0,
                               0, 0});
    }
    // Runs after the list is complete, because messe holds a reference into it and looks at the
    // neighbour before.
    for (size_t i = 0; i < m_teile.size(); ++i) {
        messe(i, seite, links, hoehe);
    }
    // A separate pass: measuring child i can still change the spacing of child i - 1, so davor and
    // danach are final only now. A child that answers false keeps fort null and is drawn whole.
    for (Teil& teil : m_teile) {
        HaruFortsetzbar* fort = dynamic_cast<HaruFortsetzbar*>(teil.kind);
        if (fort != nullptr &&
            fort->stueckeBeginnen(seite, links + teil.dx, breite, hoehe, teil.davor, teil.danach)) {
            teil.fort = fort;
        }
    }
}

void HaruStapel::neuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) {
    vergiss();
    m_breite = breite;
    for (size_t i = m_teil; i < m_teile.size(); ++i) {
        Teil& teil = m_teile[i];
        // Only the part at the cursor can be begun; its own undrawn rest is laid out, and its
        // whole height is no longer asked for.
        if (istBegonnen(i)) {
            teil.fort->stueckeNeuLegen(seite, links + teil.dx, breite, hoehe);
            continue;
        }
        // Not begun yet: measured again where it will be drawn.
        messe(i, seite, links, hoehe);
        if (teil.fort != nullptr) {
            teil.fort->stueckeNeuLegen(seite, links + teil.dx, breite, hoehe);
        }
    }
}

// The offset above a part was used up by its first piece and must not come again on the next page.
float HaruStapel::versatz(size_t teil) const { return teil == m_teil && m_teilBegonnen ? 0.0f : m_teile[teil].dy; }

float HaruStapel::teilRest(size_t teil) const {
    return istBegonnen(teil) ? m_teile[teil].fort->restHoehe() : m_teile[teil].hoehe;
}

// The known rest goes with the plans, since it too counts from the cursor.
void HaruStapel::vergiss() {
    m_plaene.clear();
    m_restBekannt = false;
}

// The reference points into m_plaene and dies with the next vergiss.
const HaruStapel::Plan& HaruStapel::plane(float platz) const {
    return HaruFortsetzbar_plan(m_plaene, platz, [this](float p) { return berechnePlan(p); });
}

float HaruStapel::restHoehe() const {
    if (m_restBekannt) {
        return m_rest;
    }
    float summe = 0;
    for (size_t j = m_teil; j < m_teile.size(); ++j) {
        summe += versatz(j);
        summe += teilRest(j);
    }
    // Spacing before 10, parts of 50 and 30, raum 1 and spacing after 5 give 96; once a piece is
    // drawn the 10 no longer counts.
    m_rest = (m_begonnen ? 0 : m_davor) + (summe + m_raum) + m_danach;
    m_restBekannt = true;
    return m_rest;
}

// Takes whole parts while they fit, then tries to fill the remaining room with a piece of the next
// one. With platz 100, spacing before 10, raum 2 and three parts of 40, two parts reach 92 and
// leave 8 for the third. If its smallest piece needs 12, the plan ends before it with height 92.
HaruStapel::Plan HaruStapel::berechnePlan(float platz) const {
    Plan plan;
    const float anfang = m_begonnen ? 0 : m_davor;
    const size_t anzahl = m_teile.size();
    // A negative spacing after makes no room for the content.
    if (restHoehe() - std::min(m_danach, 0.0f) <= platz + HaruFortsetzbar::TOLERANZ) {
        plan.ende = anzahl;
        plan.hoehe = restHoehe();
        plan.fertig = true;
        return plan;
    }
    float summe = 0;
    size_t j = m_teil;
    for (; j < anzahl; ++j) {
        const Teil& teil = m_teile[j];
        const float off = versatz(j);
        const bool letzter = j + 1 == anzahl;
        const bool erster = j == m_teil;
        const float ganz = summe + off + teilRest(j);
        // The last part is never taken whole here: the test above has already found that the full
        // rest does not fit.
        if (!letzter && anfang + (ganz + m_raum) <= platz + HaruFortsetzbar::TOLERANZ) {
            summe = ganz;
            continue;
        }
        if (teil.fort != nullptr) {
            float teilPlatz = platz - anfang - m_raum - summe - off;
            // Two tolerances, because the child's own test grants one: a rest of 30 gets at most
            // 29.998 and still exceeds 29.999.
            if (letzter) {
                // The whole rest does not fit with the spacing after: its last unit goes on.
                teilPlatz = std::min(teilPlatz, teil.fort->restHoehe() - 2 * HaruFortsetzbar::TOLERANZ);
            }
            const bool passt = teil.fort->mindestHoehe() <= teilPlatz + HaruFortsetzbar::TOLERANZ;
            // The first part is taken even when it is too tall, so that each piece moves the
            // cursor on.
            if (passt || erster) {
                if (!passt) {
                    teilPlatz = teil.fort->mindestHoehe();
                }
                summe += off;
                summe += teil.fort->stueckHoehe(teilPlatz);
                plan.stueck = true;
                plan.stueckTeil = j;
                plan.teilPlatz = teilPlatz;
                // The child may end within this piece; then the next piece starts at the part
                // after it.
                if (teil.fort->schliesstAb(teilPlatz)) {
                    ++j;
                } else {
                    plan.teilweise = true;
                }
            }
        } else if (erster) {
            summe = ganz; // at least one unit in every piece
            ++j;
        }
        break;
    }
    plan.ende = j;
    plan.fertig = j >= anzahl;
    plan.hoehe = anfang + (summe + m_raum) + (plan.fertig ? m_danach : 0);
    return plan;
}

// Parts behind the piece are not begun, so their full offset and height count. A part that goes on
// adds only its own rest, without its offset. The spacing before is gone by then.
float HaruStapel::restNach(float platz) const {
    const Plan plan = plane(platz);
    if (plan.fertig) {
        return 0;
    }
    float summe = 0;
    size_t j = plan.ende;
    if (plan.teilweise) {
        summe += m_teile[j].fort->restNach(plan.teilPlatz);
        ++j;
    }
    for (; j < m_teile.size(); ++j) {
        summe += m_teile[j].dy;
        summe += m_teile[j].hoehe;
    }
    return summe + m_raum + m_danach;
}

float HaruStapel::zeichne(HaruSeitenInfo* seite, float x, float y, float hoehe, float platz) {
    const Plan plan = plane(platz); // a copy: the cursor moves below
    float unten = y + (m_begonnen ? 0 : m_davor);
    // A part that goes on is itself part ende, so the loop has to include it.
    const size_t bis = plan.teilweise ? plan.ende + 1 : plan.ende;
    bool gezeichnet = true;
    for (size_t j = m_teil; j < bis; ++j) {
        Teil& teil = m_teile[j];
        unten += versatz(j);
        // A part begun earlier that ends in this piece has no entry in a plan taking the whole
        // rest; it is still drawn as a piece, with room for all that is left.
        const bool alsStueck = (plan.stueck && j == plan.stueckTeil) || istBegonnen(j);
        if (!alsStueck) {
            if (HaruZeichenHilfe_sichern(seite->seite)) {
                // teil.hoehe includes the spacing before, so the child starts below it while unten
                // advances by the full height, even if the child could not be drawn.
                teil.kind->zeichne(seite, x + teil.dx, unten + teil.davor, m_breite, hoehe);
                HPDF_Page_GRestore(seite->seite);
            }
            unten += teil.hoehe;
            continue;
        }
        const float teilPlatz = plan.stueck && j == plan.stueckTeil ? plan.teilPlatz : HaruFortsetzbar::ALLES;
        // Asked before drawing, because zeichneStueck moves the child's cursor and the answer
        // would then be for the piece after.
        const float stueck = teil.fort->stueckHoehe(teilPlatz);
        gezeichnet = HaruZeichenHilfe_sichern(seite->seite);
        if (gezeichnet) {
            teil.fort->zeichneStueck(seite, x + teil.dx, unten, m_breite, hoehe, teilPlatz);
            HPDF_Page_GRestore(seite->seite);
        }
        unten += stueck;
    }
    // A part left out at the nesting limit does not come again.
    m_teil = plan.teilweise && !gezeichnet ? plan.ende + 1 : plan.ende;
    // The part that goes on is the last one in the loop, so gezeichnet holds its result here.
    m_teilBegonnen = plan.teilweise && gezeichnet;
    m_begonnen = true;
    vergiss();
    return unten;
}

// Moves the cursor like zeichne, but leaves the child's own cursor alone; hence a part split by
// this piece is dropped altogether. The plan is a reference here and is read before vergiss
// empties the map.
void HaruStapel::ueberspringe(float platz) {
    const Plan& plan = plane(platz);
    // Left out: a part begun in it does not come again.
    m_teil = plan.teilweise ? plan.ende + 1 : plan.ende;
    m_teilBegonnen = false;
    m_begonnen = true;
    vergiss();
}
