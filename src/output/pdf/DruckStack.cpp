#include "output/pdf/DruckStack.h"

namespace vemo {
namespace print {
namespace druck {

DruckStack::DruckStack() {}

DruckStack::~DruckStack() {}

} // namespace druck
} // namespace print
} // namespace vemo
