// Formatter of text fields (field format 8): the default rule.
#pragma once

#include "businesslogic/formatter/DefaultFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class StringFormatter : public DefaultFormatter {
public:
    StringFormatter();
    ~StringFormatter() override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
