// Drawing atom of a line (horizontal at angle 0, vertical at 90). A negative
// thickness, or another angle, is logged and the line left out (size 0); so
// is a length, thickness or end point that is not finite as a float.
#pragma once

#include "druck/haru/atome/HaruElement.h"

class DruckLinie;

class HaruLinie : public HaruElement {
public:
    HaruLinie(HaruAtomUmfeld* dokument, const DruckLinie* linie);
    ~HaruLinie() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;

private:
    bool isSenkrecht() const;
    // False (with an error line while drawing) for what the library refuses.
    bool isZeichenbar(bool melden) const;

    const DruckLinie* m_linie;
};
