// Formatter of date fields (field format 1), driven by the date pattern of
// the field's FeldFormatDatum:
//   "MM"      display value + "." + vz, Kennzahl text the same;
//   "TT.MM."  display value + vz, Kennzahl text the value's digits;
//   other     display value, Kennzahl text the value's digits.
// A field without FeldFormatDatum logs FATAL and prints its value with an
// empty Kennzahl text.
#pragma once

#include "businesslogic/formatter/DefaultFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class DatumFormatter : public DefaultFormatter {
public:
    DatumFormatter();
    ~DatumFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
