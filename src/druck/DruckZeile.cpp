#include "druck/DruckZeile.h"

DruckZeile::DruckZeile(const DruckPosInfo& posInfo, const DruckPosition& abstand)
    : DruckElement(posInfo), m_abstand(abstand) {}

DruckZeile::~DruckZeile() {}

std::ostream& DruckZeile::dump(std::ostream& out) const { return dumpKinder(out, "DruckZeile"); }

bool DruckZeile::add(DruckElement* element, bool owned) { return DruckContainer::add(element, owned); }
