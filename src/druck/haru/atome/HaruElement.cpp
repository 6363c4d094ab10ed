/*
 * Records where on a page an atom stands and derives from it how far a width may reach before it
 * is cut. auf takes the snapshot, and randBreite compares a width against it. Without a page the
 * snapshot stays unset and widths pass unchanged.
 */
#include "druck/haru/atome/HaruElement.h"

#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruFortsetzbar.h"

HaruOrt HaruOrt::auf(HaruSeitenInfo* seite, float links) {
    HaruOrt ort;
    if (seite != nullptr && seite->seite != nullptr) {
        ort.gesetzt = true;
        ort.links = links;
        ort.seitenBreite = HPDF_Page_GetWidth(seite->seite);
        ort.flussRechts = seite->fluss.rechts;
        ort.inhaltRechts = seite->inhalt.rechts;
    }
    return ort;
}

bool HaruOrt::operator==(const HaruOrt& other) const {
    return gesetzt == other.gesetzt && links == other.links && seitenBreite == other.seitenBreite &&
           flussRechts == other.flussRechts && inhaltRechts == other.inhaltRechts;
}

float HaruOrt::randBreite(float w) const {
    const float bisRand = flussRechts - links;
    // The run-data area's own margin may be overhung; a reservation's edge and the page's may not.
    const bool reserviert = flussRechts < inhaltRechts - HaruFortsetzbar::TOLERANZ;
    const float grenze = reserviert ? flussRechts : seitenBreite;
    // With links 400, flussRechts 550 and seitenBreite 595, a width of 180 ends at 580 and stays,
    // while 250 would end at 650 and becomes 150.
    if (gesetzt && links + w > grenze + HaruFortsetzbar::TOLERANZ && bisRand > 0 && bisRand < w) {
        return bisRand;
    }
    return w;
}

HaruElement::~HaruElement() {}

void HaruBox::vereinige(const HaruBox& c) {
    if (c.x < x) {
        x = c.x;
    }
    if (c.y < y) {
        y = c.y;
    }
    if (c.x + c.breite > x + breite) {
        breite = c.x + c.breite - x;
    }
    if (c.y + c.hoehe > y + hoehe) {
        hoehe = c.y + c.hoehe - y;
    }
}
