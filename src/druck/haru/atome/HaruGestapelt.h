// Base of the containers whose children stand one below the other and that
// continue over pages through them (flow-text boxes, columns): the pieces
// come from their HaruStapel, which stueckeBeginnen lays out.
#pragma once

#include "druck/haru/atome/HaruContainer.h"
#include "druck/haru/atome/HaruFortsetzbar.h"
#include "druck/haru/atome/HaruStapel.h"

class HaruGestapelt : public HaruContainer, public HaruFortsetzbar {
public:
    HaruGestapelt(HaruDokument* dokument, const DruckElement* element) : HaruContainer(dokument, element) {}
    ~HaruGestapelt() override;

    float mindestHoehe() const override { return m_stapel.mindestHoehe(); }
    float restHoehe() const override { return m_stapel.restHoehe(); }
    float stueckHoehe(float platz) const override { return m_stapel.stueckHoehe(platz); }
    bool schliesstAb(float platz) const override { return m_stapel.schliesstAb(platz); }
    float restNach(float platz) const override { return m_stapel.restNach(platz); }
    bool istFertig() const override { return m_stapel.istFertig(); }

protected:
    HaruStapel m_stapel;
};
