// Base of the group instances, which hold child instances by id.
//
// Contract: getInstance sets out and answers true when a child of that id is
// held; otherwise false with out unchanged (subclasses may refuse it).
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceGroupAbstract : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceGroupAbstract(instance_type_t type, const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceAbstract(type, id, templ) {}
    ~FormatTemplateInstanceGroupAbstract() override {}

    virtual bool getInstance(const std::string& id, BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
