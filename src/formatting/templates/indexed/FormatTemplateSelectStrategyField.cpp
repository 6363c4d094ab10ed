/*
 * Serves field templates: getInstance looks the instance up by template id, and evaluate passes it
 * on for rendering as a leaf. At top level the lookup goes to the context, inside a group to the
 * parent instance. The strategy keeps no state of its own beyond the associated template it
 * inherits.
 */
#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateSelectStrategyField::FormatTemplateSelectStrategyField() {}

FormatTemplateSelectStrategyField::~FormatTemplateSelectStrategyField() {}

bool FormatTemplateSelectStrategyField::getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                                                    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    // A missing template or id is not reported here; the lookup then runs with the empty string
    // that the helper returns.
    return context->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
}

// The context is ignored, so a field missing in the parent group is not searched for at top level.
// parent is dereferenced unchecked and must not be null.
bool FormatTemplateSelectStrategyField::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                                                    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    return parent->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
}

bool FormatTemplateSelectStrategyField::evaluate(BaseIntrusivePtr<FormatEngineState>& state,
                                                 BaseIntrusivePtr<FormatTemplateContext>& context,
                                                 BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                                                 BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) {
    // The cast also gives null for a null instance, so that case throws too. The helper does not
    // return, which means the callback below sees field instances only.
    if (dynamic_cast<FormatTemplateInstanceField*>(instance.get()) == nullptr) {
        FormatTemplateSelectStrategy_falscheInstanz(
            "Feld-Select-Strategie aufgerufen. Instanz ist jedoch kein Feld.",
            associatedTemplate, instance.get(), __FILE__, __LINE__);
    }
    return evaluation->evaluateInstance(state, context, instance);
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
