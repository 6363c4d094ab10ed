// Small helpers shared by the select strategies.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

// The template's id, or "" (also without template).
inline std::string FormatTemplateSelectStrategy_templateId(const FormatTemplateAbstract* templ) {
    std::string id;
    if (templ != nullptr) {
        templ->getId(id);
    }
    return id;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
