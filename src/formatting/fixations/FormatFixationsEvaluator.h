// Walks the "fixierungen" section once per run, in the static stage.
//
// Contract: renderFixations() needs an engine state with a current context
// and a current root output node. For every fixation element: evaluate, then
// (when it is to be rendered) one FIXATION_NODE with the found template and a
// snapshot of the current context appended to the current root output node,
// then finalize. Finalize also runs when the rendering step throws; the
// exception then passes on and the remaining fixations are skipped. Other
// children are logged and skipped. Lives for one call.
#pragma once

#include "util/BaseObject.h"

class FormatAbstractFinder;
class FormatEngineState;
class FormatFixation;
class XDFixierung;

class FormatFixationsEvaluator : public BaseObject {
public:
    FormatFixationsEvaluator();
    ~FormatFixationsEvaluator() override;

    void renderFixations(XDFixierung* fixierungen, FormatEngineState* state, FormatAbstractFinder* finder);

private:
    void renderFixation(FormatFixation* fixation, FormatEngineState* state, FormatAbstractFinder* finder);
};
