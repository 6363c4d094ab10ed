/*
 * Represents an Unterfallart by a numeric code, a text or both; a text alone is never parsed into
 * a code.
 */
#include "vemo/data/Unterfallart.h"

#include "vemo/util/StringUtils.h"

namespace vemo {
namespace data {

Unterfallart::Unterfallart() : code_(UNGESETZT) {}

Unterfallart::Unterfallart(int code) : code_(code), text_(util::int2String(code)) {}

Unterfallart::Unterfallart(const std::string& text) : code_(UNGESETZT), text_(text) {}

Unterfallart::Unterfallart(int code, const std::string& text) : code_(code), text_(text) {}

int Unterfallart::compare(const Unterfallart& other) const {
    if (isGesetzt() && other.isGesetzt())
        return code_ < other.code_ ? -1 : (code_ > other.code_ ? 1 : 0);
    // Reached when either side lacks a code: Unterfallart(10) carries the text "10" and so matches
    // Unterfallart("10").
    return util::tolower(text_).compare(util::tolower(other.text_));
}

} // namespace data
} // namespace vemo
