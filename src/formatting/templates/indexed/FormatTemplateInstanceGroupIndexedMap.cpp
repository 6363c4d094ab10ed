/*
 * Lookups here read one borrowed bucket of an index map, while additions go to the whole map. The
 * two paths meet only in that shared map: a child added through this object can be found again
 * here only if the index map files it in this same bucket. The index feature and key are fixed at
 * construction and merely handed out afterwards.
 */
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexedMap.h"

#include "data/AbstractDataItem.h"
#include "util/PrintLog.h"

// The feature is fetched once, so getIndexFeature needs no index map later; a null indexMap leaves
// it empty. The initialisers read parameters only, not other members, so their order carries no
// dependency.
FormatTemplateInstanceGroupIndexedMap::FormatTemplateInstanceGroupIndexedMap(const std::string& instanceId,
                                                                             template_t* instanceTemplate,
                                                                             index_map_t::instance_map_t* childMap,
                                                                             const key_value_t& keyValue,
                                                                             index_map_t* indexMap)
    : FormatTemplateInstanceIndexMapAbstract(instanceId, instanceTemplate),
      children(childMap),
      owner(indexMap),
      indexFeature(indexMap != nullptr ? indexMap->getIndexFeature() : BaseIntrusivePtr<FormatTemplateIndexFeature>()),
      key(keyValue) {}

FormatTemplateInstanceGroupIndexedMap::~FormatTemplateInstanceGroupIndexedMap() {}

void FormatTemplateInstanceGroupIndexedMap::addInstance(BaseIntrusivePtr<instance_t> instance,
                                                        BaseIntrusivePtr<AbstractDataItem> item) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateInstanceGroupIndexedMap::addInstance");
    // Without an index map the child is dropped silently, leaving just the trace.
    if (owner != nullptr) {
        owner->addInstance(instance, item);
    }
    VEMOPRINT_TRACE_LEAVE("FormatTemplateInstanceGroupIndexedMap::addInstance");
}

bool FormatTemplateInstanceGroupIndexedMap::getInstance(const std::string& childId, BaseIntrusivePtr<instance_t>& out) {
    // A missing bucket answers like an unknown id. On both misses out keeps its earlier value, so
    // callers must go by the result.
    if (children == nullptr) {
        return false;
    }
    index_map_t::instance_map_t::const_iterator it = children->find(childId);
    if (it == children->end()) {
        return false;
    }
    out = it->second;
    return true;
}

BaseIntrusivePtr<FormatTemplateIndexFeature> FormatTemplateInstanceGroupIndexedMap::getIndexFeature() {
    VEMOPRINT_TRACE_ENTER("FormatTemplateInstanceGroupIndexedMap::getIndexFeature");
    VEMOPRINT_TRACE_LEAVE("FormatTemplateInstanceGroupIndexedMap::getIndexFeature");
    return indexFeature;
}

FormatTemplateInstanceGroupIndexedMap::key_value_t FormatTemplateInstanceGroupIndexedMap::getIndexKey() { return key; }
