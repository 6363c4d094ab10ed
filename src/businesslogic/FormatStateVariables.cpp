/*
 * Forwards reads and writes to the typed map of the one context the view holds, testing that
 * context first in each method. Without a context, reads answer false and writes vanish without a
 * log line. The map is shared with the context, so a value set here is at once visible to other
 * views on the same context.
 */
#include "businesslogic/FormatStateVariables.h"

#include "formatting/FormatContext.h"
#include "util/PrintLog.h"

#include <utility>

FormatStateVariables::FormatStateVariables(BaseIntrusivePtr<FormatContext> viewed) : context(viewed) {}

FormatStateVariables::~FormatStateVariables() {}

std::ostream& FormatStateVariables::dump(std::ostream& out) const {
    dumpHeader(out, "FormatStateVariables");
    if (context) {
        context->dump(out);
    }
    return out;
}

bool FormatStateVariables::hasEntry(std::string name) { return context && context->hasEntry(name); }

void FormatStateVariables::setStringVariable(const std::string& name, std::string value) {
    if (context) {
        context->variables->setStringVariable(name, value);
    }
}

void FormatStateVariables::setLiteralStringVariable(const std::string& name, std::string value) {
    if (context) {
        context->variables->setLiteralStringVariable(name, std::move(value));
    }
}

bool FormatStateVariables::getStringVariable(std::string name, std::string& out) {
    return context && context->variables->getStringVariable(name, out);
}

bool FormatStateVariables::getPrintedStringVariable(const std::string& name, std::string& out) {
    return context && context->variables->getPrintedStringVariable(name, out);
}

bool FormatStateVariables::getIntVariable(std::string name, int& out) {
    return context && context->variables->getIntVariable(name, out);
}

bool FormatStateVariables::findIntVariable(const std::string& name, int& out) {
    SimplyTypedMap::entry_info_t info;
    // The entry's type is looked up before its value, because getIntVariable would throw on an
    // entry of another type; a text entry "5" therefore ends in the error line below and leaves
    // out unchanged.
    if (!context || !context->variables->getEntryInfo(name, info)) {
        return false;
    }
    if (info.second != SimplyTypedMap::ENTRY_TYPE_INT) {
        VEMOPRINT_LOG_ERROR(1024, "Variable %s ist nicht vom Typ int - wird als nicht gesetzt behandelt", name.c_str());
        return false;
    }
    return context->variables->getIntVariable(name, out);
}

BaseIntrusivePtr<SimplyTypedMap> FormatStateVariables::getVariableMap() const {
    // Without a context the result is an empty pointer, which callers have to test before use.
    return context ? context->variables : BaseIntrusivePtr<SimplyTypedMap>();
}
