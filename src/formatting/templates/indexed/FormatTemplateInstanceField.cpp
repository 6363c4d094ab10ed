#include "formatting/templates/indexed/FormatTemplateInstanceField.h"

#include "data/AbstractDataItem.h"
#include "util/UnsupportedOperationException.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateInstanceField::FormatTemplateInstanceField(const std::string& instanceId,
                                                         FormatTemplateAbstract* instanceTemplate,
                                                         BaseIntrusivePtr<AbstractDataItem> item)
    : FormatTemplateInstanceAbstract(INSTANCE_TYPE_FIELD, instanceId, instanceTemplate), dataItem(item) {}

FormatTemplateInstanceField::~FormatTemplateInstanceField() {}

void FormatTemplateInstanceField::addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>,
                                              BaseIntrusivePtr<AbstractDataItem>) {
    throw UnsupportedOperationException(
        "Einer Feld-Instanz koennen keine weiteren Instanzen zugeordnet werden!", __FILE__, __LINE__);
}

BaseIntrusivePtr<AbstractDataItem> FormatTemplateInstanceField::getDataItem() { return dataItem; }

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
