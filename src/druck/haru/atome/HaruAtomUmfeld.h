// What a drawing atom needs of the document that makes it: the fonts, the
// number of pages opened so far, the spacing rules and the line check.
//
// Contract: the document implements it and hands itself to each atom it
// makes (HaruAtomFabrik); it outlives its atoms, and nothing it answers is
// owned by the caller. Atoms reach the document only through it.
#pragma once

#include "druck/DruckText.h"

#include <hpdf.h>

#include <cstdint>

class HaruAbstandsRegel;
class HaruZeilenPruefung;

class HaruAtomUmfeld {
public:
    virtual ~HaruAtomUmfeld();

    // The library font of a text's kind and style, fetched once per document.
    virtual HPDF_Font getFont(DruckText::SchriftArt art, bool fett, bool kursiv) = 0;
    virtual int32_t getAnzahlSeiten() const = 0;
    virtual HaruAbstandsRegel& getAbstandsRegel() = 0;
    virtual HaruZeilenPruefung& getZeilenPruefung() = 0;
};
