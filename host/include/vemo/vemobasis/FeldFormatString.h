// Text format: a maximal length (-1: none) and a regular-expression
// pattern the text should match (empty: any text). The pattern is kept,
// not applied.
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatString : public FeldFormat {
public:
    FeldFormatString(long maxLaenge, const std::string& pattern, char formatZeichen);
    ~FeldFormatString() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_STRING
    long getMaxLaenge() const { return maxLaenge_; }
    const std::string& getPattern() const { return pattern_; }

private:
    long maxLaenge_;
    std::string pattern_;
};

} // namespace vemobasis
} // namespace vemo
