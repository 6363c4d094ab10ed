// An instance of a template for the actual data of a run.
//
// Contract: the kind, the id and the template are fixed at construction and
// read directly. The template is not owned: the template tree must outlive
// its instances. Instances are shared through BaseIntrusivePtr.
// getVariableAssignments sets out to the template's variables and answers
// true when they hold an entry; otherwise false with out unchanged.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "util/BaseIntrusivePtr.h"
#include "util/SimplyTypedMap.h"

#include <cstdint>
#include <string>

class AbstractDataItem;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceAbstract : public BaseObject {
public:
    enum instance_type_t : int32_t {
        INSTANCE_TYPE_FIELD = 1,
        INSTANCE_TYPE_GROUP = 2,
        INSTANCE_TYPE_GROUP_INDEXED = 3,
        INSTANCE_TYPE_STATIC = 4,
        INSTANCE_TYPE_STATIC_INDEXED = 5
    };

    FormatTemplateInstanceAbstract(instance_type_t type, const std::string& id, FormatTemplateAbstract* templ);
    ~FormatTemplateInstanceAbstract() override;

    std::ostream& dump(std::ostream& out) const override;

    // Adds a child instance made for item; what that means is the subclass's.
    virtual void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                             BaseIntrusivePtr<AbstractDataItem> item) = 0;
    virtual std::string getId();
    virtual bool getVariableAssignments(BaseIntrusivePtr<SimplyTypedMap>& out);

    instance_type_t type;
    std::string id;
    FormatTemplateAbstract* templ;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
