#include "vemo/vemobasis/FeldFormat.h"

namespace vemo {
namespace vemobasis {

FeldFormat::~FeldFormat() = default;

} // namespace vemobasis
} // namespace vemo
