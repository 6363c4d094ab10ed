// The trade-tax apportionment disposition box: a 172 x 71 mm frame with the
// heading, five numbered items, a staircase of three yes/no choices after
// item 3, one "erledigt" label and the signature row.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <array>
#include <string>

class VerfuegungGewStZer : public DruckBoxZeile {
public:
    // The box's texts, in the binding order of its tag.
    enum Text {
        VERFUEGUNG, TEXT1, TEXT2, TEXT2A, TEXT3, TEXT3A, TEXT3B, TEXT5, ERLEDIGT, DATUM, SACHGEBIETSLEITER,
        BEARBEITER, ANZAHL_TEXTE
    };
    typedef std::array<std::string, ANZAHL_TEXTE> Texte;

    VerfuegungGewStZer(const DruckPosInfo& posInfo, const Texte& texte);
    ~VerfuegungGewStZer() override;
};
