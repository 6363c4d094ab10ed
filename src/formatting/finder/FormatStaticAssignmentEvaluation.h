// Evaluation of a plain template: always the template itself.
//
// Contract: the format is not owned; it belongs to the parsed page
// description, which outlives the finder.
#pragma once

#include "formatting/finder/FormatAssignmentEvaluation.h"

class FormatStaticAssignmentEvaluation : public FormatAssignmentEvaluation {
public:
    explicit FormatStaticAssignmentEvaluation(XDVorlage* format);
    ~FormatStaticAssignmentEvaluation() override;

    // The format; the state is not read.
    XDVorlage* getFormat(FormatEngineState* state) override;

private:
    XDVorlage* format;
};
