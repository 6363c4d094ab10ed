#include "druck/DruckElement.h"

DruckElement::DruckElement(const DruckPosInfo& posInfo) : m_posInfo(posInfo) {}

DruckElement::~DruckElement() {}

std::ostream& DruckElement::dump(std::ostream& out) const { return out; }
