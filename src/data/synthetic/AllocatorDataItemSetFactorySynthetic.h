// Allocator of DataItemSetFactorySynthetic for the object factory.
//
// Contract: allocate() returns a new, unconfigured factory with count 0.
#pragma once

#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace data {
namespace synthetic {

class AllocatorDataItemSetFactorySynthetic : public ObjectAllocator {
public:
    ~AllocatorDataItemSetFactorySynthetic() override;
    BaseObject* allocate() override;
};

} // namespace synthetic
} // namespace data
} // namespace print
} // namespace vemo
