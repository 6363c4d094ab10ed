/*
 * Serves block templates: getInstance finds the block's instance map by template id, in the
 * context or in the parent group, and evaluate has it rendered as a group. Between the two,
 * getCastedInstance decides whether the instance found really is a map, because the lookups
 * deliver only the abstract type. No state is kept between calls.
 */
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateSelectStrategySet::FormatTemplateSelectStrategySet() {}

FormatTemplateSelectStrategySet::~FormatTemplateSelectStrategySet() {}

bool FormatTemplateSelectStrategySet::getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                                                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateSelectStrategySet::getInstance");
    std::string templateId;
    // The null test must stay first, as the right side dereferences the template. A template
    // without id cannot be matched to data, so it is reported and left out before the context is
    // asked.
    if (associatedTemplate == nullptr || !associatedTemplate->getId(templateId)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Fehlerhafte Seitenbeschreibung: In der Seitenbeschreibung existiert ein "
                                            "Template ohne ID - Template und zugehoerige Daten werden ignoriert!"));
        return false;
    }
    const bool found = context->getInstance(templateId, out);
    // Finding nothing is a normal outcome, a block without data, and is therefore logged at debug
    // level only.
    if (found) {
        VEMOPRINT_LOG_DEBUG(1024, "Template mit ID=%s enthaelt Daten", templateId.c_str());
    } else {
        VEMOPRINT_LOG_DEBUG(1024, "Template mit ID=%s enthaelt keine Daten", templateId.c_str());
    }
    VEMOPRINT_TRACE_LEAVE("FormatTemplateSelectStrategySet::getInstance");
    return found;
}

bool FormatTemplateSelectStrategySet::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                  BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                                                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateSelectStrategySet::getInstance");
    // Here a missing id is not reported, unlike at top level: the helper supplies an empty string
    // and the parent decides the result. parent must not be null.
    const bool found = parent->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
    VEMOPRINT_TRACE_LEAVE("FormatTemplateSelectStrategySet::getInstance");
    return found;
}

bool FormatTemplateSelectStrategySet::getCastedInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                                                        BaseIntrusivePtr<FormatTemplateInstanceMap>& out) const {
    VEMOPRINT_TRACE_ENTER("FormatTemplateSelectStrategySet::getInstance");
    // out is overwritten in either case: it refers to the same object as instance when the cast
    // succeeds and is null otherwise, also for a null instance. The result is read from out, so
    // the two cannot disagree.
    out = dynamic_cast<FormatTemplateInstanceMap*>(instance.get());
    VEMOPRINT_TRACE_LEAVE("FormatTemplateSelectStrategySet::getInstance");
    return !out.isNull();
}

bool FormatTemplateSelectStrategySet::evaluate(BaseIntrusivePtr<FormatEngineState>& state,
                                               BaseIntrusivePtr<FormatTemplateContext>& context,
                                               BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                                               BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateSelectStrategySet::evaluate");
    BaseIntrusivePtr<FormatTemplateInstanceMap> map;
    // instance may be null at this point, which is why the log line tests it before asking for the
    // id.
    if (!getCastedInstance(instance, map)) {
        VEMOPRINT_LOG_ERROR(1024, "Instanz mit ID=\"%s\" ist KEIN Block - wird ignoriert",
                            instance ? instance->getId().c_str() : "");
        return false;
    }
    // Refers to the same object as instance, under the abstract type again; the map is not copied.
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> group(map);
    const bool result = evaluation->evaluateGroupInstance(state, context, group);
    VEMOPRINT_TRACE_LEAVE("FormatTemplateSelectStrategySet::evaluate");
    return result;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
