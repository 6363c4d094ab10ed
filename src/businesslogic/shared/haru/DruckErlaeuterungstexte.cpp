#include "businesslogic/shared/haru/DruckErlaeuterungstexte.h"

#include "druck/DruckText.h"

DruckErlaeuterungstexte::DruckErlaeuterungstexte(const DruckPosInfo& posInfo) : DruckBoxZeile(posInfo, 0, 0, 3) {
    doit(0);
}

DruckErlaeuterungstexte::~DruckErlaeuterungstexte() {}

void DruckErlaeuterungstexte::doit(int x) {
    std::unique_ptr<DruckText> kopf = text(kindPosition(x, 0), "Erl\344uterungstexte", 8.0f, true);
    kopf->setBreite(DruckPosition(30, DruckPosition::MM));
    haengeAn(std::move(kopf));
    writeSmallRect(x + 31, 0, 8, 8, "99", 8, true);
    writeSmallRect(x + 39, 0, 8, 8, "12", 6, true);
    wertRaster(x, 26, 18, true);
}
