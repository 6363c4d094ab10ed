// Date format: a pattern of TT (day), MM (month), JJ or JJJJ (year) and
// separators, e.g. "TT.MM.JJJJ"; a pattern holding '-' is a range.
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatDatum : public FeldFormat {
public:
    FeldFormatDatum(const std::string& format, char formatZeichen);
    ~FeldFormatDatum() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_DATUM or ID_DATUM_BEREICH
    const std::string& getFormat() const { return format_; }
    bool istBereich() const;

private:
    std::string format_;
};

} // namespace vemobasis
} // namespace vemo
