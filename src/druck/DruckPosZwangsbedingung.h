// Pagination wishes of an element: not before a page (0: none), keep on one
// page with the following element, start a new page. Copied by value.
#pragma once

#include <cstdint>

struct DruckPosZwangsbedingung {
    DruckPosZwangsbedingung() : nichtVorSeite(0), zusammenMitNaechstem(false), neueSeite(false) {}
    DruckPosZwangsbedingung(int32_t nichtVor, bool zusammen, bool neu)
        : nichtVorSeite(nichtVor), zusammenMitNaechstem(zusammen), neueSeite(neu) {}

    int32_t nichtVorSeite;
    bool zusammenMitNaechstem;
    bool neueSeite;
};
