/*
 * Builds the grid group by group from left to right, with the texts of a group added before its
 * cells. The four widths fix the column offsets once, and each further group repeats them moved
 * right by the full group width.
 */
#include "businesslogic/gewstzer/haru/VariableAngabenGewStZer.h"

#include "businesslogic/shared/haru/GitterZeichnung.h"

#include <cstdint>

VariableAngabenGewStZer::VariableAngabenGewStZer(const DruckPosInfo& posInfo, int breiteSBKz, int breiteWert1,
                                                 int breiteWert2, int breiteUSB, int hoehe, int zeilen, int spalten)
    : DruckBoxZeile(posInfo, 0, 0, 3) {
    // Widened to 64 bits first, so the sums and products below are not computed in int.
    const int64_t a = breiteSBKz;
    const int64_t b = breiteWert1;
    const int64_t c = breiteWert2;
    const int64_t d = breiteUSB;
    // Integer division, so a height of 5 gives 2.
    const int64_t halb = hoehe / 2;
    const char* const koepfe[7] = {"SB", "Kz", "WERT", "SB", "USB", "Kz", "Wert"};
    // Each offset is the sum of the widths before it. With a = 8, b = 30, c = 30 and d = 12 they
    // are 0, 8, 16, 46, 54, 66 and 74; the last column ends at 74 + 30 = 104, which is also the
    // step to the next group.
    const int64_t versatz[7] = {0, a, 2 * a, 2 * a + b, 3 * a + b, 3 * a + b + d, 4 * a + b + d};
    const int64_t breite[7] = {a, a, b, a, d, a, c};
    int64_t x = 1;
    for (int gruppe = 0; gruppe < spalten; ++gruppe) {
        for (int k = 0; k < 7; ++k) {
            haengeAn(GitterZeichnung::kopf(x + versatz[k] + 1, halb, koepfe[k]));
        }
        for (int r = 1; r < zeilen; ++r) {
            const int64_t y = halb + static_cast<int64_t>(r) * hoehe;
            haengeAn(GitterZeichnung::kopf(x + 1, y, "26"));
            // With 5 rows, "26" stands in rows 1 to 4 and "27" in rows 1 and 2.
            if (r < zeilen - 2) {
                haengeAn(GitterZeichnung::kopf(x + 2 * a + b + 1, y, "27"));
            }
        }
        for (int r = 0; r < zeilen; ++r) {
            const int64_t y = static_cast<int64_t>(r) * hoehe;
            for (int k = 0; k < 7; ++k) {
                haengeAn(GitterZeichnung::zelle(x + versatz[k], y, breite[k], hoehe));
            }
        }
        x += 4 * a + b + c + d;
    }
}

VariableAngabenGewStZer::~VariableAngabenGewStZer() {}
