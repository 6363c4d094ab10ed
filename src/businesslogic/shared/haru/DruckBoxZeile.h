// Base of the tax-kind print boxes: a row that draws its content in its
// constructor, in whole millimetres from its origin (y downwards), through
// the box primitives (lines, texts, checkboxes, numbered items, frames,
// labelled cells) or a table of such calls.
//
// Contract: a subclass constructor draws everything; the box owns every child
// and is never changed afterwards. The primitives add the origin offset given
// to the constructor to the position of the element they place (writeSmallRect
// and the heading excepted); an item's number takes nummerRaum millimetres,
// its checkbox follows there and its text 4 mm further (or at once without a
// checkbox). Spacing in the flow: 10 mm before, 2 mm after.
#pragma once

#include "druck/DruckZeile.h"

#include <cstddef>
#include <memory>
#include <string>

class DruckPosInfo;
class DruckText;

class DruckBoxZeile : public DruckZeile {
public:
    // One call of a layout table.
    struct Schritt {
        enum Art { WAAGERECHT, SENKRECHT, TEXT, CHECKBOX, POSTEN, POSTEN_MIT_CHECKBOX, UEBERSCHRIFT };
        Art art;
        int x;
        int y;
        int laenge;          // line length or text width
        float wert;          // line thickness or font size
        const char* fest;    // fixed text, or an item's number
        int text;            // index into the box's texts, -1 for none
    };

    ~DruckBoxZeile() override;

protected:
    DruckBoxZeile(const DruckPosInfo& posInfo, int versatzX, int versatzY, int nummerRaum);

    void linieWaagerecht(int x, int y, int laenge, float dicke);
    void linieSenkrecht(int x, int y, int laenge, float dicke);
    void write(int x, int y, const std::string& text, int breite, int fontGroesse);
    void checkbox(int x, int y);
    void nummerierterText(int x, int y, const std::string& nummer, const std::string& text, int breite,
                          bool mitCheckbox, int fontGroesse = 6);
    // Four lines: top, bottom, left, right.
    void rechteck(int x, int y, int breite, int hoehe, float dicke);
    // A cell at (x, y) itself, without the origin offset.
    void writeSmallRect(int x, int y, int breite, int hoehe);
    // The cell and its label at (x + 1, y + 1), Helvetica, no width.
    void writeSmallRect(int x, int y, int breite, int hoehe, const std::string& text, float fontGroesse, bool fett);
    // The bold 8 pt heading at exactly (3, 4) mm, on one line, no width.
    void ueberschrift(const std::string& text);
    // The calls of a table in order; texts holds the strings the indices name.
    void zeichne(const Schritt* schritte, size_t anzahl, const std::string* texte);
    // The labelled value grid of the explanation tables: five pairs of "Nr."
    // and "Wert" cells from x + 47, each pair "schritt" wide with a value
    // column "wertBreite" wide; rows at y 0 and 8 (empty cells), and with
    // dritteZeile labelled cells at y 16 for pairs 1 to 4.
    void wertRaster(int x, int schritt, int wertBreite, bool dritteZeile);

    // Placement of a child: no page range, mode 1, at (x, y) mm.
    static DruckPosInfo kindPosition(double x, double y);
    // A Helvetica text with the settings of write (left, wrapping, no frame).
    static std::unique_ptr<DruckText> text(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse,
                                           bool fett);
    // Hands the child to the row (owned).
    void haengeAn(std::unique_ptr<DruckElement> kind);

private:
    int m_versatzX;
    int m_versatzY;
    int m_nummerRaum;
};
