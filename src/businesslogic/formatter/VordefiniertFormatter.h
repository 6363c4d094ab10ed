// Formatter of predefined formats (field format 9), by the name of the
// field's FeldFormatVordefiniert:
//   "DATUM_MMJJ", "DATUM_TTMMJJ"  display value, Kennzahl text its digits;
//   "Steuernummer"  Kennzahl text the value; display text the host's display
//                   form when the value passes the formal check, else the value;
//   other           the default rule.
// A field without FeldFormatVordefiniert logs FATAL and prints its value
// with an empty Kennzahl text.
#pragma once

#include "businesslogic/formatter/DefaultFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class VordefiniertFormatter : public DefaultFormatter {
public:
    VordefiniertFormatter();
    ~VordefiniertFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
