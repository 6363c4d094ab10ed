// The trade-tax disposition box: a 172 x 83 mm frame with the heading, nine
// numbered items, a three-level yes/no decision under item 8, two
// "erledigt" labels and the signature row.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <array>
#include <string>

class VerfuegungGewSt : public DruckBoxZeile {
public:
    // The box's texts, in the binding order of its tag.
    enum Text {
        VERFUEGUNG, TEXT1, TEXT2, TEXT3, TEXT4, TEXT5, TEXT6, TEXT7, TEXT8, TEXT8A, TEXT8B, TEXT9, ERLEDIGT, DATUM,
        SACHGEBIETSLEITER, BEARBEITER, ANZAHL_TEXTE
    };
    typedef std::array<std::string, ANZAHL_TEXTE> Texte;

    VerfuegungGewSt(const DruckPosInfo& posInfo, const Texte& texte);
    ~VerfuegungGewSt() override;
};
