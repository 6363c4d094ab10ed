/*
 * Draws the grid group by group, the three heads first and then the cells row by row, with x
 * carrying the left edge from group to group.
 */
#include "businesslogic/est/haru/VariableAngaben.h"

#include "businesslogic/shared/haru/GitterZeichnung.h"

#include <cstdint>

VariableAngaben::VariableAngaben(const DruckPosInfo& posInfo, int breiteSBKz, int breiteWert, int hoehe,
                                 int zeilen, int spalten)
    : DruckBoxZeile(posInfo, 0, 0, 3) {
    // Widened to 64 bits so that the sums and products below cannot overflow int.
    const int64_t a = breiteSBKz;
    const int64_t b = breiteWert;
    const int64_t halb = hoehe / 2;
    int64_t x = 2;
    for (int gruppe = 0; gruppe < spalten; ++gruppe) {
        haengeAn(GitterZeichnung::kopf(x, halb, "SB"));
        haengeAn(GitterZeichnung::kopf(x + a, halb, "Kz"));
        haengeAn(GitterZeichnung::kopf(x + 2 * a, halb, "WERT"));
        for (int r = 0; r < zeilen; ++r) {
            const int64_t y = static_cast<int64_t>(r) * hoehe;
            haengeAn(GitterZeichnung::zelle(x - 1, y, a, hoehe));
            haengeAn(GitterZeichnung::zelle(x + a - 1, y, a, hoehe));
            haengeAn(GitterZeichnung::zelle(x + 2 * a - 1, y, b, hoehe));
        }
        // With widths 10 and 30 the heads of group 0 stand at 2, 12 and 22 and its cells at 1, 11
        // and 21; x then becomes 2 + 50 = 52, so the next cells start at 51.
        x += 2 * a + b;
    }
}

VariableAngaben::~VariableAngaben() {}
