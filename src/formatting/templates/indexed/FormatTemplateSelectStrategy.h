// Select strategy of a template: while the renderer walks the tree, yields
// the instance of its template (at top level from the template context, or
// inside a parent group instance) and renders it through the evaluation
// callbacks, as a leaf, a group, or one group per index value.
//
// Contract: getInstance answers true when out holds an instance; evaluate's
// answer carries no information. Inconsistent instances are logged and
// skipped or throw, as each strategy says.
#pragma once

#include "formatting/templates/indexed/FormatTemplateEvaluationStrategy.h"
#include "formatting/templates/indexed/FormatTemplateStrategyAbstract.h"
#include "util/BaseIntrusivePtr.h"

class FormatEngineState;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateContext;
class FormatTemplateInstanceAbstract;
class FormatTemplateInstanceGroupAbstract;

class FormatTemplateSelectStrategy : public FormatTemplateStrategyAbstract {
public:
    ~FormatTemplateSelectStrategy() override {}

    virtual bool getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) = 0;
    virtual bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                             BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) = 0;
    virtual bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                          BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                          BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
