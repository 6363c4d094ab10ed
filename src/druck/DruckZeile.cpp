#include "druck/DruckZeile.h"

DruckZeile::DruckZeile(const DruckPosInfo& posInfo, const DruckPosition& abstand)
    : DruckElement(posInfo), m_abstand(abstand) {}

DruckZeile::~DruckZeile() {}

std::ostream& DruckZeile::dump(std::ostream& out) const {
    out << "DruckZeile BEGIN (" << m_kinder.size() << " Elemente)" << std::endl;
    for (const ZeigerHandler<DruckElement>& kind : m_kinder) {
        if (!kind.isNull()) {
            kind->dump(out);
        }
    }
    out << "DruckZeile ENDE" << std::endl;
    return out;
}

bool DruckZeile::add(DruckElement* element, bool owned) { return DruckContainer::add(element, owned); }
