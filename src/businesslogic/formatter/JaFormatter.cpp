#include "businesslogic/formatter/JaFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

JaFormatter::JaFormatter() {}

JaFormatter::~JaFormatter() {}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
