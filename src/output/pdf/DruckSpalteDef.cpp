#include "output/pdf/DruckSpalteDef.h"

namespace vemo {
namespace print {
namespace druck {

DruckSpalteDef::DruckSpalteDef(const DruckPosInfo& posInfo, const DruckPositionRel& x, uint32_t breite)
    : DruckElement(posInfo), m_x(x), m_breite(breite) {}

DruckSpalteDef::~DruckSpalteDef() {}

} // namespace druck
} // namespace print
} // namespace vemo
