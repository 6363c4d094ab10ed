/*
 * Draws the disposition box from a constant table of drawing steps, which the constructor passes
 * to the base class together with the caller's texts. The table holds geometry, fixed wording and
 * text indices, while the variable wording arrives in the array indexed by Verfuegung::Text. A
 * change of layout is therefore a change of table rows, not of code.
 */
#include "businesslogic/est/haru/Verfuegung.h"

namespace {

typedef DruckBoxZeile::Schritt S;

// A row gives kind, x, y, length or width, then line thickness or font size, a fixed text and a
// text index; nullptr and -1 mean that the row has none. The bottom edge at y 41 is left open
// between x 23 and 131, where the tab continues down to 41 + 20 = 61. Labels of the yes/no boxes
// stand 4 to the right of their box (79 and 83, 89 and 93), and the two choices list "ja" and
// "nein" in opposite order. ERLEDIGT is used by two rows, so one text fills both areas.
const S LAYOUT[] = {
    // frame, tab and rules
    {S::WAAGERECHT, 0, 0, 171, 0.3f, nullptr, -1},
    {S::SENKRECHT, 0, 0, 41, 0.3f, nullptr, -1},
    {S::SENKRECHT, 171, 0, 41, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 0, 41, 23, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 131, 41, 40, 0.3f, nullptr, -1},
    {S::SENKRECHT, 23, 41, 20, 0.3f, nullptr, -1},
    {S::SENKRECHT, 131, 41, 20, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 23, 61, 108, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 23, 58, 108, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 15, 28, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 140, 15, 31, 0.3f, nullptr, -1},
    {S::SENKRECHT, 59, 15, 31, 0.3f, nullptr, -1},
    {S::SENKRECHT, 99, 15, 31, 0.3f, nullptr, -1},
    {S::WAAGERECHT, 31, 22, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 27, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 32, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 31, 39, 26, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 80, 52, 15, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 24, 29, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 29, 29, 0.1f, nullptr, -1},
    {S::WAAGERECHT, 140, 32, 29, 0.1f, nullptr, -1},
    {S::UEBERSCHRIFT, 3, 4, 0, 8, nullptr, Verfuegung::VERFUEGUNG},
    // items, texts and checkboxes
    {S::POSTEN, 23, 3, 140, 6, "1.", Verfuegung::TEXT1},
    {S::TEXT, 31, 16, 28, 6, nullptr, Verfuegung::ERLEDIGT},
    {S::TEXT, 140, 16, 28, 6, nullptr, Verfuegung::ERLEDIGT},
    {S::POSTEN_MIT_CHECKBOX, 3, 20, 23, 6, "2.", Verfuegung::TEXT2},
    {S::POSTEN_MIT_CHECKBOX, 3, 25, 23, 6, "3.", Verfuegung::TEXT3},
    {S::POSTEN_MIT_CHECKBOX, 3, 30, 23, 6, "4.", Verfuegung::TEXT4},
    {S::POSTEN_MIT_CHECKBOX, 3, 35, 23, 6, "5.", Verfuegung::TEXT5},
    {S::POSTEN, 63, 20, 30, 6, "6.", Verfuegung::TEXT6},
    {S::TEXT, 68, 30, 21, 6, nullptr, Verfuegung::TEXT6A},
    {S::CHECKBOX, 79, 26, 0, 0, nullptr, -1},
    {S::CHECKBOX, 89, 26, 0, 0, nullptr, -1},
    {S::TEXT, 83, 26, 5, 6, "nein", -1},
    {S::TEXT, 93, 26, 5, 6, "ja", -1},
    {S::TEXT, 70, 43, 25, 6, nullptr, Verfuegung::TEXT6B},
    {S::CHECKBOX, 79, 36, 0, 0, nullptr, -1},
    {S::CHECKBOX, 89, 36, 0, 0, nullptr, -1},
    {S::TEXT, 83, 36, 5, 6, "ja", -1},
    {S::TEXT, 93, 36, 5, 6, "nein", -1},
    {S::TEXT, 70, 50, 25, 6, nullptr, Verfuegung::TEXT6C},
    {S::POSTEN, 103, 20, 30, 6, "7.", Verfuegung::TEXT7},
    {S::POSTEN_MIT_CHECKBOX, 103, 25, 30, 6, "8.", Verfuegung::TEXT8},
    {S::POSTEN_MIT_CHECKBOX, 103, 30, 30, 6, "9.", Verfuegung::TEXT9},
    {S::POSTEN, 102, 35, 30, 6, "10.", Verfuegung::TEXT10},
    {S::TEXT, 2, 42, 25, 8, nullptr, Verfuegung::ERFASST},
    {S::TEXT, 38, 58, 25, 6, nullptr, Verfuegung::DATUM},
    {S::TEXT, 68, 58, 25, 6, nullptr, Verfuegung::SACHGEBIETSLEITER},
    {S::TEXT, 117, 58, 25, 6, nullptr, Verfuegung::BEARBEITER},
    {S::TEXT, 133, 42, 25, 8, nullptr, Verfuegung::KONTROLLZAHL},
};

} // namespace

Verfuegung::Verfuegung(const DruckPosInfo& posInfo, const Texte& texte) : DruckBoxZeile(posInfo, 1, 1, 3) {
    // The row count comes from the table itself, so added rows are drawn without further change.
    // Text indices refer to this array and must stay below ANZAHL_TEXTE.
    zeichne(LAYOUT, sizeof(LAYOUT) / sizeof(LAYOUT[0]), texte.data());
}

Verfuegung::~Verfuegung() {}
