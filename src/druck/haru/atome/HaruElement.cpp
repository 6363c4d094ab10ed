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
    }
    return ort;
}

bool HaruOrt::operator==(const HaruOrt& other) const {
    return gesetzt == other.gesetzt && links == other.links && seitenBreite == other.seitenBreite &&
           flussRechts == other.flussRechts;
}

float HaruOrt::innerhalbDerSeite(float w) const {
    const float bisRand = flussRechts - links;
    if (gesetzt && links + w > seitenBreite + HaruFortsetzbar::TOLERANZ && bisRand > 0 && bisRand < w) {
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
