/*
 * Finds or makes the field instance for a data item, in the context at the top level and in the
 * given group below it. Both forms use the item's id text as the key, whereas the set and indexed
 * strategies use the template's id. The scope of a key is therefore its container: the same id can
 * have one instance in each of two groups.
 */
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyField.h"

#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateDataItemIdText.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateUpdateStrategyField::FormatTemplateUpdateStrategyField() {}

FormatTemplateUpdateStrategyField::~FormatTemplateUpdateStrategyField() {}

bool FormatTemplateUpdateStrategyField::getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                                                    BaseIntrusivePtr<AbstractDataItem> item,
                                                    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategyField::getInstance");
    const std::string key = FormatTemplate_getDataItemIdText(item.get());
    // On a hit the new item is not stored anywhere; the instance comes back as it is, and
    // updateTemplatePath notices the difference by comparing the items.
    if (!context->getInstance(key, out)) {
        out = new FormatTemplateInstanceField(key, associatedTemplate, item);
        context->addInstance(out);
    }
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategyField::getInstance");
    return true;
}

bool FormatTemplateUpdateStrategyField::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group,
                                                    BaseIntrusivePtr<AbstractDataItem> item,
                                                    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategyField::getInstance");
    const std::string key = FormatTemplate_getDataItemIdText(item.get());
    // Below an indexed block, group is the group of one index value, so items with equal ids but
    // different index values get separate fields.
    if (!group->getInstance(key, out)) {
        out = new FormatTemplateInstanceField(key, associatedTemplate, item);
        group->addInstance(out, item);
    }
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategyField::getInstance");
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
