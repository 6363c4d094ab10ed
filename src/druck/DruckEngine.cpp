#include "druck/DruckEngine.h"

namespace vemo {
namespace print {
namespace druck {

DruckEngine::~DruckEngine() {}

} // namespace druck
} // namespace print
} // namespace vemo
