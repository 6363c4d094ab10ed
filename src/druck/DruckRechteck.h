// A stroked rectangle of a width and a height. Type code 2.
#pragma once

#include "druck/DruckAtom.h"

class DruckRechteck : public DruckAtom {
public:
    DruckRechteck(const DruckPosInfo& posInfo, const DruckPosition& breite, const DruckPosition& hoehe);
    ~DruckRechteck() override;

    int32_t getTyp() const override { return RECHTECK; }

    const DruckPosition& getBreite() const { return m_breite; }
    const DruckPosition& getHoehe() const { return m_hoehe; }

private:
    DruckPosition m_breite;
    DruckPosition m_hoehe;
};
