/*
 * Compares the printed text of a local string variable with an expected text and can invert the
 * outcome. evaluate() computes a base result first, which stays false when a parameter or the
 * variable is missing, and applies the negation last. Only a missing scope leaves before that
 * step.
 */
#include "formatting/finder/expressions/Bedingung_variablenWert.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "util/BaseIntrusivePtr.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

const std::string Bedingung_variablenWert::XML_ATTRIBUTE_variable = "varname";
const std::string Bedingung_variablenWert::XML_ATTRIBUTE_wert = "varstringwert";
const std::string Bedingung_variablenWert::XML_ATTRIBUTE_negiert = "negiert";
const std::string Bedingung_variablenWert::VALUE_ja = "ja";

Bedingung_variablenWert::Bedingung_variablenWert() {}

Bedingung_variablenWert::~Bedingung_variablenWert() {}

bool Bedingung_variablenWert::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_variablenWert::evaluate");
    BaseIntrusivePtr<FormatStateVariables> variables;
    // Returning here skips the negation, so without a local scope the condition is false even with
    // "negiert" set to "ja".
    if (state == nullptr || !state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Keinen Zugriff auf lokalen Variablenspeicher - Abbruch der Bedingung"));
        return false;
    }
    bool result = false;
    std::string name;
    std::string expected;
    // Both parameters are required; an expected text that is given but empty is compared like any
    // other.
    if (!getParameter(XML_ATTRIBUTE_variable, name) || !getParameter(XML_ATTRIBUTE_wert, expected)) {
        VEMOPRINT_LOG_ERROR(1024, "Benoetigter Parameter >%s< ODER >%s< nicht gesetzt!", XML_ATTRIBUTE_variable.c_str(),
                            XML_ATTRIBUTE_wert.c_str());
    } else {
        VEMOPRINT_LOG_DEBUG(1024, "Pruefe Variable >%s< auf den Wert >%s<", name.c_str(), expected.c_str());
        std::string value;
        // The text as printed, as a case value in it shows.
        if (!variables->getPrintedStringVariable(name, value)) {
            // Not final: with negation on, a variable that is not found makes the condition true.
            VEMOPRINT_LOG_ERROR(1024, "Variable >%s< nicht gefunden", name.c_str());
        } else if (value == expected) {
            VEMOPRINT_LOG_DEBUG(1024, "Erwarteten Wert >%s< gefunden", value.c_str());
            result = true;
        } else {
            VEMOPRINT_LOG_DEBUG(1024, "Wert >%s< entspricht nicht dem erwarteten Wert", value.c_str());
        }
    }
    std::string negation;
    // Both sides are upper-cased, so "Ja" and "JA" work too, while another word such as "true"
    // leaves the result as it is. Example: value "A", expected "B" gives false, and "ja" turns it
    // into true.
    if (getParameter(XML_ATTRIBUTE_negiert, negation) &&
        vemo::util::toupper(negation) == vemo::util::toupper(VALUE_ja)) {
        result = !result;
    }
    VEMOPRINT_LOG_DEBUG(128, "Ergebnis: >%s<", result ? "true" : "false");
    VEMOPRINT_TRACE_LEAVE("Bedingung_variablenWert::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_variablenWert::allocate() { return new Bedingung_variablenWert(); }

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
