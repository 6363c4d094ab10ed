// The variable-entry grid of the trade-tax apportionment printouts:
// "spalten" groups of the columns SB | Kz | WERT | SB | USB | Kz | Wert with
// the subject areas "26" (every row below the heads) and "27" (those rows
// except the last two) printed in advance.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

class VariableAngabenGewStZer : public DruckBoxZeile {
public:
    VariableAngabenGewStZer(const DruckPosInfo& posInfo, int breiteSBKz, int breiteWert1, int breiteWert2,
                            int breiteUSB, int hoehe, int zeilen, int spalten);
    ~VariableAngabenGewStZer() override;
};
