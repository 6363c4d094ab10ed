// Formatter of number fields (field formats 3, 4, 5; the number of decimals
// comes from the field's FeldFormatZahl, not from the class).
//   Area (special-print marker "ha/a/m"): the value padded with '0' to five
//   characters and cut as hectares/ares/square metres ("12345" -> "1/23/45").
//   Otherwise '.' becomes ','; with exactly 2 decimals the two-decimal fill
//   (sign kept apart; without comma the value counts as cents, "5" ->
//   "0,05"; a decimal part is padded or cut to two digits, "1,5" -> "1,50");
//   then thousands dots before the last comma ("1234567" -> "1.234.567").
// The Kennzahl text is the display text. A field without FeldFormatZahl
// logs FATAL, prints its value and leaves kzText as it was.
#pragma once

#include "businesslogic/formatter/Formatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class ZahlFormatter : public Formatter {
public:
    ZahlFormatter();
    ~ZahlFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;

    // The steps of the rule, on their own for reuse and tests.
    static std::string formatFlaeche(const std::string& value);
    static std::string zweiNachkommastellen(const std::string& value);
    static std::string tausenderPunkte(const std::string& value);
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
