// Select strategy of field templates: the field instance filed under the
// template's id; rendered as a leaf.
//
// Contract: evaluate throws IllegalStateException for an instance that is not
// a field instance.
#pragma once

#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateSelectStrategyField : public FormatTemplateSelectStrategy {
public:
    FormatTemplateSelectStrategyField();
    ~FormatTemplateSelectStrategyField() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                  BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) override;
};

class AllocatorFormatTemplateSelectStrategyField : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateSelectStrategyField(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
