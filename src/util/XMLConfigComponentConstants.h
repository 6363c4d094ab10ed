// Output types and client kinds of component configurations.
#pragma once

#include "util/Export.h"

namespace vemo {
namespace print {

extern VEMOPRINT_API const char* const KOMPONENTEN_AUSGABETYP_PDF;           // "pdf"
extern VEMOPRINT_API const char* const KOMPONENTEN_AUSGABETYP_XML;           // "xml"
extern VEMOPRINT_API const char* const KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER; // "swhersteller"
extern VEMOPRINT_API const char* const KOMPONENTEN_CLIENT_SERVER;            // "server"

} // namespace print
} // namespace vemo
