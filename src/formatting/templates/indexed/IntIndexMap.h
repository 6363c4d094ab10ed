// Index map whose key values are the data items' int property values.
#pragma once

#include "formatting/templates/indexed/TypedIndexMapGeneric.h"

class IntIndexMap : public TypedIndexMapGeneric<int> {
public:
    explicit IntIndexMap(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);
    ~IntIndexMap() override;

    bool getInstances(const std::string& templateId, template_t* templ, key_value_t& key,
                      BaseIntrusivePtr<group_instance_t>& out) override;
};
