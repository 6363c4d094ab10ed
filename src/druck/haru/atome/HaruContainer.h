// Base of the container atoms (rows, columns, flow-text boxes): the owned
// child atoms in the element's order.
//
// Contract: addKind takes the atom over (null is ignored). A container is an
// end element when any child is. zeichneKind saves the graphics state around
// one child; beyond the library's nesting limit the child is not drawn (an
// error line) and its box is {x, y, 0, 0}. setzeOrt passes the place on to
// the children. reihenBreite measures a row or a
// column: with no children its set width; else the children's widths at the
// set width (the offered one when none is set) and abstand between each two.
#pragma once

#include "druck/haru/atome/HaruElement.h"

#include <memory>
#include <vector>

class HaruContainer : public HaruElement {
public:
    typedef std::vector<std::unique_ptr<HaruElement> > kinder_t;

    HaruContainer(HaruAtomUmfeld* dokument, const DruckElement* element) : HaruElement(dokument, element) {}
    ~HaruContainer() override;

    // Takes the child over; a row, and any container in one, marks it as standing in a row.
    void addKind(std::unique_ptr<HaruElement> kind);
    void setzeInZeile() override;
    const kinder_t& getKinder() const { return m_kinder; }
    bool isEndElement() const override;
    // The widest of its children's.
    float breitesterLauf() const override;

protected:
    // Whether the children stand side by side (a row).
    virtual bool legtNebeneinander() const { return false; }
    static HaruBox zeichneKind(HaruElement& kind, HaruSeitenInfo* seite, float x, float y, float breite, float hoehe);
    // A set width in points at the offered width; 0 when none is set.
    static float gesetzteBreite(const DruckPosition& breite, float angeboten);
    float reihenBreite(HaruSeitenInfo* seite, const DruckPosition& breite, float referenzBreite,
                       DruckPosition::PosEinheit einheit, const DruckPosition& abstand);

    // Whether a child is placed by a percentage y (such a container is drawn whole).
    bool hatProzentY() const;
    void merkeOrt(HaruSeitenInfo* seite, float links) { m_ort = HaruOrt::auf(seite, links); }
    // Passes the place on to every child, at its x offset in a container breite wide.
    void kinderOrt(HaruSeitenInfo* seite, float links, float breite);

    kinder_t m_kinder;
    HaruOrt m_ort;
};
