// Instance of static content (kind 4): holds no data; adding to it does nothing.
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceStatic : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceStatic(const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceAbstract(INSTANCE_TYPE_STATIC, id, templ) {}
    ~FormatTemplateInstanceStatic() override {}

    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
