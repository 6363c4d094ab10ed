// Drawing atom of a flow-text box: children one below the other inside a box
// of the element's width (0: the offered width), at least the minimum height
// high, optionally bottom-aligned and framed. A box whose width would reach
// from its left edge beyond the page's right edge, or beyond the edge of a
// reservation on the right, is laid out at the width left up to the flow
// area's right edge while that holds the widest run of its texts; its
// children are narrowed by the same amount (setzeKuerzung), keeping their
// offsets. Continued over pages (HaruStapel),
// it splits its children that can continue (texts by lines, nested boxes,
// rows and columns by their pieces) and moves every other child whole; the
// pieces ignore the minimum height, the bottom alignment and children's
// vertical offsets given as percentages, and each piece gets the frame.
//
// Contract of the pieces (HaruFortsetzbar's call order): stueckeBeginnen
// answers false for a box without children, else narrows and lays its
// children out (with their spacing) and puts the cursor at the start. The
// queries answer from its stack; a piece's height holds the lower half of
// the frame line. zeichneStueck draws the piece into platz below y (framed
// when the box is), answers the box from the piece's top (below the spacing
// before) to the bottom of the frame line, {x, y, 0, 0} when a value is not finite (the piece
// is then left out), and moves the cursor past it. stueckeNeuLegen narrows
// and lays the rest out again for the next page.
#pragma once

#include "druck/haru/atome/HaruStapelAtom.h"

class DruckFliesstextBox;

class HaruFliesstextBox : public HaruStapelAtom {
public:
    HaruFliesstextBox(HaruAtomUmfeld* dokument, const DruckFliesstextBox* box);
    ~HaruFliesstextBox() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;
    void setzeOrt(HaruSeitenInfo* seite, float links, float breite) override;
    void setzeKuerzung(float punkte) override { m_kuerzung = punkte; }
    bool stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                         float danach) override;
    void stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) override;
    HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, float platz) override;

private:
    // The box's own width (0: none), narrowed where it would reach beyond the page.
    float boxBreite(float angeboten) const;
    // The width its children are laid out in.
    float innenBreite(float angeboten) const;
    // Narrows the children by what the box is narrowed at the offered width.
    void kuerzeKinder(float angeboten);
    float rahmenDicke() const;

    const DruckFliesstextBox* m_box;
    float m_kuerzung = 0;   // narrowed by the box around it
    float m_rahmenRaum = 0; // the lower half of the frame line stays inside the flow area
};
