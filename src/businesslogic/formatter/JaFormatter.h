// Formatter of check-box fields (field format 6): the default rule.
#pragma once

#include "businesslogic/formatter/DefaultFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class JaFormatter : public DefaultFormatter {
public:
    JaFormatter();
    ~JaFormatter() override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
