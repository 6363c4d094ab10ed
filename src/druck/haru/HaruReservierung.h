// How a page-bound element's box reserves room on its page's flow area.
//
// Contract: HaruReservierung_engeEin narrows the flow area by the box bx, by,
// bw, bh (points): a box above the flow area's middle moves its top down to
// the box's bottom, one below the middle moves its bottom up to the box's top,
// one left or right of the middle moves that edge past the box; a box across
// both middles moves the top down to its bottom when its own middle lies
// above the flow area's, else leaves no flow area (an empty box). An edge
// never moves back outwards.
#pragma once

#include "druck/haru/HaruSeitenInfo.h"

void HaruReservierung_engeEin(HaruSeitenBox& fluss, float bx, float by, float bw, float bh);
