#include "druck/DruckTrennlinie.h"

namespace {
DruckPosition volleBreite() {
    DruckPosition laenge;
    laenge.parse("100%");
    return laenge;
}
} // namespace

DruckTrennlinie::DruckTrennlinie(const DruckPosInfo& posInfo, const DruckPosition& dicke, LinienArt linienArt)
    : DruckLinie(posInfo, volleBreite(), dicke, linienArt, 0.0f) {
    m_abstandDavor = DruckPositionRel(10.0, DruckPosition::MM);
    m_abstandDanach = DruckPositionRel(5.0, DruckPosition::MM);
}

DruckTrennlinie::~DruckTrennlinie() {}
