#include "vemo/vemobasis/FeldFormatVordefiniert.h"

namespace vemo {
namespace vemobasis {

FeldFormatVordefiniert::FeldFormatVordefiniert(long maxLaenge, const std::string& vordefiniert, char formatZeichen)
    : FeldFormat(formatZeichen), maxLaenge_(maxLaenge), vordefiniert_(vordefiniert) {}

FeldFormatVordefiniert::~FeldFormatVordefiniert() = default;

FeldFormat* FeldFormatVordefiniert::clone() const { return new FeldFormatVordefiniert(*this); }

FeldFormat::FeldFormatID_t FeldFormatVordefiniert::getIDTyp() const { return ID_VORDEFINIERT; }

} // namespace vemobasis
} // namespace vemo
