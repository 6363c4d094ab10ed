/*
 * Trims the flow area to one side of a reserved box, trying above, below, left and right in that
 * order.
 */
#include "druck/haru/HaruReservierung.h"

#include <cmath>

void HaruReservierung_engeEin(HaruSeitenBox& f, float bx, float by, float bw, float bh) {
    const float my = (f.oben + f.unten) * 0.5f;
    const float mx = (f.links + f.rechts) * 0.5f;
    // For a flow area from 50 to 800 the middle is 425: a box from 20 to 100 moves the top to 100.
    if (by + bh < my) {
        f.oben = std::fmax(by + bh, f.oben);
    } else if (by > my) {
        f.unten = std::fmin(f.unten, by);
    } else if (bx + bw < mx) {
        f.links = std::fmax(bx + bw, f.links);
    } else if (bx > mx) {
        f.rechts = std::fmin(f.rechts, bx);
    } else if (by + bh * 0.5f < my) {
        f.oben = std::fmax(by + bh, f.oben);
    } else {
        f = HaruSeitenBox(0, 0, 0, 0);
    }
}
