/*
 * Returns the stored range unchanged and derives the Kennzahl text from its digits, without
 * looking at the field format as the base class does.
 */
#include "businesslogic/formatter/DatumBereichFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

DatumBereichFormatter::DatumBereichFormatter() {}

DatumBereichFormatter::~DatumBereichFormatter() {}

std::string DatumBereichFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    const std::string wert = ctx->feld->getWert();
    if (kzText == nullptr) {
        return wert;
    }
    const std::string id = ctx->feld->getId();
    std::string digits = digitsOf(wert);
    // "01.02.2012-03.04.2012" has 21 characters and the digits "0102201203042012", which give
    // "0102" + "0304" = "01020304". Twelve digits are the least that fill the second cut.
    if ((id == "0500703" || id == "0501903" || id == "0503903") && wert.size() == 21 && digits.size() >= 12) {
        *kzText = digits.substr(0, 4) + digits.substr(8, 4);
    } else {
        *kzText = digits;
    }
    return wert;
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
