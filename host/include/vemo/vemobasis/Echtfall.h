// Test marker rule (stand-in).
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {

// True when the case with this test marker is a real case: the marker,
// trimmed of blanks, is empty (then the answer is leerIstEchtfall) or
// consists of '0' characters only. Any other marker marks a test case.
VEMOHOST_API bool istEchtfall(const std::string& testmerker, bool leerIstEchtfall);

} // namespace vemo
