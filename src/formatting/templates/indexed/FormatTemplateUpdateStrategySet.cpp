/*
 * Finds or makes the instance map of a group template, in the context at the top level and in the
 * parent group below it. The key is the template's id, so all items whose paths lead through the
 * template within one container share a single map. The first of them creates it and later ones
 * find it, whatever their own ids are.
 */
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateDataItemIdText.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateUpdateStrategySet::FormatTemplateUpdateStrategySet() {}

FormatTemplateUpdateStrategySet::~FormatTemplateUpdateStrategySet() {}

// Used by both forms before the lookup, so nothing is filed for a template without an id. The null
// test precedes getId because a strategy may have no template yet. The item serves only to name
// the datum in the message.
std::string FormatTemplateUpdateStrategySet::requireTemplateId(BaseIntrusivePtr<AbstractDataItem>& item) {
    std::string templateId;
    if (associatedTemplate == nullptr || !associatedTemplate->getId(templateId)) {
        throw IllegalStateException(
            vemo::util::getFormattedString(1024,
                                           "Datum mit ID=\"%s\" soll einem Index zugefuegt werden, fuer dessen "
                                           "Template keine ID vorhanden ist - Abbruch",
                                           FormatTemplate_getDataItemIdText(item.get()).c_str()),
            __FILE__, __LINE__);
    }
    return templateId;
}

// Hands out a raw pointer without a reference; callers assign it to an intrusive pointer straight
// away, which then owns it.
FormatTemplateInstanceMap* FormatTemplateUpdateStrategySet::createInstance(const std::string& instanceId) {
    return new FormatTemplateInstanceMap(instanceId, associatedTemplate);
}

bool FormatTemplateUpdateStrategySet::getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                                                  BaseIntrusivePtr<AbstractDataItem> item,
                                                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategySet::getInstance");
    const std::string templateId = requireTemplateId(item);
    // Example: for root R with fields F1 and F2, the item for F1 creates the map of R here, and
    // the item for F2 gets that same map.
    if (!context->getInstance(templateId, out)) {
        out = createInstance(templateId);
        context->addInstance(out);
    }
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategySet::getInstance");
    return true;
}

bool FormatTemplateUpdateStrategySet::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                  BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group,
                                                  BaseIntrusivePtr<AbstractDataItem> item,
                                                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategySet::getInstance");
    const std::string templateId = requireTemplateId(item);
    if (!group->getInstance(templateId, out)) {
        out = createInstance(templateId);
        // The item goes along with the new map, unlike in the context form; when the map already
        // exists, the group is not told about the item here.
        group->addInstance(out, item);
    }
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
