// Per-run state handed to fixations, conditions and attendants: services by
// name (ServiceManager) and the run's variables by scope.
//
// Contract: owned by its FormatEngineState and lives exactly as long; the
// engine state must be held by a BaseIntrusivePtr while this object is used.
// Scope 1 (global) names the root context (back of the context stack), scope 2
// (local) the current one (front); every other scope throws
// IllegalArgumentException "Unbekannter Variablenscope=<n> gegeben". With an
// empty stack no scope has a context. Views handed out keep their context
// alive.
#pragma once

#include "formatting/ServiceManager.h"
#include "util/BaseIntrusivePtr.h"

class FormatContext;
class FormatEngineState;
class FormatStateVariables;

class FormatState : public vemo::print::util::ServiceManager {
public:
    enum variable_scope_t : unsigned int {
        VARIABLE_SCOPE_GLOBAL = 1,
        VARIABLE_SCOPE_LOCAL = 2
    };

    explicit FormatState(FormatEngineState* engineState);
    ~FormatState() override;
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;

    // A view on the context of scope: true and out set; false with out
    // unchanged when there is no context.
    virtual bool getVariables(BaseIntrusivePtr<FormatStateVariables>& out, variable_scope_t scope);
    // A view on the parent of the context of scope; false with out unchanged
    // when there is none.
    virtual bool getVariablesOfParentScope(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& out);

    // A new reference to the owning engine state. Throws IllegalStateException
    // when the engine state is held by no BaseIntrusivePtr (the reference
    // would delete it).
    BaseIntrusivePtr<FormatEngineState> getFormatEngineState() const;
    // The context that scope names, or empty.
    BaseIntrusivePtr<FormatContext> getFormatContextOfScope(variable_scope_t scope);
    // out = a new view on context; an empty context leaves out unchanged.
    void getVariables(BaseIntrusivePtr<FormatStateVariables>& out, BaseIntrusivePtr<FormatContext> context);

private:
    FormatEngineState* engineState;
};
