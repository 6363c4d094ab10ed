#include "druck/DruckTextFrei.h"

DruckTextFrei::DruckTextFrei(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse,
                             SchriftArt schriftArt, bool fett, bool unterstrichen, bool kursiv, float winkel)
    : DruckText(posInfo, text, fontGroesse, schriftArt, fett, unterstrichen, kursiv,
                DruckAttribute::AUSRICHTUNG_LINKS, true, DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN,
                DruckPosition(), DruckFarbe::SCHWARZ, winkel) {}

DruckTextFrei::~DruckTextFrei() {}
