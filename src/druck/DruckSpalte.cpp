#include "druck/DruckSpalte.h"

DruckSpalte::DruckSpalte(const DruckPosInfo& posInfo, const DruckPosition& abstand)
    : DruckElement(posInfo), m_abstand(abstand) {}

DruckSpalte::~DruckSpalte() {}

std::ostream& DruckSpalte::dump(std::ostream& out) const {
    out << "DruckSpalte BEGIN (" << m_kinder.size() << " Elemente)" << std::endl;
    for (const ZeigerHandler<DruckElement>& kind : m_kinder) {
        if (!kind.isNull()) {
            kind->dump(out);
        }
    }
    out << "DruckSpalte ENDE" << std::endl;
    return out;
}

bool DruckSpalte::add(DruckElement* element, bool owned) { return DruckContainer::add(element, owned); }
