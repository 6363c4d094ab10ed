// Update strategy of group templates (root, blocks, static blocks): one
// instance map per template, filed under the template's id.
//
// Contract: finds or makes and files the instance map; always true. A
// template without id throws IllegalStateException (top level).
#pragma once

#include "formatting/templates/indexed/FormatTemplateUpdateStrategy.h"
#include "util/ObjectAllocator.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceMap;

class FormatTemplateUpdateStrategySet : public FormatTemplateUpdateStrategy {
public:
    FormatTemplateUpdateStrategySet();
    ~FormatTemplateUpdateStrategySet() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;

    // A new instance map (count 0) of the associated template.
    FormatTemplateInstanceMap* createInstance(const std::string& id);

private:
    std::string requireTemplateId(BaseIntrusivePtr<AbstractDataItem>& item);
};

class AllocatorFormatTemplateUpdateStrategySet : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateUpdateStrategySet(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
