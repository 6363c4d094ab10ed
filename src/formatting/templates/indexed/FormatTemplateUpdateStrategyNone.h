// Update strategy of generic templates ("vorlagentrigger"): they take no
// data; both forms throw IllegalStateException.
#pragma once

#include "formatting/templates/indexed/FormatTemplateUpdateStrategy.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateUpdateStrategyNone : public FormatTemplateUpdateStrategy {
public:
    FormatTemplateUpdateStrategyNone() {}
    ~FormatTemplateUpdateStrategyNone() override {}

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;

private:
    [[noreturn]] void refuse();
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
