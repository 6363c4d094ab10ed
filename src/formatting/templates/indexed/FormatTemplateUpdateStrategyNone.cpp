/*
 * Refuses every request for an instance by throwing, for templates that take no data. Both forms
 * end in the same helper, so the message is the same at the top level and within a group.
 */
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyNone.h"

#include "data/AbstractDataItem.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

// The id is read only for the message; without an associated template it stays empty and the
// exception is thrown all the same.
void FormatTemplateUpdateStrategyNone::refuse() {
    std::string templateId;
    if (associatedTemplate != nullptr) {
        associatedTemplate->getId(templateId);
    }
    throw IllegalStateException(
        vemo::util::getFormattedString(1024, "Diese Methode ist fuer das Template mit ID=\"%s\" nicht gueltig - Abbruch",
                                       templateId.c_str()),
        __FILE__, __LINE__);
}

bool FormatTemplateUpdateStrategyNone::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                   BaseIntrusivePtr<AbstractDataItem>,
                                                   BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    // No return statement follows because refuse() is declared noreturn; it must keep throwing on
    // every path, since running off the end of a bool function is undefined.
    refuse();
}

bool FormatTemplateUpdateStrategyNone::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                   BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>,
                                                   BaseIntrusivePtr<AbstractDataItem>,
                                                   BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    // The exception passes through walkTemplatePath and leaves assignDataItem, so such a template
    // on a path ends the call instead of skipping the item.
    refuse();
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
