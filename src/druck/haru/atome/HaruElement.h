// Drawing atom: wraps one print element, measures it and draws it on a page.
//
// Contract: created by its document (through HaruAtomUmfeld) after the
// element tree is complete and destroyed before the document ends; neither
// the document nor the element is owned. All values are points; x grows to the right, y downwards from the
// top of the page (the library receives -y). zeichne answers the box it
// covered. Measuring may be asked several times before drawing.
//
// Call order: setzeOrt with the page, left edge and width where the atom is
// measured and drawn next; then getBreite and getHoehe (getDruckPosHoehe: the
// height a row places its children by, a bottom-aligned text's 0) any number
// of times, each answering for that place; then zeichne at that place. An
// atom that can continue (HaruFortsetzbar) is drawn either whole by zeichne
// or by its pieces, never both.
#pragma once

#include "druck/DruckPosition.h"

class DruckElement;
class HaruAtomUmfeld;
struct HaruSeitenInfo;

struct HaruBox {
    HaruBox() : x(0), y(0), breite(0), hoehe(0) {}
    HaruBox(float bx, float by, float bw, float bh) : x(bx), y(by), breite(bw), hoehe(bh) {}
    // Extends this box to cover other (each comparison uses the values already updated).
    void vereinige(const HaruBox& other);

    float x;
    float y;
    float breite;
    float hoehe;
};

// Where an atom is drawn next: its left edge, the page's width, the flow area's right edge and the
// content area's (a reservation on the right narrows the flow area's).
struct HaruOrt {
    static HaruOrt auf(HaruSeitenInfo* seite, float links);
    bool operator==(const HaruOrt& other) const;
    bool operator!=(const HaruOrt& other) const { return !(*this == other); }
    // The width left up to the flow area's right edge where w would reach beyond the page's edge, or
    // beyond the edge of a reservation on the right; w where it reaches beyond neither, or starts beyond
    // the flow area's right edge.
    float randBreite(float w) const;
    // randBreite(w); inside a row only while it holds what mindestens() answers (the element's widest
    // stretch that no line break divides, asked only when the edge narrows), else w.
    template <typename Mindestens>
    float innerhalbDerSeite(float w, bool inZeile, const Mindestens& mindestens) const {
        const float rand = randBreite(w);
        return rand < w && (!inZeile || rand >= mindestens()) ? rand : w;
    }

    bool gesetzt = false;
    float links = 0;
    float seitenBreite = 0;
    float flussRechts = 0;
    float inhaltRechts = 0;
};

class HaruElement {
public:
    HaruElement(HaruAtomUmfeld* dokument, const DruckElement* element) : m_dokument(dokument), m_element(element) {}
    HaruElement(const HaruElement&) = delete;
    HaruElement& operator=(const HaruElement&) = delete;
    virtual ~HaruElement();

    virtual const DruckElement* getDruckElement() const { return m_element; }
    virtual HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) = 0;
    virtual float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) = 0;
    virtual float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                           DruckPosition::PosEinheit einheit) = 0;
    virtual float getDruckPosHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                                   DruckPosition::PosEinheit einheit) {
        return getHoehe(seite, referenzHoehe, referenzBreite, einheit);
    }
    // The page, the left edge and the offered width where the atom is measured and drawn next; a text
    // or box that would leave the page there keeps within it (containers pass it on to their children).
    virtual void setzeOrt(HaruSeitenInfo* /*seite*/, float /*links*/, float /*breite*/) {}
    // How much narrower than its set width a box narrowed at the page's edge lays this child out.
    virtual void setzeKuerzung(float /*punkte*/) {}
    // The widest stretch of its texts that no line break divides (points; 0 without text).
    virtual float breitesterLauf() const { return 0; }
    // Marks the atom as standing in a row (or inside a child of one), where it is not narrowed below its
    // widest stretch; a container marks its children.
    virtual void setzeInZeile() { m_inZeile = true; }
    bool isInZeile() const { return m_inZeile; }
    virtual bool isEndElement() const { return false; }
    virtual bool isDavorDanachBeruecksichtigt() const { return false; }
    // The spacing before or after inside the atom's own height (points; texts), as last measured;
    // verwirfEigenenAbstand drops it from the height once the spacing rules refused it (they answer 0
    // for that side from then on).
    virtual float eigenerAbstand(bool /*davor*/) const { return 0; }
    virtual void verwirfEigenenAbstand(bool /*davor*/) {}

    HaruAtomUmfeld* getDokument() const { return m_dokument; }

protected:
    HaruAtomUmfeld* m_dokument;
    const DruckElement* m_element;
    bool m_inZeile = false;
};
