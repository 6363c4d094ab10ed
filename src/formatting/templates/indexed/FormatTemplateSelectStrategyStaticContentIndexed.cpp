/*
 * Serves static content that depends on the current index value. getInstance reads the key for its
 * index feature from the context's index stack, asks the template for the variables assigned to
 * that key and packs them into a new instance, which evaluate has rendered as a leaf. The key is
 * on the stack only while an indexed block with the same feature name is being walked, so the
 * order of the tree walk decides what is found.
 */
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContentIndexed.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceStaticIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "formatting/templates/indexed/FormatTemplateStaticContentIndexed.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateSelectStrategyStaticContentIndexed::FormatTemplateSelectStrategyStaticContentIndexed() {}

FormatTemplateSelectStrategyStaticContentIndexed::~FormatTemplateSelectStrategyStaticContentIndexed() {}

void FormatTemplateSelectStrategyStaticContentIndexed::setIndexFeature(
    BaseIntrusivePtr<FormatTemplateIndexFeature> feature) {
    indexFeature = feature;
}

bool FormatTemplateSelectStrategyStaticContentIndexed::getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                                                                   BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    std::string templateId;
    if (associatedTemplate == nullptr || !associatedTemplate->getId(templateId)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Statischer Inhalt OHNE ID - wird ignoriert "));
        return false;
    }
    // The variable assignments are held by this template type only, so any other type is logged
    // and skipped.
    FormatTemplateStaticContentIndexed* templ = dynamic_cast<FormatTemplateStaticContentIndexed*>(associatedTemplate);
    if (templ == nullptr) {
        VEMOPRINT_LOG_ERROR(1024, "Template mit ID=%s ist kein statisch indexiertes Template - wird ignoriert",
                            templateId.c_str());
        return false;
    }
    // From here on the false answers are silent: no feature, no current key and no assignments
    // simply mean that there is nothing to show at this place.
    if (!indexFeature) {
        return false;
    }
    _index_key_t key;
    // The lookup goes by feature name, the same name the indexed strategy uses when it adds an
    // entry. Outside such a block no entry is found and the content is left out.
    if (!context->getIndexStack()->getIndex(indexFeature->getName(), key)) {
        return false;
    }
    BaseIntrusivePtr<SimplyTypedMap> variables;
    // If an enclosing block runs through k1 and k2 and the template has assignments only for k1,
    // the content appears in the first group and is missing in the second.
    if (!templ->getIndexedVariableAssignments(key, variables)) {
        return false;
    }
    // The instance carries the variables chosen for this key, so it must be fetched anew for each
    // index value and not reused for the next.
    out = new FormatTemplateInstanceStaticIndexed(templateId, associatedTemplate, variables);
    return true;
}

bool FormatTemplateSelectStrategyStaticContentIndexed::getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                                                                   BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>,
                                                                   BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    // The parent is not needed, because the index value comes from the stack in the context and
    // not from the parent's data.
    return getInstance(context, out);
}

bool FormatTemplateSelectStrategyStaticContentIndexed::evaluate(
    BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
    BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
    BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) {
    // A null instance fails the cast as well and throws. Callers must therefore evaluate only
    // after getInstance has answered true.
    if (dynamic_cast<FormatTemplateInstanceStaticIndexed*>(instance.get()) == nullptr) {
        FormatTemplateSelectStrategy_falscheInstanz(
            "Statische-Indexierte-Select-Strategie aufgerufen. Instanz ist jedoch kein statisches Feld.",
            associatedTemplate, instance.get(), __FILE__, __LINE__);
    }
    return evaluation->evaluateInstance(state, context, instance);
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
