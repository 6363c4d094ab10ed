// The outline of one document: an entry for the document and, below it, one
// per bookmark (nested as the bookmarks are), each pointing at the first
// drawing of its element.
//
// Contract: sammle takes the document's bookmarks before drawing;
// erstesZeichnen records where an element is drawn and answers whether a
// bookmark that had no place yet took it (every such bookmark of the element
// takes it); erzeuge writes the entries once after drawing and answers false
// when there is nothing to write (no bookmark, and the document alone in its
// file); titles go in the letters the page prints (HaruLesezeichenTitel).
// A destination's top is kept on its page, with an error line.
#pragma once

#include <hpdf.h>

#include <vector>

class DruckDokument;
class DruckElement;
struct DruckLesezeichen;

class HaruGliederung {
public:
    void sammle(const DruckDokument& dokument);
    bool erstesZeichnen(const DruckElement* element, HPDF_Page seite, float y);
    // ersteSeite: the document's first page, null without pages.
    bool erzeuge(HPDF_Doc hpdf, const DruckDokument& dokument, HPDF_Page ersteSeite, bool mehrereDokumente);

private:
    struct Eintrag {
        const DruckLesezeichen* lesezeichen;
        const DruckElement* element;
        HPDF_Page seite;
        float y;
        HPDF_Outline eltern;
    };

    std::vector<Eintrag> m_eintraege;
};
