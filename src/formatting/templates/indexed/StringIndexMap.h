// Index map whose key values are the data items' string property values.
#pragma once

#include "formatting/templates/indexed/TypedIndexMapGeneric.h"

class StringIndexMap : public TypedIndexMapGeneric<std::string> {
public:
    explicit StringIndexMap(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);
    ~StringIndexMap() override;

    bool getInstances(const std::string& templateId, template_t* templ, key_value_t& key,
                      BaseIntrusivePtr<group_instance_t>& out) override;
};
