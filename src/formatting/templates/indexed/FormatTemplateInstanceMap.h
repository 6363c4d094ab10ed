// Instance of a block template (kind 2): child instances by id.
//
// Contract: addInstance files the child under its id; an id already present
// is logged at WARN and replaced. The data item is not used.
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"

#include <map>
#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceMap : public FormatTemplateInstanceGroupAbstract {
public:
    typedef std::map<std::string, BaseIntrusivePtr<FormatTemplateInstanceAbstract> > instance_map_t;

    FormatTemplateInstanceMap(const std::string& id, FormatTemplateAbstract* templ);
    ~FormatTemplateInstanceMap() override;

    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                     BaseIntrusivePtr<AbstractDataItem> item) override;
    bool getInstance(const std::string& id, BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;

    const instance_map_t& getChildInstances() const { return children; }

private:
    instance_map_t children;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
