#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract(instance_type_t instanceType,
                                                               const std::string& instanceId,
                                                               FormatTemplateAbstract* instanceTemplate)
    : type(instanceType), id(instanceId), templ(instanceTemplate) {}

FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() {}

std::ostream& FormatTemplateInstanceAbstract::dump(std::ostream& out) const { return BaseObject::dump(out); }

std::string FormatTemplateInstanceAbstract::getId() { return id; }

bool FormatTemplateInstanceAbstract::getVariableAssignments(BaseIntrusivePtr<SimplyTypedMap>& out) {
    if (templ == nullptr) {
        return false;
    }
    BaseIntrusivePtr<SimplyTypedMap> assignments = templ->getVariableAssignments();
    if (!assignments || assignments->getSize() == 0) {
        return false;
    }
    out = assignments;
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
