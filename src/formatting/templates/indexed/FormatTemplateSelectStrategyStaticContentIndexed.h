// Select strategy of indexed static content: inside an indexed block of its
// feature, a new instance with the variables of the current index value;
// rendered as a leaf.
//
// Contract: no instance (false) without template id or for a template of
// another kind (ERROR lines), and silently when the feature is not on the
// index stack or its value has no variables. evaluate throws
// IllegalStateException for an instance of another kind.
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateSelectStrategyStaticContentIndexed : public FormatTemplateSelectStrategy {
public:
    FormatTemplateSelectStrategyStaticContentIndexed();
    ~FormatTemplateSelectStrategyStaticContentIndexed() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                  BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) override;

    virtual void setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);

private:
    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
