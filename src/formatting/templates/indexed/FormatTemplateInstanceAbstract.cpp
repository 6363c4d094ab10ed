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

std::string FormatTemplateInstanceAbstract::getId() { return id; }

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
