#include "druck/DruckElement.h"

DruckElement::DruckElement(const DruckPosInfo& posInfo) : m_posInfo(posInfo) {}

DruckElement::~DruckElement() {}

std::ostream& DruckElement::dump(std::ostream& out) const { return out; }

void DruckElement::setAbstandVariablen(const std::string& davor, const std::string& danach) {
    m_abstandDavorVariable = davor;
    m_abstandDanachVariable = danach;
}

void DruckElement::setSeitenbereichVariable(const std::string& variable, size_t laenge) {
    m_seitenbereichVariable = variable;
    m_seitenbereichLaenge = laenge;
}
