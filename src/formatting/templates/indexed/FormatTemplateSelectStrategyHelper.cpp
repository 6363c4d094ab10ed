/*
 * Builds the exception with which the field and static strategies refuse an instance of the wrong
 * kind in evaluate.
 */
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"

#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"
#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

void FormatTemplateSelectStrategy_falscheInstanz(const char* grund, const FormatTemplateAbstract* templ,
                                                 FormatTemplateInstanceAbstract* instance, const char* file,
                                                 int line) {
    // Callers get here after a failed dynamic_cast, which a null instance also causes, hence the
    // test before getId.
    const std::string id = instance != nullptr ? instance->getId() : std::string();
    // file and line come from the caller, so the exception points at the evaluate that refused the
    // instance.
    throw IllegalStateException(
        vemo::util::getFormattedString(1024, "%s TemplateId=\"%s\", Instanz-ID=\"%s\" - Abbruch", grund,
                                       FormatTemplateSelectStrategy_templateId(templ).c_str(), id.c_str()),
        file, line);
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
