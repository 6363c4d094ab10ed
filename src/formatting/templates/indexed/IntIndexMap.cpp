/*
 * Serves int keys: the key's intValue selects the child map over which the inherited
 * getInstanceMap builds a new group view.
 */
#include "formatting/templates/indexed/IntIndexMap.h"

IntIndexMap::IntIndexMap(BaseIntrusivePtr<FormatTemplateIndexFeature> feature) : TypedIndexMapGeneric<int>(feature) {}

IntIndexMap::~IntIndexMap() {}

bool IntIndexMap::getInstances(const std::string& templateId, template_t* templ, key_value_t& key,
                        BaseIntrusivePtr<group_instance_t>& out) {
    VEMOPRINT_TRACE_ENTER("IntIndexMap::getInstances");
    // An unknown value gets an empty child map, so the call succeeds for it too.
    getInstanceMap(templateId, templ, valueOf(key), key, out);
    VEMOPRINT_TRACE_LEAVE("IntIndexMap::getInstances");
    return true;
}
