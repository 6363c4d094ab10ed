/*
 * Resolves an indexed block for a data item. The block itself is found or made under the
 * template's id; within a group, the item then selects one of the block's per-value groups, and
 * that group is returned in place of the block. The next template on the path thus files its
 * instance under the item's index value. An index feature has to be set before either form is
 * called.
 */
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateDataItemIdText.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateUpdateStrategyIndexed::FormatTemplateUpdateStrategyIndexed() {}

FormatTemplateUpdateStrategyIndexed::~FormatTemplateUpdateStrategyIndexed() {}

BaseIntrusivePtr<FormatTemplateIndexFeature> FormatTemplateUpdateStrategyIndexed::getIndexFeature() {
    return indexFeature;
}

void FormatTemplateUpdateStrategyIndexed::setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategyIndexed::setIndexFeature");
    indexFeature = feature;
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategyIndexed::setIndexFeature");
}

// Runs first in both forms, ahead of any lookup, so createInstance is not reached from them with
// an empty feature.
void FormatTemplateUpdateStrategyIndexed::requireIndexFeature() const {
    if (!indexFeature) {
        throw IllegalStateException("Fehlerhafte Initialisierung - Indexgroesse nicht angegeben - Abbruch", __FILE__,
                                    __LINE__);
    }
}

// The id is not checked: a template without one looks up the empty id.
std::string FormatTemplateUpdateStrategyIndexed::templateId() const {
    std::string id;
    if (associatedTemplate != nullptr) {
        associatedTemplate->getId(id);
    }
    return id;
}

// The caller must put the result into an intrusive pointer, which takes the first reference; both
// callers do so before filing it.
FormatTemplateInstanceGroupIndexed* FormatTemplateUpdateStrategyIndexed::createInstance(const std::string& id) {
    return new FormatTemplateInstanceGroupIndexed(id, associatedTemplate, indexFeature);
}

// Returns the block as a whole. The item is not looked at, so no index value is selected on this
// level and the result does not depend on one.
bool FormatTemplateUpdateStrategyIndexed::getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                                                      BaseIntrusivePtr<AbstractDataItem>,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategyIndexed::getInstance");
    requireIndexFeature();
    const std::string id = templateId();
    if (!context->getInstance(id, out)) {
        out = createInstance(id);
        context->addInstance(out);
    }
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategyIndexed::getInstance");
    return true;
}

bool FormatTemplateUpdateStrategyIndexed::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                      BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group,
                                                      BaseIntrusivePtr<AbstractDataItem> item,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategyIndexed::getInstance");
    requireIndexFeature();
    const std::string id = templateId();
    // The block is held in a local because out is meant for the per-value group, not for the block
    // that contains it.
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> found;
    if (!group->getInstance(id, found)) {
        found = createInstance(id);
        group->addInstance(found, item);
    }
    // A block made just above passes this cast. It fails when the group already holds an instance
    // of another class under the same id.
    FormatTemplateInstanceGroupIndexed* block = dynamic_cast<FormatTemplateInstanceGroupIndexed*>(found.get());
    if (block == nullptr) {
        throw IllegalStateException(
            vemo::util::getFormattedString(1024,
                                           "Inkonsistenter Zustand - Index-Update-Strategie erhaelt NICHT Instanz vom "
                                           "Typ FormatTemplateInstanceGroupIndexed. Datums-ID=\"%s\" - Abbruch",
                                           FormatTemplate_getDataItemIdText(item.get()).c_str()),
            __FILE__, __LINE__);
    }
    // getIndexMap fills a group pointer while out has the base type, hence the local. Example: two
    // items with index values 1 and 2 find the same block but leave with different groups. If no
    // group is found, the false result makes walkTemplatePath stop and log the item.
    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> view;
    const bool result = block->getIndexMap(item, view);
    out = view;
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategyIndexed::getInstance");
    return result;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
