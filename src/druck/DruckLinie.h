// A line: length, thickness, style and angle (degrees, clockwise on the
// page; 0 horizontal, 90 vertical). Type code 0.
#pragma once

#include "druck/DruckAtom.h"
#include "druck/DruckPosition.h"

#include <cstdint>

class DruckLinie : public DruckAtom {
public:
    enum LinienArt : int32_t { DURCHGEZOGEN = 0, GESTRICHELT = 1, GEPUNKTET = 2 };

    DruckLinie(const DruckPosInfo& posInfo, const DruckPosition& laenge, const DruckPosition& dicke,
               LinienArt linienArt, float winkel);
    ~DruckLinie() override;

    int32_t getTyp() const override { return LINIE; }

    const DruckPosition& getLaenge() const { return m_laenge; }
    const DruckPosition& getDicke() const { return m_dicke; }
    LinienArt getLinienArt() const { return m_linienArt; }
    float getWinkel() const { return m_winkel; }

protected:
    DruckPosition m_laenge;
    DruckPosition m_dicke;
    LinienArt m_linienArt;
    float m_winkel;
};
