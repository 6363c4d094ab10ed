// Template of static content ("statischerinhalt", "ueberschrift", "text"),
// type 4: output that needs no data.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateStaticContent : public FormatTemplateAbstract {
public:
    explicit FormatTemplateStaticContent(XDBase* element)
        : FormatTemplateAbstract(element, TEMPLATE_TYPE_STATIC_CONTENT) {}
    ~FormatTemplateStaticContent() override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
