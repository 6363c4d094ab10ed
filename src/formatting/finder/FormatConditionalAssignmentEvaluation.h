// Evaluation of a conditional template: the format of the first alternative
// whose condition holds on the current format state.
//
// Contract: alternatives are tried in the order they were added; conditions
// after the first true one are not evaluated; none true -> null, silently.
// An exception of a condition passes to the caller. The predicates are shared
// (BaseIntrusivePtr); the formats are not owned.
#pragma once

#include "formatting/finder/FormatAssignmentEvaluation.h"
#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/BaseIntrusivePtr.h"

#include <list>
#include <utility>

class FormatConditionalAssignmentEvaluation : public FormatAssignmentEvaluation {
public:
    typedef BaseIntrusivePtr<vemo::print::formatting::finder::FormatConditionalAssignmentPredicate> predicate_ptr_t;
    typedef std::pair<predicate_ptr_t, XDVorlage*> conditional_assignment_t;

    FormatConditionalAssignmentEvaluation();
    ~FormatConditionalAssignmentEvaluation() override;

    XDVorlage* getFormat(FormatEngineState* state) override;
    // Appends (predicate, format) at the end.
    virtual void addConditionalAssignment(predicate_ptr_t predicate, XDVorlage* format);

private:
    std::list<conditional_assignment_t> conditionalAssignments;
};
