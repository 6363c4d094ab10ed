// Drawing atom of a row: children placed by their x and y inside the row.
// The row's height is its set height, or the lowest child bottom of the
// children placed in length units, plus the overhang of children placed by
// percentage. A row with a set height reports and covers at least that
// height, plus the overhang.
//
// Taller than a page, a row without a set height continues (HaruFortsetzbar)
// when its only children placed by a percentage are lines at its bottom
// (y 100 %): a piece is one height, the rest of the page. A child that ends
// inside it is drawn whole in it; a child that can continue and crosses it
// draws what fits; any other child that crosses it goes to the next piece,
// and the children whose top is at or below that child's top go with it,
// keeping their offset from it. The next piece starts every unfinished child
// at its top, and children below the cut keep their offset less the cut.
// The lines at the bottom are drawn under the last piece, whose height holds
// their overhang. The spacing before belongs to the first piece, the spacing
// after to the last; whether the rest fits is decided without a negative
// spacing after, and when all content fits but not what follows below it
// (the lines, a spacing after), the lowest unit goes on with it.
//
// Contract of the pieces (in HaruFortsetzbar's call order): stueckeBeginnen
// answers false for a row that cannot continue (it is then drawn whole by
// zeichne), else measures every child at its place and puts the cursor at the
// start. Between two pieces the queries answer from one plan per platz,
// remembered until the cursor or the layout moves: stueckHoehe the height of
// the piece into platz, schliesstAb whether it is the last, restNach the rest
// after it drawn as one piece, mindestHoehe the least piece in which every
// child that starts in it fits whole or with its first unit, restHoehe all
// that is left. zeichneStueck draws the piece at the cursor, answers the box
// it covered ({x, y, 0, 0} when a value is not finite) and moves the cursor
// past it; a first piece that holds everything is drawn as zeichne draws the
// row. stueckeNeuLegen measures the unfinished children again for the next
// page; istFertig answers whether every child is finished.
#pragma once

#include "druck/haru/atome/HaruContainer.h"
#include "druck/haru/atome/HaruFortsetzbar.h"

#include <map>
#include <vector>

class DruckZeile;

class HaruZeile : public HaruContainer, public HaruFortsetzbar {
public:
    HaruZeile(HaruAtomUmfeld* dokument, const DruckZeile* zeile);
    ~HaruZeile() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;
    void setzeOrt(HaruSeitenInfo* seite, float links, float breite) override;
    bool stueckeBeginnen(HaruSeitenInfo* seite, float links, float breite, float hoehe, float davor,
                         float danach) override;
    void stueckeNeuLegen(HaruSeitenInfo* seite, float links, float breite, float hoehe) override;
    float mindestHoehe() const override;
    float restHoehe() const override;
    float stueckHoehe(float platz) const override { return plane(platz).hoehe; }
    bool schliesstAb(float platz) const override { return plane(platz).fertig; }
    float restNach(float platz) const override;
    HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, float platz) override;
    bool istFertig() const override;

protected:
    bool legtNebeneinander() const override { return true; }

private:
    // What one unfinished child does in a piece cut at a height below its spacing before.
    enum Schritt {
        ENDET,         // finishes in the piece: drawn whole, or its last piece drawn
        TEILWEISE,     // crosses the cut and can continue: draws what fits and goes on in the next piece
        UNTER_SCHNITT, // starts at or below the cut: not drawn, moves up into the next piece
        VERSCHOBEN,    // crosses the cut and cannot be cut (or follows one that cannot): goes to the
                       // next piece whole, keeping its offset from the highest such child
        ERLEDIGT       // finished in an earlier piece
    };
    struct Teil {
        HaruElement* kind;
        HaruFortsetzbar* fort; // a child that can be drawn in pieces, else null
        float dx;
        float oben;  // offset in the next piece
        float hoehe; // the child drawn whole
        bool begonnen;
        bool fertig;
    };
    struct Plan {
        std::vector<Schritt> schritte;
        std::vector<float> teilPlatz;
        float schnitt = 0; // where the piece is cut below its spacing before
        float hoehe = 0;
        float versatz = 0; // how far the children left for the next piece move up
        float unten = 0;   // the bottom of the piece's children, below its spacing before
        bool fertig = false;
        bool weiter = false; // a child that does not fit waits for the next piece
        bool offen = false;  // something is left for the next piece
    };
    struct Fuss {
        HaruElement* kind;
        float dx;
    };

    float zeilenBreite(float angeboten) const;
    float basisHoehe(HaruSeitenInfo* seite, float referenzHoehe, float breite);
    float ueberhang(HaruSeitenInfo* seite, float referenzHoehe, float breite, float basis);
    float teilRest(const Teil& teil) const;
    // The lowest bottom of the unfinished children, below the spacing before.
    float restUnten() const;
    void messeFuss(HaruSeitenInfo* seite, float links, float hoehe);
    // The step of one unfinished child in a piece cut at schnitt below its spacing before.
    Schritt schrittFuer(const Teil& teil, float schnitt, float& teilPlatz) const;
    // The children's steps for a cut at schnitt (every child whole when the plan is the last).
    void legeSchritte(Plan& plan, float schnitt) const;
    float anfang() const { return m_begonnen ? 0 : m_davor; }
    // The piece into platz; remembered until the cursor or the layout moves.
    const Plan& plane(float platz) const;
    Plan berechnePlan(float platz) const;
    void vergiss();

    const DruckZeile* m_zeile;
    std::vector<Teil> m_teile;
    std::vector<Fuss> m_fuss; // lines at the bottom, drawn under the last piece
    float m_fussHoehe = 0;    // their overhang below the bottom
    bool m_begonnen = false;
    float m_davor = 0;
    float m_danach = 0;
    float m_breite = 0;
    mutable std::map<float, Plan> m_plaene;
};
