// Host date and time (stand-in): a calendar date with a time of day, no
// time zone. getFormatted knows the patterns %d (day, 2 digits), %m (month,
// 2 digits), %Y (year, 4 digits), %y (year, 2 digits), %H, %M, %S (hour,
// minute, second, 2 digits each) and %% (a percent sign); every other
// character, and a '%' before any other letter, is copied as it stands.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace util {

class VEMOHOST_API VemoDate {
public:
    VemoDate(); // 1970-01-01 00:00:00
    VemoDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The local time of the calling moment.
    static VemoDate now();

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

    std::string getFormatted(const std::string& format) const;

    bool operator==(const VemoDate& other) const;
    bool operator!=(const VemoDate& other) const { return !(*this == other); }

private:
    int year_;
    int month_;
    int day_;
    int hour_;
    int minute_;
    int second_;
};

} // namespace util
} // namespace vemo
