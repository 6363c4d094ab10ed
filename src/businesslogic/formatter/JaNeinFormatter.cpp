/*
 * Prints a yes/no value as stored, except on one field where it is turned into a German word
 * before both texts are made.
 */
#include "businesslogic/formatter/JaNeinFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"

#include <utility>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

JaNeinFormatter::JaNeinFormatter() {}

JaNeinFormatter::~JaNeinFormatter() {}

std::string JaNeinFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    std::string text = ctx->feld->getWert();
    if (ctx->feld->getId() == "widerruf") {
        // Only the exact text "true" counts as yes: "TRUE", "1" and an empty value all give
        // "Nein".
        text = text == "true" ? "Ja" : "Nein";
    }
    return alsKennzahlText(std::move(text), kzText);
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
