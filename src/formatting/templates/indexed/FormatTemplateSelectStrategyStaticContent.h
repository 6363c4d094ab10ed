// Select strategy of static content: a new static instance on every call,
// whatever the parent holds; rendered as a leaf.
//
// Contract: a template without id gives false with a FATAL line. evaluate
// throws IllegalStateException for an instance of another kind.
#pragma once

#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateSelectStrategyStaticContent : public FormatTemplateSelectStrategy {
public:
    FormatTemplateSelectStrategyStaticContent();
    ~FormatTemplateSelectStrategyStaticContent() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                  BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) override;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
