#include "druck/DruckLinieWaagrecht.h"

DruckLinieWaagrecht::DruckLinieWaagrecht(const DruckPosInfo& posInfo, const DruckPosition& laenge,
                                         const DruckPosition& dicke, LinienArt linienArt)
    : DruckLinie(posInfo, laenge, dicke, linienArt, 0.0f) {}

DruckLinieWaagrecht::~DruckLinieWaagrecht() {}
