#include "formatting/templates/indexed/FormatTemplateContext.h"

#include "util/IllegalArgumentException.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateContext::FormatTemplateContext() : indexStack(new FormatTemplateIndexStack()) {}

FormatTemplateContext::~FormatTemplateContext() {}

void FormatTemplateContext::addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance) {
    if (!instance) {
        return;
    }
    const std::string instanceId = instance->getId();
    if (instances.find(instanceId) != instances.end()) {
        throw IllegalArgumentException(
            vemo::util::getFormattedString(1024, "Instanz mit id=%s existiert bereits.", instanceId.c_str()), __FILE__,
            __LINE__);
    }
    instances.insert(std::make_pair(instanceId, instance));
}

BaseIntrusivePtr<FormatTemplateIndexStack> FormatTemplateContext::getIndexStack() { return indexStack; }

bool FormatTemplateContext::getInstance(const std::string& instanceId,
                                        BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    instance_map_t::const_iterator it = instances.find(instanceId);
    if (it == instances.end()) {
        return false;
    }
    out = it->second;
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
