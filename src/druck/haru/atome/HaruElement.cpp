#include "druck/haru/atome/HaruElement.h"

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
