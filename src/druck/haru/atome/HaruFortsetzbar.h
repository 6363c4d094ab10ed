// Interface of the atoms whose content may continue over several pages: a
// text by its lines, a flow-text box by its children (text children by their
// lines, every other child whole).
//
// Contract: einheiten lays the atom out for the flow width and height and
// answers the number of units (0: nothing to continue); it comes first, and
// stueckHoehe and zeichneStueck then use that layout. A piece is the units
// [von, bis) with von < bis <= einheiten. A text's piece holds its spacing
// before when it starts with the first unit and its spacing after when it
// ends with the last; a box leaves its own spacing to the caller. Pieces are
// drawn top-aligned, each inside its own frame; a piece of all units is drawn
// as the whole atom.
#pragma once

#include "druck/haru/atome/HaruElement.h"

#include <cstddef>

class HaruFortsetzbar {
public:
    virtual ~HaruFortsetzbar();

    virtual size_t einheiten(HaruSeitenInfo* seite, float breite, float hoehe) = 0;
    virtual float stueckHoehe(size_t von, size_t bis) const = 0;
    virtual HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, size_t von,
                                  size_t bis) = 0;
};
