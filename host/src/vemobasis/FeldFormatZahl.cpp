#include "vemo/vemobasis/FeldFormatZahl.h"

namespace vemo {
namespace vemobasis {

FeldFormatZahl::FeldFormatZahl(long maxLaenge, const std::string& vorzeichenModus, long anzahlNachkommastellen,
                               long maxNachkommastellen, long maxVorkommastellen, char tausenderTrennung,
                               char fuehrendeNullen, char formatZeichen)
    : FeldFormat(formatZeichen), maxLaenge_(maxLaenge), vorzeichenModus_(vorzeichenModus),
      anzahlNachkommastellen_(anzahlNachkommastellen), maxNachkommastellen_(maxNachkommastellen),
      maxVorkommastellen_(maxVorkommastellen), tausenderTrennung_(tausenderTrennung),
      fuehrendeNullen_(fuehrendeNullen) {}

FeldFormatZahl::~FeldFormatZahl() = default;

FeldFormat* FeldFormatZahl::clone() const { return new FeldFormatZahl(*this); }

FeldFormat::FeldFormatID_t FeldFormatZahl::getIDTyp() const { return ID_ZAHL; }

} // namespace vemobasis
} // namespace vemo
