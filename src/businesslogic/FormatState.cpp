/*
 * Turns a variable scope into a context on the engine state's context stack and wraps that context
 * in a FormatStateVariables view. Both scope-taking lookups go through getFormatContextOfScope, so
 * an unknown scope throws there before out is touched. The stack belongs to the engine state and
 * is read anew on every call, so the same scope can name another context once the stack has
 * changed.
 */
#include "businesslogic/FormatState.h"

#include "businesslogic/FormatStateVariables.h"
#include "formatting/FormatContext.h"
#include "formatting/FormatEngineState.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

FormatState::FormatState(FormatEngineState* state) : engineState(state) {}

FormatState::~FormatState() {}

BaseIntrusivePtr<FormatEngineState> FormatState::getFormatEngineState() const {
    // Only an existing engine state without a holder is refused; a null engineState passes the
    // check and is returned as a null pointer.
    if (engineState != nullptr && engineState->getReferenceCount() <= 0) {
        throw IllegalStateException("FormatEngineState wird von keinem Zeiger gehalten - Abbruch", __FILE__,
                                    __LINE__);
    }
    return BaseIntrusivePtr<FormatEngineState>(engineState);
}

BaseIntrusivePtr<FormatContext> FormatState::getFormatContextOfScope(variable_scope_t scope) {
    VEMOPRINT_TRACE_ENTER("FormatState::getFormatContextOfScope");
    BaseIntrusivePtr<FormatContext> context;
    switch (scope) {
    case VARIABLE_SCOPE_GLOBAL:
        // With a stack of current, middle and root from front to back, scope 1 picks root and
        // scope 2 picks current; with a single entry both scopes give the same context.
        if (engineState != nullptr && !engineState->contextStack.empty()) {
            context = engineState->contextStack.back();
        }
        break;
    case VARIABLE_SCOPE_LOCAL:
        if (engineState != nullptr && !engineState->contextStack.empty()) {
            context = engineState->contextStack.front();
        }
        break;
    default:
        throw IllegalArgumentException(vemo::util::getFormattedString(1024, "Unbekannter Variablenscope=%u gegeben",
                                                                      static_cast<unsigned int>(scope)),
                                       __FILE__, __LINE__);
    }
    VEMOPRINT_TRACE_LEAVE("FormatState::getFormatContextOfScope");
    return context;
}

bool FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& out, variable_scope_t scope) {
    BaseIntrusivePtr<FormatContext> context = getFormatContextOfScope(scope);
    bool found = false;
    if (context) {
        out = BaseIntrusivePtr<FormatStateVariables>(new FormatStateVariables(context));
        found = true;
    }
    VEMOPRINT_TRACE_LEAVE("FormatState::getVariables");
    return found;
}

bool FormatState::getVariablesOfParentScope(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& out) {
    VEMOPRINT_TRACE_ENTER("FormatState::getVariablesOfParentScope");
    BaseIntrusivePtr<FormatContext> context = getFormatContextOfScope(scope);
    bool found = false;
    // The parent comes from the context's own link, not from the neighbouring stack entry.
    if (context && context->getParentContext() != nullptr) {
        out = BaseIntrusivePtr<FormatStateVariables>(
            new FormatStateVariables(BaseIntrusivePtr<FormatContext>(context->getParentContext())));
        found = true;
    }
    VEMOPRINT_TRACE_LEAVE("FormatState::getVariablesOfParentScope");
    return found;
}

void FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& out, BaseIntrusivePtr<FormatContext> context) {
    // This overload returns nothing, so a caller that must know whether a view was made has to
    // pass an empty out and test it afterwards.
    if (context) {
        out = BaseIntrusivePtr<FormatStateVariables>(new FormatStateVariables(context));
    }
}
