// A column: children stacked downwards, and the spacing between children
// used when the column's width is measured.
#pragma once

#include "druck/DruckContainer.h"
#include "druck/DruckElement.h"

#include <ostream>

class DruckSpalte : public DruckElement, public DruckContainer {
public:
    DruckSpalte(const DruckPosInfo& posInfo, const DruckPosition& abstand);
    ~DruckSpalte() override;

    // "DruckSpalte BEGIN (<n> Elemente)", each child's dump, "DruckSpalte ENDE".
    std::ostream& dump(std::ostream& out) const override;
    bool add(DruckElement* element, bool owned) override;
    using DruckContainer::add;

    const DruckPosition& getAbstand() const { return m_abstand; }

private:
    DruckPosition m_abstand;
};
