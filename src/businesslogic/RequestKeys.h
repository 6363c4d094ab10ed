// Names under which a print request hands its settings to the business
// logic (global variables of the run). The print API writes them.
#pragma once

namespace vemo {
namespace print {
namespace businesslogic {

// Running mode as text: "1" server, "2" software maker, other: unknown.
constexpr const char* REQUEST_KEY_RUNNING_MODE = "vemo.betriebsmodus";
// Footer text of the software maker.
constexpr const char* REQUEST_KEY_HERSTELLER_FUSSTEXT = "vemo.print.hersteller.fusstext";
// Print mode as int: 0 unknown, 1 preview, 2 live, 3 debug.
constexpr const char* REQUEST_KEY_PRINT_MODE = "vemoprint.framework.mode";

} // namespace businesslogic
} // namespace print
} // namespace vemo
