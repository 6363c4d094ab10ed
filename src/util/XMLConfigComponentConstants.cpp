/*
 * Holds the output type and client texts; XMLConfigComponentReader falls back on "pdf" and
 * "swhersteller" when an element gives none.
 */
#include "util/XMLConfigComponentConstants.h"

namespace vemo {
namespace print {

const char* const KOMPONENTEN_AUSGABETYP_PDF = "pdf";
const char* const KOMPONENTEN_AUSGABETYP_XML = "xml";
const char* const KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER = "swhersteller";
const char* const KOMPONENTEN_CLIENT_SERVER = "server";

} // namespace print
} // namespace vemo
