// The income-tax disposition box: a 171 x 41 mm frame with a tab below, the
// heading, ten numbered items (six with a checkbox), two yes/no choices, two
// "erledigt" areas and the signature labels of the tab.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <array>
#include <string>

class Verfuegung : public DruckBoxZeile {
public:
    // The box's texts, in the binding order of its tag.
    enum Text {
        VERFUEGUNG, TEXT1, TEXT2, TEXT3, TEXT4, TEXT5, TEXT6, TEXT6A, TEXT6B, TEXT6C, TEXT7, TEXT8, TEXT9, TEXT10,
        ERLEDIGT, ERFASST, DATUM, SACHGEBIETSLEITER, BEARBEITER, KONTROLLZAHL, ANZAHL_TEXTE
    };
    typedef std::array<std::string, ANZAHL_TEXTE> Texte;

    Verfuegung(const DruckPosInfo& posInfo, const Texte& texte);
    ~Verfuegung() override;
};
