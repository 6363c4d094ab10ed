// A separator: a horizontal line over 100 percent of the offered width,
// 10 millimetres of space before and 5 after.
#pragma once

#include "druck/DruckLinie.h"

class DruckTrennlinie : public DruckLinie {
public:
    DruckTrennlinie(const DruckPosInfo& posInfo, const DruckPosition& dicke, LinienArt linienArt);
    ~DruckTrennlinie() override;
};
