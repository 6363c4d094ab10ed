// Index map whose key values are the data items' unsigned int property values.
#pragma once

#include "formatting/templates/indexed/TypedIndexMapGeneric.h"

class UnsignedIndexMap : public TypedIndexMapGeneric<unsigned int> {
public:
    explicit UnsignedIndexMap(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);
    ~UnsignedIndexMap() override;

    bool getInstances(const std::string& templateId, template_t* templ, key_value_t& key,
                      BaseIntrusivePtr<group_instance_t>& out) override;
};
