// Template of a field ("feld", "angabe", each id of a "feldmenge"), type 1.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateDataItem : public FormatTemplateAbstract {
public:
    explicit FormatTemplateDataItem(XDBase* element) : FormatTemplateAbstract(element, TEMPLATE_TYPE_DATA_ITEM) {}
    ~FormatTemplateDataItem() override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
