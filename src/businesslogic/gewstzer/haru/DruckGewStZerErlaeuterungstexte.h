// The explanation-text table of the apportionment printouts, 172 x 16 mm:
// the heading, the code cells "99" and "42" and two rows of "Nr." and
// "Wert" cells.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

class DruckGewStZerErlaeuterungstexte : public DruckBoxZeile {
public:
    explicit DruckGewStZerErlaeuterungstexte(const DruckPosInfo& posInfo);
    ~DruckGewStZerErlaeuterungstexte() override;

    // Draws the table with every x shifted by x.
    void doit(int x);
};
