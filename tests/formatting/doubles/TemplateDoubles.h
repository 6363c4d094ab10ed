// Small stand-ins for the template tree: a template over a given element, and
// instances of every kind the attendant dispatch tells apart.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceIndexMapAbstract.h"

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"

#include <string>

namespace doubles {

using vemo::print::formatting::templates::indexed::FormatTemplateAbstract;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceField;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceIndexMapAbstract;
using vemo::print::formatting::templates::indexed::_index_key_value_t;

// A template built from a given element (not owned).
class StubTemplate : public FormatTemplateAbstract {
public:
    explicit StubTemplate(XDBase* element, template_type_id_t type = TEMPLATE_TYPE_GROUP)
        : FormatTemplateAbstract(element, type) {}
};

// A template that claims a format reference whatever its element is.
class ClaimingTemplate : public StubTemplate {
public:
    using StubTemplate::StubTemplate;
    std::string getFormatId() override { return "V9"; }
    bool hasFormatId() override { return true; }
};

// An instance of any kind that is neither field nor group.
class StubInstance : public FormatTemplateInstanceAbstract {
public:
    StubInstance(int32_t kind, const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceAbstract(static_cast<instance_type_t>(kind), id, templ) {}
    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
};

class StubGroupInstance : public FormatTemplateInstanceGroupAbstract {
public:
    StubGroupInstance(const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceGroupAbstract(INSTANCE_TYPE_GROUP, id, templ) {}
    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
    bool getInstance(const std::string&, BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) override { return false; }
};

class StubIndexMapInstance : public FormatTemplateInstanceIndexMapAbstract {
public:
    StubIndexMapInstance(const std::string& id, FormatTemplateAbstract* templ, const _index_key_value_t& key)
        : FormatTemplateInstanceIndexMapAbstract(id, templ), key_(key) {}
    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
    bool getInstance(const std::string&, BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) override { return false; }
    BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() override { return nullptr; }
    _index_key_value_t getIndexKey() override { return key_; }

private:
    _index_key_value_t key_;
};

inline _index_key_value_t intKey(int value) {
    _index_key_value_t key;
    key.intValue = value;
    key.type = VEMO_PRINT_BASIC_TYPE_INT;
    return key;
}

inline _index_key_value_t unsignedKey(unsigned value) {
    _index_key_value_t key;
    key.unsignedValue = value;
    key.type = VEMO_PRINT_BASIC_TYPE_UNSIGNED;
    return key;
}

inline _index_key_value_t stringKey(const std::string& value) {
    _index_key_value_t key;
    key.stringValue = value;
    key.type = VEMO_PRINT_BASIC_TYPE_STRING;
    return key;
}

} // namespace doubles
