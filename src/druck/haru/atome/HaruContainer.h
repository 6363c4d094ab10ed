// Base of the container atoms (rows, columns, flow-text boxes): the owned
// child atoms in the element's order.
//
// Contract: addKind takes the atom over (null is ignored). A container is an
// end element when any child is. zeichneKind saves the graphics state around
// one child; beyond the library's nesting limit the child is not drawn (an
// error line) and its box is {x, y, 0, 0}.
#pragma once

#include "druck/haru/atome/HaruElement.h"

#include <memory>
#include <vector>

class HaruContainer : public HaruElement {
public:
    typedef std::vector<std::unique_ptr<HaruElement> > kinder_t;

    HaruContainer(HaruDokument* dokument, const DruckElement* element) : HaruElement(dokument, element) {}
    ~HaruContainer() override;

    void addKind(std::unique_ptr<HaruElement> kind);
    const kinder_t& getKinder() const { return m_kinder; }
    bool isEndElement() const override;

protected:
    static HaruBox zeichneKind(HaruElement& kind, HaruSeitenInfo* seite, float x, float y, float breite, float hoehe);

    kinder_t m_kinder;
};
