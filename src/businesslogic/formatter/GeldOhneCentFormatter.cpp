#include "businesslogic/formatter/GeldOhneCentFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

GeldOhneCentFormatter::GeldOhneCentFormatter() {}

GeldOhneCentFormatter::~GeldOhneCentFormatter() {}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
