// Number format. A length or count of -1 means "no limit / not given".
// The vorzeichenModus is "MitVorzeichen", "OhneVorzeichen" or empty.
// tausenderTrennung and fuehrendeNullen are flags given as the small
// numbers 0 or 1 (not letters).
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatZahl : public FeldFormat {
public:
    FeldFormatZahl(long maxLaenge, const std::string& vorzeichenModus, long anzahlNachkommastellen,
                   long maxNachkommastellen, long maxVorkommastellen, char tausenderTrennung,
                   char fuehrendeNullen, char formatZeichen);
    ~FeldFormatZahl() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_ZAHL

    long getMaxLaenge() const { return maxLaenge_; }
    const std::string& getVorzeichenModus() const { return vorzeichenModus_; }
    bool istMitVorzeichen() const { return vorzeichenModus_ == "MitVorzeichen"; }
    long getAnzahlNachkommastellen() const { return anzahlNachkommastellen_; }
    long getMaxNachkommastellen() const { return maxNachkommastellen_; }
    long getMaxVorkommastellen() const { return maxVorkommastellen_; }
    char getTausenderTrennung() const { return tausenderTrennung_; }
    char getFuehrendeNullen() const { return fuehrendeNullen_; }

private:
    long maxLaenge_;
    std::string vorzeichenModus_;
    long anzahlNachkommastellen_;
    long maxNachkommastellen_;
    long maxVorkommastellen_;
    char tausenderTrennung_;
    char fuehrendeNullen_;
};

} // namespace vemobasis
} // namespace vemo
