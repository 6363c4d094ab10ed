#include "data/NumberText.h"

#include <climits>

bool NumberText::parse(const std::string& text, bool allowMinus, unsigned long long limitPositive,
                       unsigned long long limitNegative, bool& negative, unsigned long long& magnitude) {
    size_t pos = 0;
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        if (negative && !allowMinus) {
            return false;
        }
        ++pos;
    }
    if (pos == text.size()) {
        return false;
    }
    const unsigned long long limit = negative ? limitNegative : limitPositive;
    magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        if (magnitude > limit) {
            return false;
        }
    }
    return true;
}

bool NumberText::toInt(const std::string& text, int& out) {
    bool negative = false;
    unsigned long long magnitude = 0;
    if (!parse(text, true, static_cast<unsigned long long>(INT_MAX), static_cast<unsigned long long>(INT_MAX) + 1ULL,
               negative, magnitude)) {
        return false;
    }
    out = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

bool NumberText::toUnsigned(const std::string& text, unsigned& out) {
    bool negative = false;
    unsigned long long magnitude = 0;
    if (!parse(text, false, static_cast<unsigned long long>(UINT_MAX), 0ULL, negative, magnitude)) {
        return false;
    }
    out = static_cast<unsigned>(magnitude);
    return true;
}
