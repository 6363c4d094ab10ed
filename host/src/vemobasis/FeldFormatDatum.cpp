#include "vemo/vemobasis/FeldFormatDatum.h"

namespace vemo {
namespace vemobasis {

FeldFormatDatum::FeldFormatDatum(const std::string& format, char formatZeichen)
    : FeldFormat(formatZeichen), format_(format) {}

FeldFormatDatum::~FeldFormatDatum() = default;

FeldFormat* FeldFormatDatum::clone() const { return new FeldFormatDatum(*this); }

bool FeldFormatDatum::istBereich() const { return format_.find('-') != std::string::npos; }

FeldFormat::FeldFormatID_t FeldFormatDatum::getIDTyp() const {
    return istBereich() ? ID_DATUM_BEREICH : ID_DATUM;
}

} // namespace vemobasis
} // namespace vemo
