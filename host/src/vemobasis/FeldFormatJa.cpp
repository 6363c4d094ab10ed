#include "vemo/vemobasis/FeldFormatJa.h"

namespace vemo {
namespace vemobasis {

FeldFormatJa::FeldFormatJa(const std::string& jaText, char formatZeichen)
    : FeldFormat(formatZeichen), jaText_(jaText) {}

FeldFormatJa::~FeldFormatJa() = default;

FeldFormat* FeldFormatJa::clone() const { return new FeldFormatJa(*this); }

FeldFormat::FeldFormatID_t FeldFormatJa::getIDTyp() const { return ID_JA; }

} // namespace vemobasis
} // namespace vemo
