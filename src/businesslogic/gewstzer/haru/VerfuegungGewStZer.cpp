/*
 * Draws the apportionment's disposition box from a constant table. The constructor passes the
 * table, its length and the caller's texts to zeichne of the base class, and the rows pick their
 * texts by index in the enum Text.
 */
#include "businesslogic/gewstzer/haru/VerfuegungGewStZer.h"

namespace {

typedef DruckBoxZeile::Schritt S;
typedef VerfuegungGewStZer V;

// Positions and lengths are in millimetres, and -1 marks a row without a caller's text. The three
// choices after item 3 step to the right, with checkboxes at x 52, 89 and 154 and labels 4 further
// right. The first pair has "Nein" above "Ja", the other two the reverse. TEXT3B starts at y 31,
// level with the "Nein" of the second pair. Item 4 is a bare number above a line, so the enum has
// no text for it. The signature lines start at 3, 55 and 107 and are 47 long, which leaves gaps of
// 5.
const S LAYOUT[] = {
    {S::WAAGERECHT, 0, 0, 172, 0.3f, nullptr, -1},
    {S::SENKRECHT, 0, 0, 71, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 0, 71, 172, 0.3f, nullptr, -1},
    {S::SENKRECHT, 172, 0, 71, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 85, 18, 60, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 5, 46, 152, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 3, 60, 47, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 55, 60, 47, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 107, 60, 47, 0.1f, nullptr, -1},
    {S::UEBERSCHRIFT, 3, 4, 0, 8, nullptr, V::VERFUEGUNG},
    {S::POSTEN, 2, 8, 155, 6, "1.", V::TEXT1},
    {S::POSTEN, 2, 16, 43, 6, "2.", V::TEXT2},
    {S::POSTEN, 68, 16, 13, 6, "", V::TEXT2A},
    {S::TEXT, 100, 19, 30, 6, nullptr, V::ERLEDIGT},
    {S::POSTEN, 2, 22, 43, 6, "3.", V::TEXT3},
    {S::CHECKBOX, 52, 22, 0, 0, nullptr, -1},
    {S::CHECKBOX, 52, 25, 0, 0, nullptr, -1},
    {S::TEXT, 56, 22, 5, 6, "Nein", -1},
    {S::TEXT, 56, 25, 5, 6, "Ja", -1},
    {S::POSTEN, 49, 28, 30, 6, "", V::TEXT3A},
    {S::CHECKBOX, 89, 28, 0, 0, nullptr, -1},
    {S::CHECKBOX, 89, 31, 0, 0, nullptr, -1},
    {S::TEXT, 93, 28, 5, 6, "Ja", -1},
    {S::TEXT, 93, 31, 5, 6, "Nein", -1},
    {S::POSTEN, 100, 31, 47, 6, "", V::TEXT3B},
    {S::CHECKBOX, 154, 31, 0, 0, nullptr, -1},
    {S::CHECKBOX, 154, 34, 0, 0, nullptr, -1},
    {S::TEXT, 158, 31, 5, 6, "Ja", -1},
    {S::TEXT, 158, 34, 5, 6, "Nein", -1},
    {S::TEXT, 2, 44, 3, 6, "4.", -1},
    {S::POSTEN, 2, 50, 40, 6, "5.", V::TEXT5},
    {S::TEXT, 24, 63, 25, 6, nullptr, V::DATUM},
    {S::TEXT, 70, 63, 25, 6, nullptr, V::SACHGEBIETSLEITER},
    {S::TEXT, 124, 63, 25, 6, nullptr, V::BEARBEITER},
};

} // namespace

VerfuegungGewStZer::VerfuegungGewStZer(const DruckPosInfo& posInfo, const Texte& texte)
    : DruckBoxZeile(posInfo, 1, 1, 3) {
    // The array gives its own length, so rows can be added without changing this call.
    zeichne(LAYOUT, sizeof(LAYOUT) / sizeof(LAYOUT[0]), texte.data());
}

VerfuegungGewStZer::~VerfuegungGewStZer() {}
