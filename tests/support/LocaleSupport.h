// Test helper: a locale whose decimal point is a comma, built without root.
//
// commaDecimalLocale() compiles de_DE.UTF-8 with localedef into the test
// build tree once, points LOCPATH there and answers the locale name. A failing
// localedef fails the calling test (never skips it).
// ScopedNumericLocale switches LC_NUMERIC for one scope and restores it.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vemo {
namespace test {

inline std::string commaDecimalLocale() {
    static std::string built;
    if (!built.empty()) {
        return built;
    }
    const std::string dir = "test-locales";
    ::mkdir(dir.c_str(), 0755);
    const std::string command = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
    const int rc = std::system(command.c_str());
    // localedef answers 1 for warnings while still writing the locale.
    struct stat st;
    const bool present = ::stat((dir + "/de_DE.UTF-8/LC_NUMERIC").c_str(), &st) == 0;
    EXPECT_TRUE(present) << "localedef failed (rc " << rc << ")";
    if (!present) {
        return std::string();
    }
    char cwd[4096];
    if (::getcwd(cwd, sizeof(cwd)) == nullptr) {
        ADD_FAILURE() << "getcwd failed";
        return std::string();
    }
    ::setenv("LOCPATH", (std::string(cwd) + "/" + dir).c_str(), 1);
    built = "de_DE.UTF-8";
    return built;
}

class ScopedNumericLocale {
public:
    explicit ScopedNumericLocale(const std::string& name) {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        previous_ = current != nullptr ? current : "C";
        active_ = !name.empty() && std::setlocale(LC_NUMERIC, name.c_str()) != nullptr;
    }
    ~ScopedNumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    ScopedNumericLocale(const ScopedNumericLocale&) = delete;
    ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

    // True once the decimal point really is a comma.
    bool active() const { return active_ && std::localeconv()->decimal_point[0] == ','; }

private:
    std::string previous_;
    bool active_ = false;
};

} // namespace test
} // namespace vemo
