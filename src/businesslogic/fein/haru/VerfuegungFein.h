// The Fein disposition box: the twelve-item sibling of the income-tax box, a
// 171 x 51 mm frame with a tab below reaching y 72.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <array>
#include <string>

class VerfuegungFein : public DruckBoxZeile {
public:
    // The box's texts, in the binding order of its tag.
    enum Text {
        VERFUEGUNG, TEXT1, TEXT2, TEXT3, TEXT4, TEXT5, TEXT6, TEXT6A, TEXT6B, TEXT6C, TEXT7, TEXT8, TEXT9, TEXT10,
        TEXT11, TEXT12, ERLEDIGT, ERFASST, DATUM, SACHGEBIETSLEITER, BEARBEITER, KONTROLLZAHL, ANZAHL_TEXTE
    };
    typedef std::array<std::string, ANZAHL_TEXTE> Texte;

    VerfuegungFein(const DruckPosInfo& posInfo, const Texte& texte);
    ~VerfuegungFein() override;
};
