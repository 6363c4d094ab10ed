/*
 * Draws the disposition box from a constant table rather than from single drawing calls. The
 * constructor hands the table, its length and the caller's texts to zeichne of the base class. A
 * row refers to a caller's text by its index in the enum Text, so moving an element or adding a
 * line means changing only the table.
 */
#include "businesslogic/gewst/haru/VerfuegungGewSt.h"

namespace {

typedef DruckBoxZeile::Schritt S;
typedef VerfuegungGewSt V;

// Positions and lengths are in millimetres within the box. The last column is an index into Texte,
// or -1 where the row uses none; fixed words such as "ja" and item numbers such as "2." stand in
// the column before it. The first four rows are the frame, with lines at x 0 and 172 and at y 0
// and 83. The decision under item 8 moves right by level: its checkboxes stand at x 73, 81 and 91,
// each with its label 4 further right at 77, 85 and 95. ERLEDIGT is used twice, so one text prints
// in two places.
const S LAYOUT[] = {
    {S::WAAGERECHT, 0, 0, 172, 0.3f, nullptr, -1},
    {S::SENKRECHT, 0, 0, 83, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 0, 83, 172, 0.3f, nullptr, -1},
    {S::SENKRECHT, 172, 0, 83, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 40, 20, 27, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 105, 20, 27, 0.3f, nullptr, -1},
    {S::SENKRECHT, 67, 24, 46, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 47, 28, 18, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 47, 33, 18, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 47, 48, 18, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 47, 53, 18, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 114, 28, 18, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 114, 33, 18, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 4, 78, 44, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 54, 78, 44, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 103, 78, 44, 0.1f, nullptr, -1},
    {S::UEBERSCHRIFT, 3, 4, 0, 8, nullptr, V::VERFUEGUNG},
    {S::POSTEN, 3, 7, 150, 6, "1.", V::TEXT1},
    {S::TEXT, 40, 21, 28, 6, nullptr, V::ERLEDIGT},
    {S::TEXT, 105, 21, 28, 6, nullptr, V::ERLEDIGT},
    {S::POSTEN, 3, 24, 41, 6, "2.", V::TEXT2},
    {S::POSTEN, 3, 29, 41, 6, "3.", V::TEXT3},
    {S::POSTEN, 3, 34, 41, 6, "4.", V::TEXT4},
    {S::POSTEN, 3, 49, 41, 6, "5.", V::TEXT5},
    {S::POSTEN, 69, 24, 41, 6, "6.", V::TEXT6},
    {S::POSTEN, 69, 29, 41, 6, "7.", V::TEXT7},
    {S::POSTEN, 69, 34, 41, 6, "8.", V::TEXT8},
    {S::CHECKBOX, 73, 39, 0, 0, nullptr, -1},
    {S::CHECKBOX, 73, 44, 0, 0, nullptr, -1},
    {S::TEXT, 77, 39, 5, 6, "nein", -1},
    {S::TEXT, 77, 44, 5, 6, "ja", -1},
    {S::TEXT, 81, 44, 41, 6, nullptr, V::TEXT8A},
    {S::CHECKBOX, 81, 49, 0, 0, nullptr, -1},
    {S::CHECKBOX, 81, 52, 0, 0, nullptr, -1},
    {S::TEXT, 85, 49, 5, 6, "ja", -1},
    {S::TEXT, 85, 52, 5, 6, "nein", -1},
    {S::TEXT, 91, 52, 41, 6, nullptr, V::TEXT8B},
    {S::CHECKBOX, 91, 57, 0, 0, nullptr, -1},
    {S::CHECKBOX, 91, 62, 0, 0, nullptr, -1},
    {S::TEXT, 95, 57, 5, 6, "ja", -1},
    {S::TEXT, 95, 62, 5, 6, "nein", -1},
    {S::POSTEN, 69, 67, 41, 6, "9.", V::TEXT9},
    {S::TEXT, 26, 79, 25, 6, nullptr, V::DATUM},
    {S::TEXT, 70, 79, 25, 6, nullptr, V::SACHGEBIETSLEITER},
    {S::TEXT, 122, 79, 25, 6, nullptr, V::BEARBEITER},
};

} // namespace

VerfuegungGewSt::VerfuegungGewSt(const DruckPosInfo& posInfo, const Texte& texte) : DruckBoxZeile(posInfo, 1, 1, 3) {
    // The length comes from the array itself, so added rows are drawn without a second change;
    // every index in them must stay below ANZAHL_TEXTE.
    zeichne(LAYOUT, sizeof(LAYOUT) / sizeof(LAYOUT[0]), texte.data());
}

VerfuegungGewSt::~VerfuegungGewSt() {}
