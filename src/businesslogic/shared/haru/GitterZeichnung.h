// The parts of the variable-entry grids, placed at exact grid coordinates
// (no origin offset; 64-bit input so no sum overflows).
#pragma once

#include "druck/DruckElement.h"

#include <cstdint>
#include <memory>
#include <string>

class GitterZeichnung {
public:
    // A head or preprinted text: 8 pt bold Helvetica, left and vertically
    // centred, on one line, no width.
    static std::unique_ptr<DruckElement> kopf(int64_t x, int64_t y, const std::string& text);
    // An outlined cell.
    static std::unique_ptr<DruckElement> zelle(int64_t x, int64_t y, int64_t breite, int64_t hoehe);
};
