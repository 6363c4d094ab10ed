// A row: children placed by their x and y inside the row, and the spacing
// between children used when the row's width is measured. Base of the
// tax-kind print boxes.
#pragma once

#include "druck/DruckContainer.h"
#include "druck/DruckElement.h"

#include <ostream>

class DruckZeile : public DruckElement, public DruckContainer {
public:
    DruckZeile(const DruckPosInfo& posInfo, const DruckPosition& abstand);
    ~DruckZeile() override;

    // "DruckZeile BEGIN (<n> Elemente)", each child's dump, "DruckZeile ENDE".
    std::ostream& dump(std::ostream& out) const override;
    bool add(DruckElement* element, bool owned) override;
    using DruckContainer::add;

    const DruckPosition& getAbstand() const { return m_abstand; }

private:
    DruckPosition m_abstand;
};
