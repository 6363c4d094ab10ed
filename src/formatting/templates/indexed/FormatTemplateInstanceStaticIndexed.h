// Instance of indexed static content (kind 5) for one index value: carries
// that value's variables; adding to it does nothing.
//
// Contract: getVariableAssignments always sets out to those variables and
// answers whether they hold an entry.
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceStaticIndexed : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceStaticIndexed(const std::string& id, FormatTemplateAbstract* templ,
                                        BaseIntrusivePtr<SimplyTypedMap>& instanceVariables)
        : FormatTemplateInstanceAbstract(INSTANCE_TYPE_STATIC_INDEXED, id, templ), variables(instanceVariables) {}
    ~FormatTemplateInstanceStaticIndexed() override {}

    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
    bool getVariableAssignments(BaseIntrusivePtr<SimplyTypedMap>& out) override {
        out = variables;
        return variables && variables->getSize() > 0;
    }

private:
    BaseIntrusivePtr<SimplyTypedMap> variables;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
