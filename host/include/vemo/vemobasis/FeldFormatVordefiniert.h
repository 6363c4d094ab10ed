// Predefined format, named (e.g. "IDNr", "Steuernummer", "DATUM_MMJJ").
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatVordefiniert : public FeldFormat {
public:
    FeldFormatVordefiniert(long maxLaenge, const std::string& vordefiniert, char formatZeichen);
    ~FeldFormatVordefiniert() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_VORDEFINIERT
    long getMaxLaenge() const { return maxLaenge_; }
    const std::string& getVordefiniert() const { return vordefiniert_; }

private:
    long maxLaenge_;
    std::string vordefiniert_;
};

} // namespace vemobasis
} // namespace vemo
