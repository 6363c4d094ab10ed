// Select strategy of blocks (the root, "block", "mehrspaltenbereich",
// "mehrfachangabe"): the instance map filed under the template's id; rendered
// as a group.
//
// Contract: at top level a template without id gives false with a FATAL line.
// evaluate logs an instance that is no instance map and renders nothing.
#pragma once

#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceMap;

class FormatTemplateSelectStrategySet : public FormatTemplateSelectStrategy {
public:
    FormatTemplateSelectStrategySet();
    ~FormatTemplateSelectStrategySet() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                  BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) override;

    // out = the instance as instance map; true when it is one.
    bool getCastedInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                           BaseIntrusivePtr<FormatTemplateInstanceMap>& out) const;
};

class AllocatorFormatTemplateSelectStrategySet : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateSelectStrategySet(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
