#include "vemo/vemobasis/FeldFormatEnumeration.h"

namespace vemo {
namespace vemobasis {

FeldFormatEnumeration::FeldFormatEnumeration(const std::set<std::string>& werte, char formatZeichen)
    : FeldFormat(formatZeichen), werte_(werte) {}

FeldFormatEnumeration::~FeldFormatEnumeration() = default;

FeldFormat* FeldFormatEnumeration::clone() const { return new FeldFormatEnumeration(*this); }

FeldFormat::FeldFormatID_t FeldFormatEnumeration::getIDTyp() const { return ID_ENUMERATION; }

} // namespace vemobasis
} // namespace vemo
