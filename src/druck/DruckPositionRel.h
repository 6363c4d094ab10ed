// The length kind of the spacing before and after an element; converts like
// DruckPosition.
#pragma once

#include "druck/DruckPosition.h"

class DruckPositionRel : public DruckPosition {
public:
    DruckPositionRel() {}
    DruckPositionRel(double wert, PosEinheit einheit) : DruckPosition(wert, einheit) {}
    explicit DruckPositionRel(const DruckPosition& position) : DruckPosition(position) {}
    ~DruckPositionRel() override {}
};
