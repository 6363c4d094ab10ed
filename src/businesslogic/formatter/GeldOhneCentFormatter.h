// Formatter of amounts without cents (field format 5): the number rule.
#pragma once

#include "businesslogic/formatter/ZahlFormatter.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class GeldOhneCentFormatter : public ZahlFormatter {
public:
    GeldOhneCentFormatter();
    ~GeldOhneCentFormatter() override;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
