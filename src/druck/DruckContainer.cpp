#include "druck/DruckContainer.h"

#include "druck/DruckElement.h"

DruckContainer::~DruckContainer() {}

bool DruckContainer::add(DruckElement* element, bool owned) {
    if (element == nullptr) {
        return false;
    }
    anhaengen(element, owned);
    return true;
}

bool DruckContainer::add(ZeigerHandler<DruckElement>& handle) {
    if (handle.isNull()) {
        return false;
    }
    m_kinder.push_back(handle);
    return true;
}

void DruckContainer::anhaengen(DruckElement* element, bool owned) {
    ZeigerHandler<DruckElement> handle(element, owned);
    m_kinder.push_back(handle);
}

std::ostream& DruckContainer::dumpKinder(std::ostream& out, const char* name) const {
    out << name << " BEGIN (" << m_kinder.size() << " Elemente)" << std::endl;
    for (const ZeigerHandler<DruckElement>& kind : m_kinder) {
        if (!kind.isNull()) {
            kind->dump(out);
        }
    }
    out << name << " ENDE" << std::endl;
    return out;
}
