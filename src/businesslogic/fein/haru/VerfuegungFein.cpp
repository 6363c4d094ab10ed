/*
 * Draws the Fein disposition box from a constant table of steps, in the same way as the income-tax
 * box, with the caller's texts addressed by index. The body is 51 high instead of 41 to make room
 * for twelve items.
 */
#include "businesslogic/fein/haru/VerfuegungFein.h"

namespace {

typedef DruckBoxZeile::Schritt S;
typedef VerfuegungFein V;

// The columns follow the same row format as in Verfuegung.cpp, and items 1 to 9 stand at the same
// places as there. Item 10 has a checkbox here, 11 and 12 follow at y 40 and 45, and two more
// rules at y 37 and 42 serve the right-hand area. The frame's lower edge and the whole tab lie 10
// lower: the edge at 51, the signature labels at 68, the tab's end at 51 + 20 = 71. A change of
// the body's height must move all of these together, including the frame's side lines and the
// openings at x 23 and 131.
const S LAYOUT[] = {
    // frame, tab and rules
    {S::WAAGERECHT, 0, 0, 171, 0.3f, nullptr, -1},
    {S::SENKRECHT, 0, 0, 51, 0.3f, nullptr, -1},
    {S::SENKRECHT, 171, 0, 51, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 0, 51, 23, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 131, 51, 40, 0.3f, nullptr, -1},
    {S::SENKRECHT, 23, 51, 20, 0.3f, nullptr, -1},
    {S::SENKRECHT, 131, 51, 20, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 23, 71, 108, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 23, 68, 108, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 15, 28, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 140, 15, 31, 0.3f, nullptr, -1},
    {S::SENKRECHT, 59, 15, 41, 0.3f, nullptr, -1},
    {S::SENKRECHT, 99, 15, 41, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 31, 22, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 27, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 32, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 39, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 80, 52, 15, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 24, 29, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 29, 29, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 32, 29, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 37, 29, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 42, 29, 0.1f, nullptr, -1},
    {S::UEBERSCHRIFT, 3, 4, 0, 8, nullptr, V::VERFUEGUNG},
    // items, texts and checkboxes
    {S::POSTEN, 23, 3, 140, 6, "1.", V::TEXT1},
    {S::TEXT, 31, 16, 28, 6, nullptr, V::ERLEDIGT},
    {S::TEXT, 140, 16, 28, 6, nullptr, V::ERLEDIGT},
    {S::POSTEN_MIT_CHECKBOX, 3, 20, 23, 6, "2.", V::TEXT2},
    {S::POSTEN_MIT_CHECKBOX, 3, 25, 23, 6, "3.", V::TEXT3},
    {S::POSTEN_MIT_CHECKBOX, 3, 30, 23, 6, "4.", V::TEXT4},
    {S::POSTEN_MIT_CHECKBOX, 3, 35, 23, 6, "5.", V::TEXT5},
    {S::POSTEN, 63, 20, 30, 6, "6.", V::TEXT6},
    {S::TEXT, 68, 30, 21, 6, nullptr, V::TEXT6A},
    {S::CHECKBOX, 79, 26, 0, 0, nullptr, -1},
    {S::CHECKBOX, 89, 26, 0, 0, nullptr, -1},
    {S::TEXT, 83, 26, 5, 6, "nein", -1},
    {S::TEXT, 93, 26, 5, 6, "ja", -1},
    {S::TEXT, 70, 43, 25, 6, nullptr, V::TEXT6B},
    {S::CHECKBOX, 79, 36, 0, 0, nullptr, -1},
    {S::CHECKBOX, 89, 36, 0, 0, nullptr, -1},
    {S::TEXT, 83, 36, 5, 6, "ja", -1},
    {S::TEXT, 93, 36, 5, 6, "nein", -1},
    {S::TEXT, 70, 50, 25, 6, nullptr, V::TEXT6C},
    {S::POSTEN, 103, 20, 30, 6, "7.", V::TEXT7},
    {S::POSTEN_MIT_CHECKBOX, 103, 25, 30, 6, "8.", V::TEXT8},
    {S::POSTEN_MIT_CHECKBOX, 103, 30, 30, 6, "9.", V::TEXT9},
    {S::POSTEN_MIT_CHECKBOX, 103, 35, 30, 6, "10.", V::TEXT10},
    {S::POSTEN_MIT_CHECKBOX, 103, 40, 30, 6, "11.", V::TEXT11},
    {S::POSTEN, 102, 45, 30, 6, "12.", V::TEXT12},
    {S::TEXT, 2, 52, 25, 8, nullptr, V::ERFASST},
    {S::TEXT, 38, 68, 25, 6, nullptr, V::DATUM},
    {S::TEXT, 68, 68, 25, 6, nullptr, V::SACHGEBIETSLEITER},
    {S::TEXT, 117, 68, 25, 6, nullptr, V::BEARBEITER},
    {S::TEXT, 133, 52, 25, 8, nullptr, V::KONTROLLZAHL},
};

} // namespace

VerfuegungFein::VerfuegungFein(const DruckPosInfo& posInfo, const Texte& texte) : DruckBoxZeile(posInfo, 1, 1, 3) {
    // zeichne() receives the bare pointer without the number of texts, so each index in the table
    // has to be valid for Texte. The row count follows the table.
    zeichne(LAYOUT, sizeof(LAYOUT) / sizeof(LAYOUT[0]), texte.data());
}

VerfuegungFein::~VerfuegungFein() {}
