/*
 * Builds the table's children once, from the constructor, by way of doit(0). Each of the two
 * blocks has a bold heading and a pair of adjoining code cells, the upper at y 0 and the lower at
 * y 16; the value grid is added last.
 */
#include "businesslogic/gewst/haru/DruckGewStErlaeuterungstexte.h"

#include "druck/DruckText.h"

DruckGewStErlaeuterungstexte::DruckGewStErlaeuterungstexte(const DruckPosInfo& posInfo,
                                                           const std::string& ueberschriftErlaeuterungstexte,
                                                           const std::string& ueberschriftAngaben,
                                                           const std::string& ergaenzungAngaben)
    : DruckBoxZeile(posInfo, 0, 0, 3), m_ueberschriftErlaeuterungstexte(ueberschriftErlaeuterungstexte),
      m_ueberschriftAngaben(ueberschriftAngaben), m_ergaenzungAngaben(ergaenzungAngaben) {
    doit(0);
}

DruckGewStErlaeuterungstexte::~DruckGewStErlaeuterungstexte() {}

// Every call appends a full set of children, so a second call adds to the first and does not
// replace it.
void DruckGewStErlaeuterungstexte::doit(int x) {
    std::unique_ptr<DruckText> kopf = text(kindPosition(x, 0), m_ueberschriftErlaeuterungstexte, 8.0f, true);
    // The width must be set before haengeAn, because the move gives the text away and leaves kopf
    // empty.
    kopf->setBreite(DruckPosition(30, DruckPosition::MM));
    haengeAn(std::move(kopf));
    std::unique_ptr<DruckText> angaben = text(kindPosition(x, 16), m_ueberschriftAngaben, 8.0f, true);
    angaben->setBreite(DruckPosition(30, DruckPosition::MM));
    haengeAn(std::move(angaben));
    haengeAn(text(kindPosition(x, 19), m_ergaenzungAngaben, 6.0f, false));
    writeSmallRect(x + 31, 0, 8, 8, "99", 8, true);
    writeSmallRect(x + 39, 0, 8, 8, "12", 6, true);
    // The cells are 8 wide, so the second starts at 56 + 8 = 64; from y 16 they reach 24, the
    // table's lower edge.
    writeSmallRect(x + 56, 16, 8, 8, "99", 8, true);
    writeSmallRect(x + 64, 16, 8, 8, "37", 8, true);
    wertRaster(x, 25, 17, true);
}
