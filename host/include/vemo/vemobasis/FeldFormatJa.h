// Check-box format: the field is either absent or holds jaText.
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatJa : public FeldFormat {
public:
    FeldFormatJa(const std::string& jaText, char formatZeichen);
    ~FeldFormatJa() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_JA
    const std::string& getJaText() const { return jaText_; }

private:
    std::string jaText_;
};

} // namespace vemobasis
} // namespace vemo
