/*
 * Builds the table's children once, from the constructor: the heading, two adjoining code cells
 * and the value grid.
 */
#include "businesslogic/gewstzer/haru/DruckGewStZerErlaeuterungstexte.h"

#include "druck/DruckText.h"

DruckGewStZerErlaeuterungstexte::DruckGewStZerErlaeuterungstexte(const DruckPosInfo& posInfo)
    : DruckBoxZeile(posInfo, 0, 0, 3) {
    doit(0);
}

DruckGewStZerErlaeuterungstexte::~DruckGewStZerErlaeuterungstexte() {}

void DruckGewStZerErlaeuterungstexte::doit(int x) {
    // \344 is the Latin-1 byte of the a umlaut; the escape keeps it independent of the source
    // file's encoding.
    std::unique_ptr<DruckText> kopf = text(kindPosition(x, 0), "Erl\344uterungstexte", 8.0f, true);
    kopf->setBreite(DruckPosition(30, DruckPosition::MM));
    haengeAn(std::move(kopf));
    writeSmallRect(x + 31, 0, 8, 8, "99", 8, true);
    writeSmallRect(x + 39, 0, 8, 8, "42", 8, true);
    wertRaster(x, 25, 17, false);
}
