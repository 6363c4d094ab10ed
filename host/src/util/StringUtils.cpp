#include "vemo/util/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace vemo {
namespace util {

std::string getFormattedString(unsigned long bound, const char* format, ...) {
    if (bound == 0 || format == nullptr)
        return std::string();
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int needed = std::vsnprintf(small, sizeof(small), format, args);
    va_end(args);
    std::string result;
    if (needed < 0) {
        va_end(again);
        return result;
    }
    unsigned long length = std::min<unsigned long>(static_cast<unsigned long>(needed), bound - 1);
    if (static_cast<unsigned long>(needed) < sizeof(small)) {
        result.assign(small, length);
    } else {
        std::vector<char> buffer(length + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        result.assign(buffer.data(), length);
    }
    va_end(again);
    return result;
}

std::string int2String(int value) { return std::to_string(value); }
std::string long2String(long value) { return std::to_string(value); }
std::string unsigned2String(unsigned value) { return std::to_string(value); }
std::string bool2String(bool value) { return value ? "true" : "false"; }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

int string2Int(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // keeps the loop from overflowing
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool isFloat(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digit = false;
    bool mark = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isDigit(c)) {
            digit = true;
        } else if ((c == '.' || c == ',') && !mark) {
            mark = true;
        } else {
            return false;
        }
    }
    return digit;
}

double string2Float(const std::string& text) {
    std::string number = trim(text, " \t\r\n");
    if (!isFloat(number))
        return 0.0;
    std::replace(number.begin(), number.end(), ',', '.');
    const char* begin = number.data();
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    std::from_chars_result r = std::from_chars(begin, number.data() + number.size(), value);
    if (r.ec != std::errc())
        return 0.0;
    return value;
}

bool string2Bool(const std::string& text) {
    static const char* const words[] = {"1", "true", "ja", "j", "yes", "y", "on", "wahr"};
    std::string word = tolower(trim(text, " \t\r\n"));
    for (const char* w : words) {
        if (word == w)
            return true;
    }
    return false;
}

bool isNumeric(const std::string& text) {
    if (text.empty())
        return false;
    return std::all_of(text.begin(), text.end(), isDigit);
}

std::string trim(const std::string& text, const std::string& characters) {
    return trimLeft(trimRight(text, characters), characters);
}

std::string trimLeft(const std::string& text, const std::string& characters) {
    size_t start = text.find_first_not_of(characters);
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string trimRight(const std::string& text, const std::string& characters) {
    size_t end = text.find_last_not_of(characters);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trimLeadingZero(const std::string& text) {
    size_t start = text.find_first_not_of('0');
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string toupper(const std::string& text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upperAscii);
    return result;
}

std::string tolower(const std::string& text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

std::string replacePattern(const std::string& text, const std::string& pattern,
                           const std::string& replacement) {
    if (pattern.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(pattern, pos);
        if (hit == std::string::npos)
            break;
        result.append(text, pos, hit - pos);
        result.append(replacement);
        pos = hit + pattern.size();
    }
    result.append(text, pos, std::string::npos);
    return result;
}

std::string formatRight(const std::string& text, size_t width, char fill) {
    if (text.size() >= width)
        return text;
    return std::string(width - text.size(), fill) + text;
}

std::string left(const std::string& text, size_t count) { return text.substr(0, count); }

std::string right(const std::string& text, size_t count) {
    return count >= text.size() ? text : text.substr(text.size() - count);
}

std::string reverse(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

namespace string {

size_t find(const std::string& text, const std::string& pattern, size_t start, bool ignoreCase) {
    if (!ignoreCase)
        return text.find(pattern, start);
    if (start > text.size())
        return std::string::npos;
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), pattern.begin(),
                          pattern.end(), [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    if (it == text.end() && !pattern.empty())
        return std::string::npos;
    return static_cast<size_t>(it - text.begin());
}

} // namespace string

} // namespace util
} // namespace vemo
