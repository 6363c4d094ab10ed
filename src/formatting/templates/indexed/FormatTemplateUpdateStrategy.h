// Update strategy of a template: during the data assignment, finds or makes
// the instance of its template for a data item on one level of the item's
// template path, and files a new one where the renderer looks for it.
//
// Contract: the top-level form files in the template context, the in-group
// form in the given group instance. Both answer true when out holds the
// instance; strategies that cannot serve data throw IllegalStateException.
#pragma once

#include "formatting/templates/indexed/FormatTemplateStrategyAbstract.h"
#include "util/BaseIntrusivePtr.h"

class AbstractDataItem;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateContext;
class FormatTemplateInstanceAbstract;
class FormatTemplateInstanceGroupAbstract;

class FormatTemplateUpdateStrategy : public FormatTemplateStrategyAbstract {
public:
    ~FormatTemplateUpdateStrategy() override {}

    virtual bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context, BaseIntrusivePtr<AbstractDataItem> item,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) = 0;
    virtual bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                             BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group,
                             BaseIntrusivePtr<AbstractDataItem> item,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
