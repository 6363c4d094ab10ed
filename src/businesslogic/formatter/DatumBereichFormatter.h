// Formatter of date-range fields (field format 2). The display text is the
// value. Kennzahl text: on the fields "0500703", "0501903" and "0503903" a
// value of 21 characters with at least twelve digits gives its digits 1-4
// and 9-12 (day and month of start and end); otherwise all its digits. With
// a null kzText nothing but the display text is made.
#pragma once

#include "businesslogic/formatter/DatumFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class DatumBereichFormatter : public DatumFormatter {
public:
    DatumBereichFormatter();
    ~DatumBereichFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
