// Drawing atom of a column: children stacked downwards, each below the box
// drawn so far. Taller than a page, a column without a set height and
// without children placed by a percentage continues like a flow-text box,
// through its children (HaruStapel).
//
// Contract of the pieces (HaruFortsetzbar's call order): stueckeBeginnen
// answers false for a column that cannot continue (a set height, no
// children, a child placed by a percentage y; it is then drawn whole), else
// lays its children out in its inner width and puts the cursor at the start.
// The queries answer from its stack. zeichneStueck draws the piece into platz
// below y, answers the box from the piece's top (below the spacing before) to
// the bottom of what it drew, {x, y, 0, 0} when a value is not finite (the
// piece is then left out), and moves the cursor past it. stueckeNeuLegen lays
// the rest out again for the next page.
#pragma once

#include "druck/haru/atome/HaruStapelAtom.h"

class DruckSpalte;

class HaruSpalte : public HaruStapelAtom {
public:
    HaruSpalte(HaruAtomUmfeld* dokument, const DruckSpalte* spalte);
    ~HaruSpalte() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;
    void setzeOrt(HaruSeitenInfo* seite, float links, float breite) override;
    // Its children stand in its width: each is narrowed alike.
    void setzeKuerzung(float punkte) override;
    bool stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                         float danach) override;
    void stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) override;
    HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, float platz) override;

private:
    float spaltenBreite(float angeboten) const;
    // The width its children are laid out in.
    float innenBreite(float angeboten) const;

    const DruckSpalte* m_spalte;
};
