// A horizontal line (angle 0).
#pragma once

#include "druck/DruckLinie.h"

class DruckLinieWaagrecht : public DruckLinie {
public:
    DruckLinieWaagrecht(const DruckPosInfo& posInfo, const DruckPosition& laenge, const DruckPosition& dicke,
                        LinienArt linienArt);
    ~DruckLinieWaagrecht() override;
};
