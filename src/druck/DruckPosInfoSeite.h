// Page range of an element: first and last page, counted from 1.
//
// Contract: -1 stands for the last page, -2 for the second-to-last; a first
// page of 0 means the element flows. parse fills both from a page
// range text ("3", "3-5", "2-l", "a", "v-l", ...), skips what it does not
// know and always answers false. Copied by value.
#pragma once

#include <cstdint>

struct DruckPosInfoSeite {
    DruckPosInfoSeite() : ersteSeite(0), letzteSeite(0) {}
    DruckPosInfoSeite(int32_t erste, int32_t letzte) : ersteSeite(erste), letzteSeite(letzte) {}

    bool parse(const char* text);
    // Whether page p (>= 1) lies in the range while pages are being opened.
    bool enthaelt(int32_t seite) const { return ersteSeite <= seite && (letzteSeite >= seite || letzteSeite < 0); }

    int32_t ersteSeite;
    int32_t letzteSeite;
};
