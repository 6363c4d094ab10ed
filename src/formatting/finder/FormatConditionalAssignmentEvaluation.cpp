#include "formatting/finder/FormatConditionalAssignmentEvaluation.h"

#include "formatting/FormatEngineState.h"
#include "util/PrintLog.h"

FormatConditionalAssignmentEvaluation::FormatConditionalAssignmentEvaluation() {}

FormatConditionalAssignmentEvaluation::~FormatConditionalAssignmentEvaluation() {}

XDVorlage* FormatConditionalAssignmentEvaluation::getFormat(FormatEngineState* state) {
    VEMOPRINT_TRACE_ENTER("FormatConditionalAssignmentEvaluation::getFormat");
    FormatState* formatState = (state != nullptr) ? state->formatState : nullptr;
    XDVorlage* result = nullptr;
    for (std::list<conditional_assignment_t>::iterator it = conditionalAssignments.begin();
         it != conditionalAssignments.end(); ++it) {
        if (it->first->evaluate(formatState, nullptr)) {
            result = it->second;
            break;
        }
    }
    VEMOPRINT_TRACE_LEAVE("FormatConditionalAssignmentEvaluation::getFormat");
    return result;
}

void FormatConditionalAssignmentEvaluation::addConditionalAssignment(predicate_ptr_t predicate, XDVorlage* format) {
    if (predicate.isNull()) {
        return;
    }
    conditionalAssignments.push_back(conditional_assignment_t(predicate, format));
}
