// View on the child instances that an indexed block holds under one index
// value (kind 2); its id and template are the block's.
//
// Contract: owns nothing but its key copy and the index feature: the child
// map and the index map belong to the block instance, which must outlive the
// view. addInstance files through the index map (the key is taken from the
// data item again); getInstance looks up the children of the view's value.
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceIndexMapAbstract.h"
#include "formatting/templates/indexed/TypedIndexMap.h"

class FormatTemplateInstanceGroupIndexedMap
    : public vemo::print::formatting::templates::indexed::FormatTemplateInstanceIndexMapAbstract {
public:
    typedef vemo::print::formatting::templates::indexed::FormatTemplateAbstract template_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract instance_t;
    typedef vemo::print::formatting::templates::indexed::TypedIndexMap index_map_t;
    typedef vemo::print::formatting::templates::indexed::_index_key_value_t key_value_t;

    FormatTemplateInstanceGroupIndexedMap(const std::string& id, template_t* templ,
                                          index_map_t::instance_map_t* children, const key_value_t& key,
                                          index_map_t* owner);
    ~FormatTemplateInstanceGroupIndexedMap() override;

    void addInstance(BaseIntrusivePtr<instance_t> instance, BaseIntrusivePtr<AbstractDataItem> item) override;
    bool getInstance(const std::string& id, BaseIntrusivePtr<instance_t>& out) override;
    BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() override;
    key_value_t getIndexKey() override;

    const index_map_t::instance_map_t& getChildInstances() const { return *children; }

private:
    index_map_t::instance_map_t* children;
    index_map_t* owner;
    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
    key_value_t key;
};
