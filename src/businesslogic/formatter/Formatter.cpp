/*
 * Holds the two text helpers that the concrete formatters share.
 */
#include "businesslogic/formatter/Formatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

Formatter::Formatter() {}

Formatter::~Formatter() {}

std::string Formatter::digitsOf(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        // The range test does not depend on the locale and also works for negative char values
        // such as Latin-1 umlauts, which isdigit must not be given.
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

std::string Formatter::alsKennzahlText(std::string text, std::string* kzText) {
    if (kzText != nullptr) {
        *kzText = text;
    }
    return text;
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
