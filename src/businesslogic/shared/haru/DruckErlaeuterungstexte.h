// The explanation-text table of every tax kind, 177 x 24 mm: the heading
// "Erl\344uterungstexte", the code cells "99" and "12" and a grid of labelled
// "Nr." and "Wert" cells in three rows.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

class DruckErlaeuterungstexte : public DruckBoxZeile {
public:
    explicit DruckErlaeuterungstexte(const DruckPosInfo& posInfo);
    ~DruckErlaeuterungstexte() override;

    // Draws the table with every x shifted by x.
    void doit(int x);
};
