// Host string and number helpers (stand-in). All texts are ISO-8859-15
// bytes; case mapping touches a-z / A-Z only.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace util {

// printf-style formatting, cut to bound - 1 characters (bound 0 gives "").
VEMOHOST_API std::string getFormattedString(unsigned long bound, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

VEMOHOST_API std::string int2String(int value);
VEMOHOST_API std::string long2String(long value);
VEMOHOST_API std::string unsigned2String(unsigned value);
VEMOHOST_API std::string bool2String(bool value); // "true" / "false"

// Leading blanks skipped, optional sign, decimal digits up to the first other
// character; 0 when there are none; clamped to the int range. Never fails.
VEMOHOST_API int string2Int(const std::string& text);
// Decimal number with '.' or ',' as decimal mark; 0.0 when not a number.
VEMOHOST_API double string2Float(const std::string& text);
// True words, compared without regard to case after trimming blanks:
// "1", "true", "ja", "j", "yes", "y", "on", "wahr". Everything else is false.
VEMOHOST_API bool string2Bool(const std::string& text);

// Non-empty and only decimal digits.
VEMOHOST_API bool isNumeric(const std::string& text);
// Optional sign, digits, at most one decimal mark ('.' or ','), at least one digit.
VEMOHOST_API bool isFloat(const std::string& text);

const char* const DEFAULT_TRIM_CHARACTERS = " \t\r\n";
VEMOHOST_API std::string trim(const std::string& text, const std::string& characters = DEFAULT_TRIM_CHARACTERS);
VEMOHOST_API std::string trimLeft(const std::string& text, const std::string& characters = DEFAULT_TRIM_CHARACTERS);
VEMOHOST_API std::string trimRight(const std::string& text, const std::string& characters = DEFAULT_TRIM_CHARACTERS);
// Without leading '0' characters ("000" gives "").
VEMOHOST_API std::string trimLeadingZero(const std::string& text);

VEMOHOST_API std::string toupper(const std::string& text);
VEMOHOST_API std::string tolower(const std::string& text);

// Every non-overlapping occurrence of pattern, left to right; an empty
// pattern changes nothing.
VEMOHOST_API std::string replacePattern(const std::string& text, const std::string& pattern,
                           const std::string& replacement);

// The text right-aligned in width characters, padded on the left with fill;
// a longer text is returned unchanged.
VEMOHOST_API std::string formatRight(const std::string& text, size_t width, char fill = ' ');
VEMOHOST_API std::string left(const std::string& text, size_t count);  // first count characters
VEMOHOST_API std::string right(const std::string& text, size_t count); // last count characters
VEMOHOST_API std::string reverse(const std::string& text);

namespace string {
// Position of pattern in text at or after start, without regard to case when
// ignoreCase; std::string::npos when absent.
VEMOHOST_API size_t find(const std::string& text, const std::string& pattern, size_t start = 0,
            bool ignoreCase = false);
} // namespace string

} // namespace util
} // namespace vemo
