// The evaluation of one template id: which format applies now.
//
// Contract: built once by the finder's init and owned by it; getFormat()
// returns a template of the parsed page description (not owned) or null.
#pragma once

#include "util/BaseObject.h"

class FormatEngineState;
class XDVorlage;

class FormatAssignmentEvaluation : public BaseObject {
public:
    FormatAssignmentEvaluation();
    ~FormatAssignmentEvaluation() override;

    virtual XDVorlage* getFormat(FormatEngineState* state) = 0;
};
