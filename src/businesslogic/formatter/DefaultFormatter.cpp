/*
 * Passes the stored value through alsKennzahlText, so both texts are equal; subclasses without
 * their own format() inherit this, and VordefiniertFormatter falls back on it for names it does
 * not handle.
 */
#include "businesslogic/formatter/DefaultFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

DefaultFormatter::DefaultFormatter() {}

DefaultFormatter::~DefaultFormatter() {}

std::string DefaultFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    return alsKennzahlText(ctx->feld->getWert(), kzText);
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
