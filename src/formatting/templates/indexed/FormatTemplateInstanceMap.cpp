/*
 * Keeps a block's children in a map sorted by id, so an id stands for at most one child. Adding
 * takes the id from the child itself, and lookup needs the same exact string.
 */
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"

#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateInstanceMap::FormatTemplateInstanceMap(const std::string& instanceId, FormatTemplateAbstract* instanceTemplate)
    : FormatTemplateInstanceGroupAbstract(INSTANCE_TYPE_GROUP, instanceId, instanceTemplate) {}

FormatTemplateInstanceMap::~FormatTemplateInstanceMap() {}

void FormatTemplateInstanceMap::addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                                            BaseIntrusivePtr<AbstractDataItem>) {
    // The id is read from the instance next, so a null one has to be turned away first.
    if (!instance) {
        return;
    }
    const std::string childId = instance->getId();
    instance_map_t::iterator it = children.find(childId);
    // std::map::insert leaves an existing entry as it is, so replacing needs this search first.
    // Adding "a" twice ends with one entry that holds the second child.
    if (it != children.end()) {
        VEMOPRINT_LOG_WARN(1024, "Instanz mit ID=\"%s\" bereits in der Menge vorhanden - wird ueberschrieben",
                           childId.c_str());
        it->second = instance;
        return;
    }
    children.insert(std::make_pair(childId, instance));
}

bool FormatTemplateInstanceMap::getInstance(const std::string& childId,
                                            BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    instance_map_t::const_iterator it = children.find(childId);
    if (it == children.end()) {
        return false;
    }
    // Written on a hit only; after a miss out still holds what the caller put there.
    out = it->second;
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
