// Record of one opened page: its number (from 1), the library's page handle,
// the content box (the page less the document margins) and the flow area
// (the content box less what page-bound elements reserve). Points, measured
// from the top-left corner of the page. Owned by the HaruDokument.
#pragma once

#include <hpdf.h>

#include <cstdint>

struct HaruSeitenBox {
    HaruSeitenBox() : links(0), oben(0), rechts(0), unten(0) {}
    HaruSeitenBox(float l, float o, float r, float u) : links(l), oben(o), rechts(r), unten(u) {}
    float breite() const { return rechts - links; }
    float hoehe() const { return unten - oben; }

    float links;
    float oben;
    float rechts;
    float unten;
};

struct HaruSeitenInfo {
    explicit HaruSeitenInfo(int32_t nummer) : seitenNummer(nummer), seite(nullptr) {}

    int32_t seitenNummer;
    HPDF_Page seite;
    HaruSeitenBox inhalt;
    HaruSeitenBox fluss;
};
