// Turns the stored value of a field into its printed text and its Kennzahl
// text.
//
// Contract: format() reads the field of ctx (value, id, field format,
// special-print marker) and returns the display text; when kzText is not
// null it receives the Kennzahl text, unless a subclass says otherwise.
// A null ctx or a context without field gives "" and leaves kzText alone.
// Formatters hold no state: one instance serves every field. They are
// shared by FormatterFactory, which keeps the only reference.
#pragma once

#include "util/BaseObject.h"

#include <string>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class FieldContext;

class Formatter : public BaseObject {
public:
    Formatter();
    ~Formatter() override;

    virtual std::string format(const FieldContext* ctx, std::string* kzText) const = 0;

protected:
    // The ASCII digits of text, in their order ("24.12.2012" -> "24122012").
    static std::string digitsOf(const std::string& text);
    // text as the display text, handed to kzText as the Kennzahl text too
    // when kzText is not null.
    static std::string alsKennzahlText(std::string text, std::string* kzText);
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
