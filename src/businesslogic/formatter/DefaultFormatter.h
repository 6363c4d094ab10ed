// Default rule: display text and Kennzahl text are the stored value.
#pragma once

#include "businesslogic/formatter/Formatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class DefaultFormatter : public Formatter {
public:
    DefaultFormatter();
    ~DefaultFormatter() override;

    std::string format(const FieldContext* ctx, std::string* kzText) const override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
