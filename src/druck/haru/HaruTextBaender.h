// Where an atom's text lines stand, for the spacing rules: the x spans its
// texts may take, and before it is drawn the boxes that will hold its lines
// (a flow-text box decides on a child's pull before the child above it is
// drawn).
//
// Contract: HaruTextBaender_spannen appends to spannen the x spans (points,
// the atom at links in breite): a row's children's at their x, any other
// atom's over its set width, else over its measured one.
// HaruTextBaender_sammle appends to baender (points, the atom drawn
// at x, y in breite, measured at referenzHoehe) one box per text: its height
// less its own spacing and its inner margin, over its set width (else its
// measured one); a turned or free text its whole height. A row adds its
// children's at their offsets; a line or rectangle adds nothing; any other
// atom (a nested box or column) its whole box. The atom is measured, not
// drawn; its layout is the one it was measured with.
#pragma once

#include "druck/haru/HaruSeitenInfo.h"

#include <utility>
#include <vector>

class HaruElement;

void HaruTextBaender_spannen(HaruElement& atom, HaruSeitenInfo* seite, float links, float breite,
                             std::vector<std::pair<float, float> >& spannen);
void HaruTextBaender_sammle(HaruElement& atom, HaruSeitenInfo* seite, float x, float y, float breite,
                            float referenzHoehe, std::vector<HaruSeitenBox>& baender);
