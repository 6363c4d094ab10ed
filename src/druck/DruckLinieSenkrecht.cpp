#include "druck/DruckLinieSenkrecht.h"

DruckLinieSenkrecht::DruckLinieSenkrecht(const DruckPosInfo& posInfo, double laengeMM, double dickeMM,
                                         LinienArt linienArt)
    : DruckLinie(posInfo, DruckPosition(laengeMM, DruckPosition::MM), DruckPosition(dickeMM, DruckPosition::MM),
                 linienArt, 90.0f) {}

DruckLinieSenkrecht::~DruckLinieSenkrecht() {}
