// Drawing atom of a rectangle: stroked with line width 1, no dash set.
// Without element it measures 0; a size or corner that is not finite as a
// float is logged and the rectangle left out (size 0).
#pragma once

#include "druck/haru/atome/HaruElement.h"

class DruckRechteck;

class HaruRechteck : public HaruElement {
public:
    HaruRechteck(HaruAtomUmfeld* dokument, const DruckRechteck* rechteck);
    ~HaruRechteck() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;

private:
    const DruckRechteck* m_rechteck;
};
