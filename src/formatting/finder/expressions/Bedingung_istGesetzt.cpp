/*
 * Tests whether a variable named by an attribute exists in the local scope. evaluate() needs the
 * scope first, then the name, and looks only at the entry's presence, so a variable holding an
 * empty text still counts as set. Nothing is changed in the state, so repeated evaluation gives
 * the same answer until the variables change.
 */
#include "formatting/finder/expressions/Bedingung_istGesetzt.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "util/BaseIntrusivePtr.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

const std::string Bedingung_istGesetzt::XML_ATTRIBUTE_variable = "varname";

Bedingung_istGesetzt::Bedingung_istGesetzt() {}

Bedingung_istGesetzt::~Bedingung_istGesetzt() {}

bool Bedingung_istGesetzt::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_istGesetzt::evaluate");
    BaseIntrusivePtr<FormatStateVariables> variables;
    // The null test comes first so that a missing state takes the same exit as a missing scope.
    if (state == nullptr || !state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Keinen Zugriff auf lokalen Variablenspeicher - Abbruch der Bedingung"));
        return false;
    }
    // Stays false for a missing attribute as well as for an unset variable; only the log tells
    // them apart.
    bool result = false;
    std::string name;
    if (!getParameter(XML_ATTRIBUTE_variable, name)) {
        VEMOPRINT_LOG_ERROR(512, "Attribut >%s< ist nicht gesetzt!", XML_ATTRIBUTE_variable.c_str());
    } else if (variables->hasEntry(name)) {
        VEMOPRINT_LOG_DEBUG(512, "Variable >%s< ist gesetzt", name.c_str());
        result = true;
    } else {
        VEMOPRINT_LOG_DEBUG(512, "Variable >%s< ist nicht gesetzt!", name.c_str());
    }
    VEMOPRINT_LOG_DEBUG(128, "Ergebnis: >%s<", result ? "true" : "false");
    VEMOPRINT_TRACE_LEAVE("Bedingung_istGesetzt::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_istGesetzt::allocate() { return new Bedingung_istGesetzt(); }

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
