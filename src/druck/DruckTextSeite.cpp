#include "druck/DruckTextSeite.h"

namespace {
DruckPosition nullDicke() {
    DruckPosition dicke;
    dicke.parse("0");
    return dicke;
}
} // namespace

DruckTextSeite::DruckTextSeite(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse,
                               SchriftArt schriftArt, bool fett, bool unterstrichen, bool kursiv,
                               DruckAttribute::Ausrichtung ausrichtung, bool einzeilig)
    : DruckText(posInfo, text, fontGroesse, schriftArt, fett, unterstrichen, kursiv, ausrichtung, einzeilig,
                DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN, nullDicke(), DruckFarbe::SCHWARZ, 0.0f) {}

DruckTextSeite::DruckTextSeite(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse,
                               SchriftSchnitt schnitt, SchriftArt schriftArt)
    : DruckText(posInfo, text, fontGroesse, schnitt, schriftArt) {}

DruckTextSeite::~DruckTextSeite() {}
