/*
 * Serves unsigned keys: the key's unsignedValue selects the child map over which the inherited
 * getInstanceMap builds a new group view.
 */
#include "formatting/templates/indexed/UnsignedIndexMap.h"

UnsignedIndexMap::UnsignedIndexMap(BaseIntrusivePtr<FormatTemplateIndexFeature> feature) : TypedIndexMapGeneric<unsigned int>(feature) {}

UnsignedIndexMap::~UnsignedIndexMap() {}

bool UnsignedIndexMap::getInstances(const std::string& templateId, template_t* templ, key_value_t& key,
                        BaseIntrusivePtr<group_instance_t>& out) {
    VEMOPRINT_TRACE_ENTER("UnsignedIndexMap::getInstances");
    // The view refers to a child map inside this object, so this object must stay alive while the
    // view is used.
    getInstanceMap(templateId, templ, valueOf(key), key, out);
    VEMOPRINT_TRACE_LEAVE("UnsignedIndexMap::getInstances");
    return true;
}
