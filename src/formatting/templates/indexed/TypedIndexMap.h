// Index map of an indexed block instance: the child instances of the block
// filed by the index value that each data item carries in the block's index
// feature property.
//
// Contract: addInstance files under the item's value (nothing, with a WARN,
// when the item lacks the property); getKeyValue reads the item's value;
// getInstance looks an id up under the item's value; getInstances makes a new
// per-value view (count 0 until out takes it) that must not outlive the map;
// getKeys lists the values under which an instance was filed, ascending.
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/_index_key_value_t.h"
#include "util/BaseIntrusivePtr.h"

#include <list>
#include <map>
#include <string>

class AbstractDataItem;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateAbstract;
class FormatTemplateInstanceAbstract;
class FormatTemplateInstanceGroupAbstract;

class TypedIndexMap : public BaseObject {
public:
    // The child instances under one value, by instance id.
    typedef std::map<std::string, BaseIntrusivePtr<FormatTemplateInstanceAbstract> > instance_map_t;

    ~TypedIndexMap() override {}

    virtual void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                             BaseIntrusivePtr<AbstractDataItem> item) = 0;
    virtual bool getKeyValue(BaseIntrusivePtr<AbstractDataItem> item, _index_key_value_t& key) = 0;
    virtual BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() = 0;
    virtual bool getInstance(const std::string& id, BaseIntrusivePtr<AbstractDataItem> item,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) = 0;
    virtual bool getInstances(const std::string& templateId, FormatTemplateAbstract* templ, _index_key_value_t& key,
                              BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>& out) = 0;
    virtual void getKeys(std::list<_index_key_value_t>& list) = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
