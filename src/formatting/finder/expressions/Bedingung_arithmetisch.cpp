/*
 * Compares two integers taken from attributes and yields whether the requested relation holds.
 * evaluate() wraps the local variables as a placeholder lookup and settles the operation word
 * before it looks at the operands. Each operand then runs through getIntValue(), which reads,
 * substitutes, strips and strictly parses it. A failure logged on that path leaves the result
 * false, so the caller cannot tell it from a comparison that did not hold.
 */
#include "formatting/finder/expressions/Bedingung_arithmetisch.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/FormatStateVariablesAsStringFormatMap.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"
#include "util/StringFormat.h"
#include "util/StringFormatMap.h"

#include <vemo/util/StringUtils.h>

#include <climits>

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

const std::string Bedingung_arithmetisch::XML_ATTRIBUTE_operation = "operation";
const std::string Bedingung_arithmetisch::XML_ATTRIBUTE_wert1 = "wert1";
const std::string Bedingung_arithmetisch::XML_ATTRIBUTE_wert2 = "wert2";

namespace {

// The numbers are matched against the code from getVergleichsoperator(), so they must stay in step
// with it. evaluate() also uses the first and last value as range bounds.
enum comparison_t { GROESSER = 0, KLEINER = 1, GLEICH = 2, UNGLEICH = 3 };

// The keyword table also holds colours, line styles and alignments; only
// these words are operations.
bool isComparisonWord(const std::string& word) {
    return word == "GROESSER" || word == "KLEINER" || word == "GLEICH" || word == "UNGLEICH";
}

// Optional sign and decimal digits, within the int range.
bool parseInt(const std::string& text, int& value) {
    size_t pos = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        pos = 1;
    }
    const std::string digits = text.substr(pos);
    if (!vemo::util::isNumeric(digits)) {
        return false;
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    // Widening comes before the negation because -INT_MIN does not fit an int.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : static_cast<long long>(INT_MAX);
    long long magnitude = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        magnitude = magnitude * 10 + (digits[i] - '0');
        // Checking after each digit stops the loop early, so even a very long digit string cannot
        // overflow the long long.
        if (magnitude > limit) {
            return false;
        }
    }
    // Negated while still long long, since a magnitude of 2147483648 fits an int only with its
    // minus sign.
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

Bedingung_arithmetisch::Bedingung_arithmetisch() {}

Bedingung_arithmetisch::~Bedingung_arithmetisch() {}

bool Bedingung_arithmetisch::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_arithmetisch::evaluate");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state == nullptr || !state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        return false;
    }
    BaseIntrusivePtr<StringFormatMap> lookup(new FormatStateVariablesAsStringFormatMap(variables));
    // Must exist before the operands are read, because getIntValue() refuses to work without it.
    stringFormat = new StringFormat();

    bool result = false;
    std::string operation;
    if (!getParameter(XML_ATTRIBUTE_operation, operation)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Keine Operation fuer die Bedingungsklasse angegeben! - wird ignoriert"));
    } else {
        const std::string word = vemo::util::toupper(operation);
        int code = -1;
        // The word test runs first, so other keywords never reach the code lookup. The range test
        // guarantees that the switch below sees one of its four codes.
        if (!isComparisonWord(word) || !getVergleichsoperator(word, code) || code < GROESSER || code > UNGLEICH) {
            VEMOPRINT_LOG_ERROR(128, "Nicht unterst\374tzte Operation erhalten: %s - wird ignoriert",
                                operation.c_str());
        } else {
            int operandA = 0;
            int operandB = 0;
            // A failing first operand ends the evaluation, so the second is neither read nor
            // logged.
            if (getIntValue(XML_ATTRIBUTE_wert1, operandA, lookup) &&
                getIntValue(XML_ATTRIBUTE_wert2, operandB, lookup)) {
                VEMOPRINT_LOG_DEBUG(512, "Operand-A: %d", operandA);
                VEMOPRINT_LOG_DEBUG(512, "Operand-B: %d", operandB);
                VEMOPRINT_LOG_DEBUG(128, "Operation: %s", operation.c_str());
                switch (code) {
                case GROESSER:
                    result = operandA > operandB;
                    break;
                case KLEINER:
                    result = operandA < operandB;
                    break;
                case GLEICH:
                    result = operandA == operandB;
                    break;
                // Only UNGLEICH can arrive here, thanks to the range test above.
                default:
                    result = operandA != operandB;
                    break;
                }
            }
        }
    }
    VEMOPRINT_LOG_DEBUG(128, "Ergebnis: %s", result ? "wahr" : "nicht erfuellt");
    VEMOPRINT_TRACE_LEAVE("Bedingung_arithmetisch::evaluate");
    return result;
}

// Leaves value untouched on failure, because the number is parsed into a local first.
bool Bedingung_arithmetisch::getIntValue(std::string name, int& value, BaseIntrusivePtr<StringFormatMap> lookup) {
    std::string written;
    if (!getParameter(name, written)) {
        VEMOPRINT_LOG_ERROR(4096, "Attribut '%s' konnte nicht gefunden werden - Abbruch", name.c_str());
        return false;
    }
    if (lookup.isNull() || stringFormat.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Fehler: Variablensubstitution steht nicht zur Verfuegung - Abbruch"));
        return false;
    }
    std::string substituted;
    if (!stringFormat->substitute(written, substituted, lookup)) {
        VEMOPRINT_LOG_ERROR(4096, "Fehler beim Aufloesen von Variablen in \"%s\" - Abbruch", written.c_str());
        return false;
    }
    // Must precede parsing, since leftover dropped parts would make the text non-numeric.
    substituted = LiteralText::withoutDropped(substituted); // the text as printed
    int parsed = 0;
    if (!parseInt(substituted, parsed)) {
        // The text is logged as written only if substitution and stripping changed nothing;
        // otherwise PrintUtil_valueLengthText() stands in for the resolved value.
        VEMOPRINT_LOG_ERROR(4096, "Attribut '%s' hat keinen numerischen Wert: %s - Abbruch", name.c_str(),
                            (substituted == written ? written : PrintUtil_valueLengthText(substituted)).c_str());
        return false;
    }
    value = parsed;
    return true;
}

BaseObject* AllocatorBedingung_arithmetisch::allocate() { return new Bedingung_arithmetisch(); }

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
