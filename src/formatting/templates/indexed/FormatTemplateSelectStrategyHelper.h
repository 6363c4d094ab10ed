// Small helpers shared by the select strategies.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceAbstract;

// The template's id, or "" (also without template).
inline std::string FormatTemplateSelectStrategy_templateId(const FormatTemplateAbstract* templ) {
    std::string id;
    if (templ != nullptr) {
        templ->getId(id);
    }
    return id;
}

// Throws IllegalStateException "<grund> TemplateId=\"..\", Instanz-ID=\"..\" - Abbruch"
// at file/line; a null instance gives an empty id.
[[noreturn]] void FormatTemplateSelectStrategy_falscheInstanz(const char* grund, const FormatTemplateAbstract* templ,
                                                              FormatTemplateInstanceAbstract* instance,
                                                              const char* file, int line);

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
