#include "output/dump/AllocatorOutputChannelDump.h"

#include "output/dump/OutputChannelDump.h"

namespace vemo {
namespace print {
namespace output {
namespace xml {

BaseObject* AllocatorOutputChannelDump::allocate() { return new OutputChannelDump(); }

} // namespace xml
} // namespace output
} // namespace print
} // namespace vemo
