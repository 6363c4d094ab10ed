#include "vemo/vemobasis/FeldFormatString.h"

namespace vemo {
namespace vemobasis {

FeldFormatString::FeldFormatString(long maxLaenge, const std::string& pattern, char formatZeichen)
    : FeldFormat(formatZeichen), maxLaenge_(maxLaenge), pattern_(pattern) {}

FeldFormatString::~FeldFormatString() = default;

FeldFormat* FeldFormatString::clone() const { return new FeldFormatString(*this); }

FeldFormat::FeldFormatID_t FeldFormatString::getIDTyp() const { return ID_STRING; }

} // namespace vemobasis
} // namespace vemo
