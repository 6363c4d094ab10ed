#include "reporting/listener/PrintStateListener.h"

namespace vemo {
namespace print {
namespace reporting {
namespace listener {

PrintStateListener::PrintStateListener() {}

PrintStateListener::~PrintStateListener() {}

} // namespace listener
} // namespace reporting
} // namespace print
} // namespace vemo
