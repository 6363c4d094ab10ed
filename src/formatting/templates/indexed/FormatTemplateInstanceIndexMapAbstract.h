// Group instance for one index value of an indexed block (kind 2): its index
// feature and its key value.
//
// Contract: getIndexKey answers a copy of the key value.
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMapAbstract.h"
#include "formatting/templates/indexed/_index_key_value_t.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceIndexMapAbstract : public FormatTemplateInstanceMapAbstract {
public:
    FormatTemplateInstanceIndexMapAbstract(const std::string& id, FormatTemplateAbstract* templ)
        : FormatTemplateInstanceMapAbstract(id, templ) {}
    ~FormatTemplateInstanceIndexMapAbstract() override {}

    virtual BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() = 0;
    virtual _index_key_value_t getIndexKey() = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
