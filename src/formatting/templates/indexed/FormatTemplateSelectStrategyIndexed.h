// Select strategy of indexed blocks: the indexed block instance filed under
// the template's id, rendered as one group per index value in ascending key
// order, with the value on the index stack while its children are walked.
//
// Contract: evaluate logs an instance that is no indexed block instance and
// renders nothing; an instance without keys renders nothing. A feature
// already on the index stack (nesting in itself) throws
// IllegalStateException, as does walking keys without index feature. The
// name-first getInstance forms deliver nothing and answer true.
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"
#include "util/ObjectAllocator.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateSelectStrategyIndexed : public FormatTemplateSelectStrategy {
public:
    FormatTemplateSelectStrategyIndexed();
    ~FormatTemplateSelectStrategyIndexed() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                  BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) override;

    virtual BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature();
    virtual void setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);
    virtual bool getInstance(const std::string& name, BaseIntrusivePtr<FormatTemplateContext>& context,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out);
    virtual bool getInstance(const std::string& name, BaseIntrusivePtr<FormatTemplateContext>& context,
                             BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out);

private:
    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
};

class AllocatorFormatTemplateSelectStrategyIndexed : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateSelectStrategyIndexed(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
