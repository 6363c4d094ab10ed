#include "druck/DruckSpalte.h"

DruckSpalte::DruckSpalte(const DruckPosInfo& posInfo, const DruckPosition& abstand)
    : DruckElement(posInfo), m_abstand(abstand) {}

DruckSpalte::~DruckSpalte() {}

std::ostream& DruckSpalte::dump(std::ostream& out) const { return dumpKinder(out, "DruckSpalte"); }

bool DruckSpalte::add(DruckElement* element, bool owned) { return DruckContainer::add(element, owned); }
