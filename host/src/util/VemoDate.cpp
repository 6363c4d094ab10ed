#include "vemo/util/VemoDate.h"

#include <cstdio>
#include <ctime>

namespace vemo {
namespace util {

VemoDate::VemoDate() : year_(1970), month_(1), day_(1), hour_(0), minute_(0), second_(0) {}

VemoDate::VemoDate(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

VemoDate VemoDate::now() {
    std::time_t t = std::time(nullptr);
    std::tm parts{};
    localtime_r(&t, &parts);
    return VemoDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                    parts.tm_sec);
}

namespace {

void appendNumber(std::string& out, int value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%0*d", width, value);
    out += buffer;
}

} // namespace

std::string VemoDate::getFormatted(const std::string& format) const {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        char what = format[++i];
        switch (what) {
        case 'd': appendNumber(out, day_, 2); break;
        case 'm': appendNumber(out, month_, 2); break;
        case 'Y': appendNumber(out, year_, 4); break;
        case 'y': appendNumber(out, ((year_ % 100) + 100) % 100, 2); break;
        case 'H': appendNumber(out, hour_, 2); break;
        case 'M': appendNumber(out, minute_, 2); break;
        case 'S': appendNumber(out, second_, 2); break;
        case '%': out += '%'; break;
        default:
            out += '%';
            out += what;
            break;
        }
    }
    return out;
}

bool VemoDate::operator==(const VemoDate& other) const {
    return year_ == other.year_ && month_ == other.month_ && day_ == other.day_ && hour_ == other.hour_ &&
           minute_ == other.minute_ && second_ == other.second_;
}

} // namespace util
} // namespace vemo
