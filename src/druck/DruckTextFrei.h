// A freely placed single-line text with an angle. Type code 5.
#pragma once

#include "druck/DruckText.h"

class DruckTextFrei : public DruckText {
public:
    DruckTextFrei(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse, SchriftArt schriftArt,
                  bool fett, bool unterstrichen, bool kursiv, float winkel);
    ~DruckTextFrei() override;

    int32_t getTyp() const override { return TEXT_FREI; }
};
