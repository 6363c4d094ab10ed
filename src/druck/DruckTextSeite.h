// A text with the page variables "${haru.seitennummer}" and
// "${haru.seitengesamt}", drawn once the page count is known. Type code 4.
#pragma once

#include "druck/DruckText.h"

class DruckTextSeite : public DruckText {
public:
    DruckTextSeite(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse, SchriftArt schriftArt,
                   bool fett, bool unterstrichen, bool kursiv, DruckAttribute::Ausrichtung ausrichtung,
                   bool einzeilig);
    DruckTextSeite(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse, SchriftSchnitt schnitt,
                   SchriftArt schriftArt);
    ~DruckTextSeite() override;

    int32_t getTyp() const override { return TEXT_SEITE; }
};
