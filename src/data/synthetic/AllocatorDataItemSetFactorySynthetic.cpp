#include "data/synthetic/AllocatorDataItemSetFactorySynthetic.h"

#include "data/synthetic/DataItemSetFactorySynthetic.h"

namespace vemo {
namespace print {
namespace data {
namespace synthetic {

AllocatorDataItemSetFactorySynthetic::~AllocatorDataItemSetFactorySynthetic() {}

BaseObject* AllocatorDataItemSetFactorySynthetic::allocate() { return new DataItemSetFactorySynthetic(); }

} // namespace synthetic
} // namespace data
} // namespace print
} // namespace vemo
