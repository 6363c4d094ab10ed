#include "output/OutputChannel.h"

namespace vemo {
namespace print {
namespace output {

OutputChannel::~OutputChannel() {}

std::string OutputChannel::getOutputFormat() const { return std::string(); }

} // namespace output
} // namespace print
} // namespace vemo
