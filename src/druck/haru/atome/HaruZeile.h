// Drawing atom of a row: children placed by their x and y inside the row.
// The row's height is its set height, or the lowest child bottom of the
// children placed in length units, plus the overhang of children placed by
// percentage. A row with a set height reports and covers at least that
// height, plus the overhang.
//
// Taller than a page, a row without a set height and without children placed
// by a percentage continues (HaruFortsetzbar): a piece is one height, the rest
// of the page. A child that ends inside it is drawn whole in it; a child that
// can continue and crosses it draws what fits; any other child that crosses
// it goes to the next piece. The next piece starts every unfinished child at
// its top, and children below the cut keep their offset less the cut.
#pragma once

#include "druck/haru/atome/HaruContainer.h"
#include "druck/haru/atome/HaruFortsetzbar.h"

#include <map>
#include <vector>

class DruckZeile;

class HaruZeile : public HaruContainer, public HaruFortsetzbar {
public:
    HaruZeile(HaruDokument* dokument, const DruckZeile* zeile);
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

private:
    enum Schritt { GANZ, STUECK, DARUNTER, WEITER, FERTIG };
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
        bool fertig = false;
        bool weiter = false; // a child that does not fit waits for the next piece
    };

    float zeilenBreite(float angeboten) const;
    float basisHoehe(HaruSeitenInfo* seite, float referenzHoehe, float breite);
    float ueberhang(HaruSeitenInfo* seite, float referenzHoehe, float breite, float basis);
    float teilRest(const Teil& teil) const;
    float anfang() const { return m_begonnen ? 0 : m_davor; }
    // The piece into platz; remembered until the cursor or the layout moves.
    const Plan& plane(float platz) const;
    Plan berechnePlan(float platz) const;
    void vergiss();

    const DruckZeile* m_zeile;
    std::vector<Teil> m_teile;
    bool m_begonnen = false;
    float m_davor = 0;
    float m_danach = 0;
    float m_breite = 0;
    mutable std::map<float, Plan> m_plaene;
};
