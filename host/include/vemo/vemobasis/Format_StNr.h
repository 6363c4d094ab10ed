// Display form of a tax number (stand-in).
//
// in: a zero-terminated text, as a rule the first 13 characters of a tax
// number in the 13-digit unified form FFFF0BBBUUUUP (tax office, 0,
// district, distinguishing number with check digit). out: a buffer of at
// least STNR_FORMAT_BUFFER_SIZE (15) bytes; it always receives a
// zero-terminated text of at most 14 characters:
//  - a valid unified number gives "FFFF/BBB/UUUUP";
//  - any other text is copied, cut to 14 characters.
// A null in gives ""; a null out is ignored.
#pragma once

#include "vemo/HostExport.h"

#include <cstddef>

namespace vemo {
namespace vemobasis {

const size_t STNR_FORMAT_BUFFER_SIZE = 15;

VEMOHOST_API void Format_StNr(const char* in, char* out);

} // namespace vemobasis
} // namespace vemo
