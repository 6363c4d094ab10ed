// A column definition of a table row: the column's x position inside the row
// and its width in millimetres, with a copy of the row's placement. Held
// only by the column information (never added to a container, never drawn).
#pragma once

#include "druck/DruckElement.h"
#include "druck/DruckPositionRel.h"

#include <cstdint>

namespace vemo {
namespace print {
namespace druck {

class DruckSpalteDef : public DruckElement {
public:
    DruckSpalteDef(const DruckPosInfo& posInfo, const DruckPositionRel& x, uint32_t breite);
    ~DruckSpalteDef() override;

    const DruckPositionRel& getX() const { return m_x; }
    uint32_t getBreite() const { return m_breite; }

private:
    DruckPositionRel m_x;
    uint32_t m_breite;
};

} // namespace druck
} // namespace print
} // namespace vemo
