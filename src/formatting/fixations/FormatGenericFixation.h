// The "ausgabe" element: a block of variables, by default local to its own
// output ("lokalevariablen", default true), otherwise written into the
// current (during the static stage: the root) context.
//
// Contract: evaluate() collects the element's variables and attributes
// (substituted against the current context), opens a context
// "FormatGenericFixation" (inheriting) when local, and merges the variables
// into the current context; finalize() closes that context again. Rendered
// only when "vorlageRef" is given. Keeps no state between runs.
#pragma once

#include "description/xml/interpreter/XDVariableInterpreter.h"
#include "formatting/fixations/FormatFixation.h"

class FormatGenericFixation : public FormatFixation {
public:
    static const std::string CONTEXT_NAME; // "FormatGenericFixation"

    explicit FormatGenericFixation(std::string& tagname);
    ~FormatGenericFixation() override;

    // A new element for the parser; the user datum is not used.
    static XMLConfigObject* allocate(std::string& tagname, void* user);

    void evaluate(FormatEngineState* state) override;
    void finalize(FormatEngineState* state) override;
    bool hasToBeRendered() override;
    // Variables go to the current context (global true) or a context of their own.
    virtual void enableVariablesGlobally(bool global);

    bool hasLocalVariables() const { return lokalevariablen; }

protected:
    XDVariableInterpreter variableInterpreter;
    bool lokalevariablen;
};
