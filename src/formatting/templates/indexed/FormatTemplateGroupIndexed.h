// Template of an indexed block ("indexierterblock" and its aliases), type 3:
// a group whose children repeat once per index value. Its index feature lives
// in its strategies.
#pragma once

#include "formatting/templates/indexed/FormatTemplateGroup.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateGroupIndexed : public FormatTemplateGroup {
public:
    explicit FormatTemplateGroupIndexed(XDBase* element) : FormatTemplateGroup(element, TEMPLATE_TYPE_GROUP_INDEXED) {}
    ~FormatTemplateGroupIndexed() override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
