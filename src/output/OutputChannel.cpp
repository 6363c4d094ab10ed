#include "output/OutputChannel.h"

namespace vemo {
namespace print {
namespace output {

OutputChannel::~OutputChannel() {}

} // namespace output
} // namespace print
} // namespace vemo
