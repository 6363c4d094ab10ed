// Strict decimal conversion of property texts.
//
// Contract: true only for a complete decimal number inside the target range
// ("+" allowed, "-" only for int); out is untouched otherwise. No blanks.
#pragma once

#include <string>

class NumberText {
public:
    static bool toInt(const std::string& text, int& out);
    static bool toUnsigned(const std::string& text, unsigned& out);

private:
    // Digits only after an optional sign; magnitude up to limit.
    static bool parse(const std::string& text, bool allowMinus, unsigned long long limitPositive,
                      unsigned long long limitNegative, bool& negative, unsigned long long& magnitude);
};
