// Instance of the kind its creator gives it; holds no data; adding to it
// does nothing.
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceGeneric : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceGeneric(instance_type_t kind, const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceAbstract(kind, id, templ) {}
    ~FormatTemplateInstanceGeneric() override {}

    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
