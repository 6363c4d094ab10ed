// The corporate-tax disposition box: a 171 x 134 mm frame with a tab below,
// the heading, up to sixteen items in two columns, ticked sub-lines, three
// yes/no rows, two "erledigt" columns, the signature row and, in the layouts
// of the kinds 32 and 33, two footnote lines. The text "ufa" chooses the
// layout: exactly "32", exactly "33", or the general one for anything else.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <array>
#include <string>

class VerfuegungKSt : public DruckBoxZeile {
public:
    // The box's texts, in the binding order of its tag.
    enum Text {
        VERFUEGUNG, TEXT1, TEXT2, TEXT3, TEXT3A, TEXT3B, TEXT4, TEXT5, TEXT6, TEXT6A, TEXT6B, TEXT6C, TEXT6D,
        TEXT6E, TEXT6F, TEXT7, TEXT7A, TEXT7B, TEXT7C, TEXT7D, TEXT7E, TEXT7F, TEXT7G, TEXT8, TEXT9, TEXT10,
        TEXT10A, TEXT10B, TEXT10C, TEXT10D, TEXT11, TEXT11A, TEXT11B, TEXT11C, TEXT11D, TEXT12, TEXT12A, TEXT12B,
        TEXT13, TEXT13A, TEXT13B, TEXT14, TEXT15, TEXT16, ERLEDIGT, ERFASST, DATUM, SACHGEBIETSLEITER, BEARBEITER,
        KONTROLLZAHL, FUSSNOTE1, FUSSNOTE2, UFA, ANZAHL_TEXTE
    };
    typedef std::array<std::string, ANZAHL_TEXTE> Texte;

    VerfuegungKSt(const DruckPosInfo& posInfo, const Texte& texte);
    ~VerfuegungKSt() override;

    // One entry of a layout's item table.
    struct Posten {
        enum Gruppe { POSTEN, POSTEN_MIT_CHECKBOX, TEXT, UNTERZEILE, FRAGE, OPTIONEN };
        Gruppe gruppe;
        int x;
        int y;
        int y2;             // second line of an option pair
        const char* nummer; // number of an item or question
        int text[4];        // indices of the group's texts
    };

private:
    void jaNeinZeile(int y);
    void zeichnePosten(const Posten& posten, const Texte& texte);
};
