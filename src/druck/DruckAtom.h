// A print element that the drawing layer maps by its type code: 0 line,
// 1 reserved, 2 rectangle, 3 text, 4 page text, 5 free text, 6 flow-text box.
#pragma once

#include "druck/DruckElement.h"

#include <cstdint>

class DruckAtom : public DruckElement {
public:
    enum Typ : int32_t { LINIE = 0, FREI = 1, RECHTECK = 2, TEXT = 3, TEXT_SEITE = 4, TEXT_FREI = 5, FT_BOX = 6 };

    explicit DruckAtom(const DruckPosInfo& posInfo) : DruckElement(posInfo) {}
    ~DruckAtom() override;

    virtual int32_t getTyp() const = 0;
    // One "Typ: ... (ID: <code>)" line; nothing for the text codes 3 and 4.
    std::ostream& dump(std::ostream& out) const override;
};
