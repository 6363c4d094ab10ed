#include "vemo/data/SteuerFallFeldWerteIterator.h"

namespace vemo {
namespace data {

SteuerFallFeldWerteIterator::~SteuerFallFeldWerteIterator() = default;

} // namespace data
} // namespace vemo
