/*
 * Serves string keys: the key's stringValue selects the child map over which the inherited
 * getInstanceMap builds a new group view.
 */
#include "formatting/templates/indexed/StringIndexMap.h"

StringIndexMap::StringIndexMap(BaseIntrusivePtr<FormatTemplateIndexFeature> feature)
    : TypedIndexMapGeneric<std::string>(feature) {}

StringIndexMap::~StringIndexMap() {}

bool StringIndexMap::getInstances(const std::string& templateId, template_t* templ, key_value_t& key,
                        BaseIntrusivePtr<group_instance_t>& out) {
    VEMOPRINT_TRACE_ENTER("StringIndexMap::getInstances");
    // The match is exact, so "A" and "a" lead to two separate child maps.
    getInstanceMap(templateId, templ, valueOf(key), key, out);
    VEMOPRINT_TRACE_LEAVE("StringIndexMap::getInstances");
    return true;
}
