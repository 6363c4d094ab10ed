// Logging access and shared string helpers.
//
// Contract:
// - PrintUtil_getLogger(): the host logger "vemoprint" (cached once found; may
//   be null, then nothing is logged). Never delete it.
// - PrintUtil_getDebugLogger(file): the logger "vemoprint.<file name>", not
//   cached; exported for the host.
// - PrintUtil_getLogString(level, file, line, message): "<file name>:<line> - <message>";
//   level is one of the five-character level words below and is not used.
// - Split helpers append to (or, for splitStringX with a one-character
//   separator, replace) the caller's container.
// - Log lines are written with the macros of util/PrintLog.h.
#pragma once

#include "util/Export.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vemo {
namespace logger {
class Logger;
}
} // namespace vemo

// Basic type ids of the name{T} form: S, I, U. 0 is an invalid letter.
enum vemo_print_basic_type_id_t : int32_t {
    VEMO_PRINT_BASIC_TYPE_INVALID = 0,
    VEMO_PRINT_BASIC_TYPE_STRING = 1,
    VEMO_PRINT_BASIC_TYPE_INT = 2,
    VEMO_PRINT_BASIC_TYPE_UNSIGNED = 3
};

// Level words, five characters each.
extern const char* const PRINTUTIL_LEVEL_DEBUG; // "DEBUG"
extern const char* const PRINTUTIL_LEVEL_INFO;  // "INFO "
extern const char* const PRINTUTIL_LEVEL_WARN;  // "WARN "
extern const char* const PRINTUTIL_LEVEL_ERROR; // "ERROR"
extern const char* const PRINTUTIL_LEVEL_FATAL; // "FATAL"

vemo::logger::Logger* PrintUtil_getLogger();
VEMOPRINT_API vemo::logger::Logger* PrintUtil_getDebugLogger(const char* file);

std::string PrintUtil_getLogString(const char* level, const char* file, const int& line,
                                   const std::string& message);

// The method traces of the PrintLog macros, out of line so that a traced
// function builds no strings of its own.
void PrintUtil_traceEnter(vemo::logger::Logger* logger, const char* what);
void PrintUtil_traceEnter(vemo::logger::Logger* logger, const std::string& what);
void PrintUtil_traceLeave(vemo::logger::Logger* logger, const char* what);
void PrintUtil_traceLeave(vemo::logger::Logger* logger, const std::string& what);

// What a log line above debug level writes instead of a case value: its
// length, "[<n> Zeichen]".
std::string PrintUtil_valueLengthText(const std::string& value);

// text for a log line: each control byte (below 0x20, 0x7F to 0x9F) and
// each backslash written as "\xNN", so the text stays on its line.
std::string PrintUtil_controlBytesEscaped(const std::string& text);

// Every character of separators separates; empty tokens are dropped, tokens
// are not trimmed. An empty separator set yields the whole text as one token.
void PrintUtil_splitString(const std::string& text, const std::string& separators,
                           std::vector<std::string>& out);
void PrintUtil_splitString(const std::string& text, const std::string& separators,
                           std::set<std::string>& out);

// Split at a whole separator string, empty pieces kept. Empty separator:
// the text is appended as one element. One character: out is replaced by the
// pieces (an empty text gives one empty piece). Longer: the pieces are appended.
void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                            std::vector<std::string>& out);

// Splits "name{T}" at the characters of open (close is not used). Without a
// second piece: name = spec, type string. Unknown letter: type 0 and a fatal
// log line. Always returns true.
bool PrintUtil_extractVemoPrintType(const std::string& spec, std::string& name,
                                    vemo_print_basic_type_id_t& type, const std::string& open,
                                    const std::string& close);

// name + open + letter (S, I, U; "?" with a fatal log line otherwise) + close.
std::string PrintUtil_composeVemoPrintType(const std::string& name, int type, const std::string& open,
                                           const std::string& close);
