// Base of the stacked atoms: containers whose children stand one below the
// other and that continue over pages through them (flow-text boxes,
// columns). Their pieces come from their stack (HaruStapel).
//
// Contract: the subclass's stueckeBeginnen lays the stack out
// (HaruStapel::legen) and answers whether the atom can continue;
// stueckeNeuLegen lays the undrawn rest out again for the next page
// (HaruStapel::neuLegen); zeichneStueck draws the stack's piece into platz
// (HaruStapel::zeichne) or, when it cannot be drawn, moves past it
// (HaruStapel::ueberspringe). The HaruFortsetzbar queries below answer from
// the stack's current layout and cursor and may be asked any number of times
// between two pieces.
#pragma once

#include "druck/haru/atome/HaruContainer.h"
#include "druck/haru/atome/HaruFortsetzbar.h"
#include "druck/haru/atome/HaruStapel.h"

class HaruStapelAtom : public HaruContainer, public HaruFortsetzbar {
public:
    HaruStapelAtom(HaruAtomUmfeld* dokument, const DruckElement* element) : HaruContainer(dokument, element) {}
    ~HaruStapelAtom() override;

    float mindestHoehe() const override { return m_stapel.mindestHoehe(); }
    float restHoehe() const override { return m_stapel.restHoehe(); }
    float stueckHoehe(float platz) const override { return m_stapel.stueckHoehe(platz); }
    bool schliesstAb(float platz) const override { return m_stapel.schliesstAb(platz); }
    float restNach(float platz) const override { return m_stapel.restNach(platz); }
    bool istFertig() const override { return m_stapel.istFertig(); }

protected:
    HaruStapel m_stapel;
};
