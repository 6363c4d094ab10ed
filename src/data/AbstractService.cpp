#include "data/AbstractService.h"

namespace vemo {
namespace print {
namespace util {

AbstractService::AbstractService() {}

AbstractService::~AbstractService() {}

} // namespace util
} // namespace print
} // namespace vemo
