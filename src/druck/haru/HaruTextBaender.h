// Where an atom's text lines will stand before it is drawn: boxes that hold
// them, for the spacing rules of a flow-text box, which decide on a child's
// pull before the child above it is drawn.
//
// Contract: HaruTextBaender_sammle appends to baender (points, the atom drawn
// at x, y in breite, measured at referenzHoehe) one box per text: its height
// less its own spacing and its inner margin, over its set width (else its
// measured one); a turned or free text its whole height. A row adds its
// children's at their offsets; a line or rectangle adds nothing; any other
// atom (a nested box or column) its whole box. The atom is measured, not
// drawn; its layout is the one it was measured with.
#pragma once

#include "druck/haru/HaruSeitenInfo.h"

#include <vector>

class HaruElement;

void HaruTextBaender_sammle(HaruElement& atom, HaruSeitenInfo* seite, float x, float y, float breite,
                            float referenzHoehe, std::vector<HaruSeitenBox>& baender);
