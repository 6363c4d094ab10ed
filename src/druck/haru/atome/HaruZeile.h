// Drawing atom of a row: children placed by their x and y inside the row.
// The row's height is its set height, or the lowest child bottom of the
// children placed in length units, plus the overhang of children placed by
// percentage. A row with a set height reports and covers at least that
// height, plus the overhang.
#pragma once

#include "druck/haru/atome/HaruContainer.h"

class DruckZeile;

class HaruZeile : public HaruContainer {
public:
    HaruZeile(HaruDokument* dokument, const DruckZeile* zeile);
    ~HaruZeile() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;

private:
    float zeilenBreite(float angeboten) const;
    float basisHoehe(HaruSeitenInfo* seite, float referenzHoehe, float breite);
    float ueberhang(HaruSeitenInfo* seite, float referenzHoehe, float breite, float basis);

    const DruckZeile* m_zeile;
};
