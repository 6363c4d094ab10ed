#include "vemo/vemobasis/FeldFormatJaNein.h"

namespace vemo {
namespace vemobasis {

FeldFormatJaNein::FeldFormatJaNein(const std::string& jaText, const std::string& neinText, char formatZeichen)
    : FeldFormat(formatZeichen), jaText_(jaText), neinText_(neinText) {}

FeldFormatJaNein::~FeldFormatJaNein() = default;

FeldFormat* FeldFormatJaNein::clone() const { return new FeldFormatJaNein(*this); }

FeldFormat::FeldFormatID_t FeldFormatJaNein::getIDTyp() const { return ID_JA_NEIN; }

} // namespace vemobasis
} // namespace vemo
