#include "businesslogic/shared/haru/GitterZeichnung.h"

#include "druck/DruckAttribute.h"
#include "druck/DruckFarbe.h"
#include "druck/DruckLinie.h"
#include "druck/DruckPosInfo.h"
#include "druck/DruckPosInfoSeite.h"
#include "druck/DruckPosition.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"

namespace {

DruckPosInfo position(int64_t x, int64_t y) {
    return DruckPosInfo(DruckPosInfoSeite(0, 0), DruckPosInfo::SEITE_RESERVIERT,
                        DruckPosition(static_cast<double>(x), DruckPosition::MM),
                        DruckPosition(static_cast<double>(y), DruckPosition::MM));
}

} // namespace

std::unique_ptr<DruckElement> GitterZeichnung::kopf(int64_t x, int64_t y, const std::string& text) {
    static const DruckPosition RAND = [] {
        DruckPosition rand;
        rand.parse("0");
        return rand;
    }();
    return std::unique_ptr<DruckElement>(new DruckText(position(x, y), text, 8.0f, DruckText::SERIFENLOS, true,
                                                       false, false, DruckAttribute::AUSRICHTUNG_MITTE, true,
                                                       DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN, RAND,
                                                       DruckFarbe::SCHWARZ, 0.0f));
}

std::unique_ptr<DruckElement> GitterZeichnung::zelle(int64_t x, int64_t y, int64_t breite, int64_t hoehe) {
    return std::unique_ptr<DruckElement>(
        new DruckRechteck(position(x, y), DruckPosition(static_cast<double>(breite), DruckPosition::MM),
                          DruckPosition(static_cast<double>(hoehe), DruckPosition::MM)));
}
