// Instance of a field template (kind 1): holds the data item it was made for,
// shared with the data item set. Takes no child instances.
#pragma once

#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceField : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceField(const std::string& id, FormatTemplateAbstract* templ,
                                BaseIntrusivePtr<AbstractDataItem> item);
    ~FormatTemplateInstanceField() override;

    // Throws UnsupportedOperationException.
    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                     BaseIntrusivePtr<AbstractDataItem> item) override;
    virtual BaseIntrusivePtr<AbstractDataItem> getDataItem();

private:
    BaseIntrusivePtr<AbstractDataItem> dataItem;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
