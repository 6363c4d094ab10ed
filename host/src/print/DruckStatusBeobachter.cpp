#include "vemo/print/DruckStatusBeobachter.h"

namespace vemo {
namespace print {

DruckStatusBeobachter::~DruckStatusBeobachter() {}

} // namespace print
} // namespace vemo
