/*
 * Prints an enumeration value as stored, except on one field whose codes are translated before
 * both texts are made from the result.
 */
#include "businesslogic/formatter/EnumerationFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"

#include <utility>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

EnumerationFormatter::EnumerationFormatter() {}

EnumerationFormatter::~EnumerationFormatter() {}

std::string EnumerationFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    std::string text = ctx->feld->getWert();
    if (ctx->feld->getId() == "umsatzart") {
        // The comparison is exact, so "s" or an empty value also gives "", and the Kennzahl text
        // becomes empty with it.
        text = text == "S" ? "1" : text == "D" ? "2" : "";
    }
    return alsKennzahlText(std::move(text), kzText);
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
