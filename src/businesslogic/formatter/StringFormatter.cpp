#include "businesslogic/formatter/StringFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

StringFormatter::StringFormatter() {}

StringFormatter::~StringFormatter() {}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
