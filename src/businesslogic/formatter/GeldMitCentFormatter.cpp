#include "businesslogic/formatter/GeldMitCentFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

GeldMitCentFormatter::GeldMitCentFormatter() {}

GeldMitCentFormatter::~GeldMitCentFormatter() {}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
