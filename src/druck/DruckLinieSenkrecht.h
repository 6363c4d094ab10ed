// A vertical line (angle 90); length and thickness in millimetres.
#pragma once

#include "druck/DruckLinie.h"

class DruckLinieSenkrecht : public DruckLinie {
public:
    DruckLinieSenkrecht(const DruckPosInfo& posInfo, double laengeMM, double dickeMM, LinienArt linienArt);
    ~DruckLinieSenkrecht() override;
};
