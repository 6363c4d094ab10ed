#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateSelectStrategyField::FormatTemplateSelectStrategyField() {}

FormatTemplateSelectStrategyField::~FormatTemplateSelectStrategyField() {}

bool FormatTemplateSelectStrategyField::getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                                                    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    return context->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
}

bool FormatTemplateSelectStrategyField::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                                                    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    return parent->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
}

bool FormatTemplateSelectStrategyField::evaluate(BaseIntrusivePtr<FormatEngineState>& state,
                                                 BaseIntrusivePtr<FormatTemplateContext>& context,
                                                 BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                                                 BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) {
    if (dynamic_cast<FormatTemplateInstanceField*>(instance.get()) == nullptr) {
        throw IllegalStateException(
            vemo::util::getFormattedString(1024,
                                           "Feld-Select-Strategie aufgerufen. Instanz ist jedoch kein Feld. "
                                           "TemplateId=\"%s\", Instanz-ID=\"%s\" - Abbruch",
                                           FormatTemplateSelectStrategy_templateId(associatedTemplate).c_str(),
                                           instance ? instance->getId().c_str() : ""),
            __FILE__, __LINE__);
    }
    return evaluation->evaluateInstance(state, context, instance);
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
