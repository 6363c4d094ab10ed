// Alignment and frame kinds of texts and flow-text boxes.
//
// Ausrichtung: bits 0-1 horizontal (0 left, 1 centred, 2 right); 4 centred
// vertically, 8 bottom-aligned, neither top-aligned.
// RahmenArt (bit flags): 1 bottom, 2 top, 4 left, 8 right edge; 0x20 the frame
// follows the box that was actually drawn; 0 no frame.
#pragma once

#include <cstdint>

class DruckAttribute {
public:
    enum Ausrichtung : int32_t {
        AUSRICHTUNG_LINKS = 0,
        AUSRICHTUNG_ZENTRIERT = 1,
        AUSRICHTUNG_RECHTS = 2,
        AUSRICHTUNG_HORIZONTAL_MASKE = 3,
        AUSRICHTUNG_MITTE = 4,
        AUSRICHTUNG_UNTEN = 8
    };
    enum RahmenArt : int32_t {
        RAHMEN_KEIN = 0,
        RAHMEN_UNTEN = 1,
        RAHMEN_OBEN = 2,
        RAHMEN_LINKS = 4,
        RAHMEN_RECHTS = 8,
        RAHMEN_GEZEICHNET = 0x20
    };
};
