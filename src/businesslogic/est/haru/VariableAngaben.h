// The variable-entry grid of the income-tax printouts: "spalten" groups of
// the columns SB | Kz | WERT side by side, "zeilen" rows of empty cells
// "hoehe" high, the heads centred in the first row. Group i starts at
// x = 1 + i * (2 * breiteSBKz + breiteWert).
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

class VariableAngaben : public DruckBoxZeile {
public:
    VariableAngaben(const DruckPosInfo& posInfo, int breiteSBKz, int breiteWert, int hoehe, int zeilen,
                    int spalten);
    ~VariableAngaben() override;
};
