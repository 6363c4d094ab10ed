// Base of the group instances of kind 2 (sets of child instances by id).
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceMapAbstract : public FormatTemplateInstanceGroupAbstract {
public:
    FormatTemplateInstanceMapAbstract(const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceGroupAbstract(INSTANCE_TYPE_GROUP, id, templ) {}
    ~FormatTemplateInstanceMapAbstract() override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
