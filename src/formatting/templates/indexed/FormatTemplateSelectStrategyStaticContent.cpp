/*
 * Serves static content, which needs no data: getInstance makes the instance from the template
 * alone, and evaluate has it rendered as a leaf. Both getInstance forms take the same path, so
 * static content appears at top level and inside groups under the same condition, that its
 * template has an id.
 */
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContent.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceStatic.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateSelectStrategyStaticContent::FormatTemplateSelectStrategyStaticContent() {}

FormatTemplateSelectStrategyStaticContent::~FormatTemplateSelectStrategyStaticContent() {}

bool FormatTemplateSelectStrategyStaticContent::getInstance(BaseIntrusivePtr<FormatTemplateContext>&,
                                                            BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    std::string templateId;
    // The null test guards the getId call after it. The id is required because the new instance is
    // created with it.
    if (associatedTemplate == nullptr || !associatedTemplate->getId(templateId)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Statischer Inhalt OHNE ID - wird ignoriert "));
        return false;
    }
    // Nothing is looked up or cached: two calls yield two separate instances for the same
    // template. Whatever out held before is replaced.
    out = new FormatTemplateInstanceStatic(templateId, associatedTemplate);
    return true;
}

bool FormatTemplateSelectStrategyStaticContent::getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                                                            BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>,
                                                            BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    // The parent is not touched, so it may be null here, unlike in the field and block strategies.
    // context is a by-value parameter and thus a named variable, which the reference parameter of
    // the other form can bind to.
    return getInstance(context, out);
}

bool FormatTemplateSelectStrategyStaticContent::evaluate(BaseIntrusivePtr<FormatEngineState>& state,
                                                         BaseIntrusivePtr<FormatTemplateContext>& context,
                                                         BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                                                         BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) {
    // Instances from getInstance above pass this test; it stops null and instances made by another
    // strategy. The helper throws, so control does not reach the callback in that case.
    if (dynamic_cast<FormatTemplateInstanceStatic*>(instance.get()) == nullptr) {
        FormatTemplateSelectStrategy_falscheInstanz(
            "Statische-Select-Strategie aufgerufen. Instanz ist jedoch kein statisches Feld.",
            associatedTemplate, instance.get(), __FILE__, __LINE__);
    }
    return evaluation->evaluateInstance(state, context, instance);
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
