// A flow-text box: children laid out one below the other in a box of a fixed
// width, with alignment, optional frame and minimum height. Type code 6.
//
// Contract: margin and width start at 0 millimetres; the builder sets the
// width (0: the offered width is used) and the other fields afterwards.
#pragma once

#include "druck/DruckAtom.h"
#include "druck/DruckAttribute.h"
#include "druck/DruckContainer.h"
#include "druck/DruckLinie.h"

#include <ostream>

class DruckFliesstextBox : public DruckAtom, public DruckContainer {
public:
    DruckFliesstextBox(const DruckPosInfo& posInfo, DruckAttribute::Ausrichtung ausrichtung,
                       DruckAttribute::RahmenArt rahmen, DruckLinie::LinienArt rahmenLinienArt,
                       const DruckPosition& rahmenDicke, const DruckPosition& minHoehe);
    ~DruckFliesstextBox() override;

    // The atom line, then "Typ: FT-Box (ID: 6)"; children are not written.
    std::ostream& dump(std::ostream& out) const override;
    int32_t getTyp() const override { return FT_BOX; }
    bool add(DruckElement* element, bool owned) override;
    using DruckContainer::add;

    DruckAttribute::Ausrichtung getAusrichtung() const { return m_ausrichtung; }
    DruckAttribute::RahmenArt getRahmen() const { return m_rahmen; }
    DruckLinie::LinienArt getRahmenLinienArt() const { return m_rahmenLinienArt; }
    const DruckPosition& getRahmenDicke() const { return m_rahmenDicke; }
    const DruckPosition& getRand() const { return m_rand; }
    const DruckPosition& getMinHoehe() const { return m_minHoehe; }
    const DruckPosition& getBreite() const { return m_breite; }

    void setAusrichtung(DruckAttribute::Ausrichtung ausrichtung) { m_ausrichtung = ausrichtung; }
    void setRahmen(DruckAttribute::RahmenArt rahmen) { m_rahmen = rahmen; }
    void setRahmenLinienArt(DruckLinie::LinienArt art) { m_rahmenLinienArt = art; }
    void setRahmenDicke(const DruckPosition& dicke) { m_rahmenDicke = dicke; }
    void setRand(const DruckPosition& rand) { m_rand = rand; }
    void setMinHoehe(const DruckPosition& minHoehe) { m_minHoehe = minHoehe; }
    void setBreite(const DruckPosition& breite) { m_breite = breite; }

private:
    DruckAttribute::Ausrichtung m_ausrichtung;
    DruckAttribute::RahmenArt m_rahmen;
    DruckLinie::LinienArt m_rahmenLinienArt;
    DruckPosition m_rahmenDicke;
    DruckPosition m_rand;
    DruckPosition m_minHoehe;
    DruckPosition m_breite;
};
