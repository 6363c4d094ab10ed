/*
 * Uses the presence of a variable as a lock: a named lock found in the chosen scope gives false,
 * otherwise the lock is set and the result is true. evaluate() first settles the scope word, then
 * fetches that scope's variables, and only then tests and sets the lock. Since the state lives in
 * the scope, condition instances that share scope and name block each other.
 */
#include "formatting/finder/expressions/Bedingung_einmaligWahr.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "util/BaseIntrusivePtr.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

const std::string Bedingung_einmaligWahr::XML_ATTRIBUTE_sperrVariable = "sperrVariable";
const std::string Bedingung_einmaligWahr::XML_ATTRIBUTE_sperrBereich = "sperrBereich";
const std::string Bedingung_einmaligWahr::SCOPE_LOKAL = "LOKAL";
const std::string Bedingung_einmaligWahr::SCOPE_VATER = "VATER";
const std::string Bedingung_einmaligWahr::SCOPE_GLOBAL = "GLOBAL";

namespace {
// Only stored and logged; the test asks whether the entry exists, not what it holds.
const unsigned int LOCK_VALUE = 1;
}

Bedingung_einmaligWahr::Bedingung_einmaligWahr() {}

Bedingung_einmaligWahr::~Bedingung_einmaligWahr() {}

bool Bedingung_einmaligWahr::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_einmaligWahr::evaluate");
    // Stays in force both when the attribute is missing and when its word is not accepted below.
    std::string scope = SCOPE_GLOBAL;
    std::string scopeParameter;
    if (getParameter(XML_ATTRIBUTE_sperrBereich, scopeParameter)) {
        const std::string upper = vemo::util::toupper(scopeParameter);
        if (upper == SCOPE_LOKAL || upper == SCOPE_VATER || upper == SCOPE_GLOBAL) {
            scope = upper;
        } else {
            VEMOPRINT_LOG_WARN(512, "Ungueltiger Wert [%s] fuer Attribut [%s]  - ignoriere und verwende GLOBAL",
                               upper.c_str(), XML_ATTRIBUTE_sperrBereich.c_str());
        }
    }

    BaseIntrusivePtr<FormatStateVariables> variables;
    bool found = false;
    if (state != nullptr) {
        if (scope == SCOPE_LOKAL) {
            found = state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL);
        } else if (scope == SCOPE_VATER) {
            // Asks for the local variables of the parent scope, so conditions evaluated under the
            // same parent share the lock.
            found = state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_LOCAL, variables);
        } else {
            found = state->getVariables(variables, FormatState::VARIABLE_SCOPE_GLOBAL);
        }
    }
    BaseIntrusivePtr<SimplyTypedMap> scopeMap;
    if (found && !variables.isNull()) {
        scopeMap = variables->getVariableMap();
    }
    // One check covers a null state, a scope without variables and a missing map, so the code
    // below can use both pointers freely.
    if (scopeMap.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Keinen Zugriff auf den Variablenspeicher - Abbruch der Bedingung"));
        return false;
    }

    bool result = false;
    std::string lockName;
    const bool lockGiven = getParameter(XML_ATTRIBUTE_sperrVariable, lockName);
    // An entry of this name blocks whoever set it. Without a lock name the test is skipped and the
    // result is true.
    if (lockGiven && variables->hasEntry(lockName)) {
        VEMOPRINT_LOG_DEBUG(512, "SperrVariable >%s< ist bereits gesetzt (VariablenScope: %s)", lockName.c_str(),
                            scope.c_str());
    } else {
        // Evaluating has a side effect: merely asking uses up the lock. This relies on
        // getVariableMap() giving the live map that hasEntry() reads.
        scopeMap->setIntVariable(lockName, static_cast<int>(LOCK_VALUE));
        VEMOPRINT_LOG_DEBUG(512, "Setze SperrVariable >%s< auf >%u< (VariablenScope: %s)", lockName.c_str(), LOCK_VALUE,
                            scope.c_str());
        result = true;
    }
    VEMOPRINT_LOG_DEBUG(128, "Ergebnis: >%s<", result ? "true" : "false");
    VEMOPRINT_TRACE_LEAVE("Bedingung_einmaligWahr::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_einmaligWahr::allocate() { return new Bedingung_einmaligWahr(); }

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
