/*
 * Describes an assessment period by kind, year, month, day and quarter, together with a display
 * text.
 */
#include "vemo/data/Veranlagungszeitraum.h"

#include "vemo/util/StringUtils.h"

namespace vemo {
namespace data {

namespace {

// Year 2020 gives "2020"; zero or a negative year counts as unset and gives "".
std::string defaultText(int jahr) { return jahr > 0 ? util::int2String(jahr) : std::string(); }

} // namespace

Veranlagungszeitraum::Veranlagungszeitraum()
    : art_(ART_KALENDERJAHR), jahr_(0), monat_(0), tag_(0), quartal_(0) {}

Veranlagungszeitraum::Veranlagungszeitraum(int jahr)
    : art_(ART_KALENDERJAHR), jahr_(jahr), monat_(0), tag_(0), quartal_(0), text_(defaultText(jahr)) {}

Veranlagungszeitraum::Veranlagungszeitraum(int art, int jahr, int monat, int tag, int quartal,
                                           const std::string& text)
    : art_(art), jahr_(jahr), monat_(monat), tag_(tag), quartal_(quartal),
      text_(text.empty() ? defaultText(jahr) : text) {}

// The display text is left out, so periods with the same kind and numbers are equal even when
// labelled differently.
bool Veranlagungszeitraum::operator==(const Veranlagungszeitraum& other) const {
    return art_ == other.art_ && jahr_ == other.jahr_ && monat_ == other.monat_ && tag_ == other.tag_ &&
           quartal_ == other.quartal_;
}

} // namespace data
} // namespace vemo
