// Allocator of OutputChannelDump for the object factory: each call makes a
// new channel (count 0) with its start values.
#pragma once

#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace output {
namespace xml {

class AllocatorOutputChannelDump : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace xml
} // namespace output
} // namespace print
} // namespace vemo
