// Instance of an indexed block (kind 3): its child instances live in an index
// map by the value of the block's index feature, one group per value.
//
// Contract: the constructor picks the index map by the feature's type (1
// string, 2 int, 3 unsigned); any other type, or no feature, throws
// IllegalArgumentException. getInstance(id, out) is refused with
// UnsupportedOperationException: children are found per value.
// getIndexMap(item) answers false with an ERROR line when the item has no
// readable value; the views it makes (count 0 until out takes them) must not
// outlive this instance.
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/TypedIndexMap.h"
#include "formatting/templates/indexed/_index_key_value_t.h"

#include <list>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceGroupIndexed : public FormatTemplateInstanceGroupAbstract {
public:
    FormatTemplateInstanceGroupIndexed(const std::string& id, FormatTemplateAbstract* templ,
                                       BaseIntrusivePtr<FormatTemplateIndexFeature> feature);
    ~FormatTemplateInstanceGroupIndexed() override;

    // The header, "Dump of Keys:" and the dump of every key value in order.
    std::ostream& dump(std::ostream& out) const override;
    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                     BaseIntrusivePtr<AbstractDataItem> item) override;
    bool getInstance(const std::string& id, BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    virtual bool getAllIndexKeys(std::list<_index_key_value_t>& list);
    virtual bool getIndexMap(BaseIntrusivePtr<AbstractDataItem>& item,
                             BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>& out);
    virtual bool getIndexMap(_index_key_value_t& key, BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>& out);
    virtual bool getInstance(const std::string& id, BaseIntrusivePtr<AbstractDataItem> item,
                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out);

    BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() const { return indexFeature; }
    BaseIntrusivePtr<TypedIndexMap> getTypedIndexMap() const { return indexMap; }

private:
    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
    BaseIntrusivePtr<TypedIndexMap> indexMap;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
