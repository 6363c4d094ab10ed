// Text colours: black, red, green and four greys.
#pragma once

#include <cstdint>

class DruckFarbe {
public:
    enum Farbe : int32_t { SCHWARZ = 0, ROT = 1, GRUEN = 2, GRAU = 3, GRAU85 = 4, GRAU90 = 5, GRAU95 = 6 };
};
