// Update strategy of field templates: one field instance per data item id,
// holding the first data item with that id.
//
// Contract: finds the instance filed under the item's id text (in the context
// or the group) or makes and files a new one; always true.
#pragma once

#include "formatting/templates/indexed/FormatTemplateUpdateStrategy.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateUpdateStrategyField : public FormatTemplateUpdateStrategy {
public:
    FormatTemplateUpdateStrategyField();
    ~FormatTemplateUpdateStrategyField() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
};

class AllocatorFormatTemplateUpdateStrategyField : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateUpdateStrategyField(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
