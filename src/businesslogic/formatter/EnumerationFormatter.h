// Formatter of enumeration fields (field format 10). On the field
// "umsatzart" "S" prints as "1", "D" as "2" and anything else as ""; other
// fields print their value. The Kennzahl text is the display text.
#pragma once

#include "businesslogic/formatter/DefaultFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class EnumerationFormatter : public DefaultFormatter {
public:
    EnumerationFormatter();
    ~EnumerationFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
