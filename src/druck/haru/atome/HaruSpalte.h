// Drawing atom of a column: children stacked downwards, each below the box
// drawn so far.
#pragma once

#include "druck/haru/atome/HaruContainer.h"

class DruckSpalte;

class HaruSpalte : public HaruContainer {
public:
    HaruSpalte(HaruDokument* dokument, const DruckSpalte* spalte);
    ~HaruSpalte() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;

private:
    float spaltenBreite(float angeboten) const;

    const DruckSpalte* m_spalte;
};
