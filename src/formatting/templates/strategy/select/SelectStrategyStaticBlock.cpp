/*
 * Creates and renders instances for templates that need no data item. Both getInstance overloads
 * wrap associatedTemplate in a new instance map without reading the context. evaluate takes such
 * an instance back, checks through getCastedInstance that it really is a map, and leaves the
 * rendering to the evaluation strategy's evaluateGroupInstance.
 */
#include "formatting/templates/strategy/select/SelectStrategyStaticBlock.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace strategy {
namespace select {

using indexed::FormatTemplateSelectStrategy_templateId;

SelectStrategyStaticBlock::SelectStrategyStaticBlock() {}

SelectStrategyStaticBlock::~SelectStrategyStaticBlock() {}

bool SelectStrategyStaticBlock::getInstance(BaseIntrusivePtr<context_t>&, BaseIntrusivePtr<instance_t>& out) {
    VEMOPRINT_TRACE_ENTER("SelectStrategyStaticBlock::getInstance");
    std::string templateId;
    // The null test must come first, as getId is called on the pointer. A missing template is
    // reported like one without an id, and out stays unchanged.
    if (associatedTemplate == nullptr || !associatedTemplate->getId(templateId)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Fehlerhafte Seitenbeschreibung: In der Seitenbeschreibung existiert ein "
                                            "Template ohne ID - Template und zugehoerige Daten werden ignoriert!"));
        return false;
    }
    out = new map_instance_t(templateId, associatedTemplate);
    VEMOPRINT_TRACE_LEAVE("SelectStrategyStaticBlock::getInstance");
    return true;
}

bool SelectStrategyStaticBlock::getInstance(BaseIntrusivePtr<context_t>, BaseIntrusivePtr<group_instance_t>,
                                            BaseIntrusivePtr<instance_t>& out) {
    VEMOPRINT_TRACE_ENTER("SelectStrategyStaticBlock::getInstance");
    // The id comes from the helper and is not tested here, so this overload has no path that
    // returns false.
    out = new map_instance_t(FormatTemplateSelectStrategy_templateId(associatedTemplate), associatedTemplate);
    VEMOPRINT_TRACE_LEAVE("SelectStrategyStaticBlock::getInstance");
    return true;
}

bool SelectStrategyStaticBlock::getCastedInstance(BaseIntrusivePtr<instance_t> instance,
                                                  BaseIntrusivePtr<map_instance_t>& out) const {
    VEMOPRINT_TRACE_ENTER("SelectStrategyStaticBlock::getInstance");
    // dynamic_cast gives null for an instance of another class and for a null instance alike. out
    // is overwritten in each case, so on failure the caller's earlier pointer is gone.
    out = dynamic_cast<map_instance_t*>(instance.get());
    VEMOPRINT_TRACE_LEAVE("SelectStrategyStaticBlock::getInstance");
    return !out.isNull();
}

bool SelectStrategyStaticBlock::evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<context_t>& context,
                                         BaseIntrusivePtr<instance_t>& instance, BaseIntrusivePtr<evaluation_t> evaluation) {
    VEMOPRINT_TRACE_ENTER("SelectStrategyStaticBlock::evaluate");
    BaseIntrusivePtr<map_instance_t> map;
    if (!getCastedInstance(instance, map)) {
        // A null instance also fails the cast and arrives here, hence the test before getId.
        VEMOPRINT_LOG_ERROR(1024, "Instanz mit ID=\"%s\" ist KEIN Block - wird ignoriert",
                            instance ? instance->getId().c_str() : "");
        return false;
    }
    // The evaluation gets a separate pointer of the base type, so a reassignment there would not
    // reach the caller's instance. The local pointers also hold the map while it is rendered.
    BaseIntrusivePtr<instance_t> group(map);
    // evaluation is dereferenced without a test, so the caller must pass a strategy; its result is
    // handed back as it is.
    const bool result = evaluation->evaluateGroupInstance(state, context, group);
    VEMOPRINT_TRACE_LEAVE("SelectStrategyStaticBlock::evaluate");
    return result;
}

} // namespace select
} // namespace strategy
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
