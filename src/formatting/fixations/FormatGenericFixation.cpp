/*
 * Collects the element's variables and puts them into a context of its own or into the current
 * one, as lokalevariablen decides. The evaluate and finalize calls form a pair around the output
 * step: what the first pushes the second pops, so the flag must not change between them.
 */
#include "formatting/fixations/FormatGenericFixation.h"

#include "description/xml/XDTagNames.h"
#include "formatting/FormatContextAsStringFormatMap.h"
#include "formatting/FormatEngineState.h"
#include "util/SimplyTypedMap.h"
#include "util/StringFormatMap.h"

const std::string FormatGenericFixation::CONTEXT_NAME = "FormatGenericFixation";

FormatGenericFixation::FormatGenericFixation(std::string& tagname) : FormatFixation(tagname), lokalevariablen(true) {
    // Registers the member's address, so a parsed attribute overwrites the default set above.
    addAttributeParameter(XD_TAG_ATTRIBUTE_lokalevariablen, PARAMETER_TYPE_BOOL, &lokalevariablen, nullptr);
}

FormatGenericFixation::~FormatGenericFixation() {}

XMLConfigObject* FormatGenericFixation::allocate(std::string& tagname, void*) {
    return new FormatGenericFixation(tagname);
}

void FormatGenericFixation::evaluate(FormatEngineState* state) {
    if (state == nullptr) {
        return;
    }
    BaseIntrusivePtr<SimplyTypedMap> variables;
    // Collected before the push below, so references are looked up in the surrounding context.
    // With an empty stack there is no context to look in.
    if (!state->contextStack.empty()) {
        BaseIntrusivePtr<StringFormatMap> lookup(new FormatContextAsStringFormatMap(state->contextStack.front()));
        variables = variableInterpreter.getVariablesWithSubstitutation(this, lookup, true);
    } else {
        variables = variableInterpreter.getVariables(this, true, false);
    }
    if (lokalevariablen) {
        state->newAndPushContext(CONTEXT_NAME, true);
    }
    // After a push, front() is the new local context; otherwise it is the one that was current
    // before.
    if (variables && !state->contextStack.empty()) {
        state->contextStack.front()->addModifyEntries(variables.get());
    }
}

void FormatGenericFixation::finalize(FormatEngineState* state) {
    if (state != nullptr && lokalevariablen) {
        state->popContext();
    }
}

bool FormatGenericFixation::hasToBeRendered() { return vorlageRefSet; }

void FormatGenericFixation::enableVariablesGlobally(bool global) { lokalevariablen = !global; }
