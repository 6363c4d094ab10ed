// Yes/no format: the field holds jaText or neinText.
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatJaNein : public FeldFormat {
public:
    FeldFormatJaNein(const std::string& jaText, const std::string& neinText, char formatZeichen);
    ~FeldFormatJaNein() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_JA_NEIN
    const std::string& getJaText() const { return jaText_; }
    const std::string& getNeinText() const { return neinText_; }

private:
    std::string jaText_;
    std::string neinText_;
};

} // namespace vemobasis
} // namespace vemo
