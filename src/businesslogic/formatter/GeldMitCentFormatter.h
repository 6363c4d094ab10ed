// Formatter of amounts with cents (field format 4): the number rule.
#pragma once

#include "businesslogic/formatter/ZahlFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class GeldMitCentFormatter : public ZahlFormatter {
public:
    GeldMitCentFormatter();
    ~GeldMitCentFormatter() override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
