// The "fixierungsklasse" element: runs the business-logic class named by
// "klassenname" and publishes what it returns in the current context.
//
// Contract: evaluate() releases the object of an earlier run, creates a fresh
// one through the global object factory and calls it with the names of
// "exportvariablen" (split at ",", blanks kept), the element's variables and
// an empty out map; every entry of out is merged into the current context,
// missing export variables are logged. finalize() calls the object's finalize
// and releases it. Failures of creation, evaluate and finalize are logged and
// skip the rest of this fixation; other exceptions (collecting the variables)
// pass to the caller. Never rendered.
#pragma once

#include "description/xml/interpreter/XDVariableInterpreter.h"
#include "formatting/fixations/FormatFixation.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/BaseIntrusivePtr.h"

class FormatFixationExternalCall : public FormatFixation {
public:
    explicit FormatFixationExternalCall(std::string& tagname);
    ~FormatFixationExternalCall() override;

    // A new element for the parser; the user datum is not used.
    static XMLConfigObject* allocate(std::string& tagname, void* user);

    void evaluate(FormatEngineState* state) override;
    void finalize(FormatEngineState* state) override;
    bool hasToBeRendered() override;

    std::string getExportVariables() const { return exportvariablen; }
    bool isExportVariablesSet() const { return exportvariablenSet; }
    std::string getClassName() const { return klassenname; }
    bool isClassNameSet() const { return klassennameSet; }

    void performCall(FormatEngineState* state, FormatFixationExternalClass* external);

private:
    std::string exportvariablen;
    bool exportvariablenSet;
    std::string klassenname;
    bool klassennameSet;
    BaseIntrusivePtr<FormatFixationExternalClass> instance;
    XDVariableInterpreter variableInterpreter;
};
