// Drawing atom: wraps one print element, measures it and draws it on a page.
//
// Contract: created by a HaruDokument after the element tree is complete and
// destroyed before the document ends; neither the document nor the element is
// owned. All values are points; x grows to the right, y downwards from the
// top of the page (the library receives -y). zeichne answers the box it
// covered. Measuring may be asked several times before drawing.
#pragma once

#include "druck/DruckPosition.h"

class DruckElement;
class HaruDokument;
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

class HaruElement {
public:
    HaruElement(HaruDokument* dokument, const DruckElement* element) : m_dokument(dokument), m_element(element) {}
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
    virtual bool isEndElement() const { return false; }
    virtual bool isDavorDanachBeruecksichtigt() const { return false; }

    HaruDokument* getDokument() const { return m_dokument; }

protected:
    HaruDokument* m_dokument;
    const DruckElement* m_element;
};
