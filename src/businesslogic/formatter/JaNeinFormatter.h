// Formatter of yes/no fields (field format 7). On the field "widerruf" the
// value "true" prints as "Ja" and every other value as "Nein"; other fields
// print their value. The Kennzahl text is the display text.
#pragma once

#include "businesslogic/formatter/JaFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class JaNeinFormatter : public JaFormatter {
public:
    JaNeinFormatter();
    ~JaNeinFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
