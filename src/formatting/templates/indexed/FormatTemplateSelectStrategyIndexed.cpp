/*
 * Renders an indexed block once per index key. evaluate checks the kind of instance, then for each
 * key puts the feature name and key value on the context's index stack, hands the key's group view
 * to the evaluation callback and takes the entry off again through a scope guard. The stack is the
 * link to nested templates: static indexed content reads the current key from it by feature name.
 * setIndexFeature therefore has to be called before a block with keys is evaluated.
 */
#include "formatting/templates/indexed/FormatTemplateSelectStrategyIndexed.h"

#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyHelper.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

#include <list>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

namespace {

// Takes an index entry off the stack when the walk of its value ends.
class IndexEntryGuard {
public:
    // Keeps its own reference to the stack and its own copy of the name, so the removal does not
    // depend on the lifetime of the caller's variables.
    IndexEntryGuard(BaseIntrusivePtr<FormatTemplateIndexStack> stack, const std::string& name)
        : m_stack(stack), m_name(name) {}
    // Also runs while an exception from the rendering of the group unwinds, so the key does not
    // stay on the stack.
    ~IndexEntryGuard() { m_stack->removeIndex(m_name); }
    // A copied guard would remove the same name twice.
    IndexEntryGuard(const IndexEntryGuard&) = delete;
    IndexEntryGuard& operator=(const IndexEntryGuard&) = delete;

private:
    BaseIntrusivePtr<FormatTemplateIndexStack> m_stack;
    std::string m_name;
};

} // namespace

FormatTemplateSelectStrategyIndexed::FormatTemplateSelectStrategyIndexed() {}

FormatTemplateSelectStrategyIndexed::~FormatTemplateSelectStrategyIndexed() {}

BaseIntrusivePtr<FormatTemplateIndexFeature> FormatTemplateSelectStrategyIndexed::getIndexFeature() {
    return indexFeature;
}

void FormatTemplateSelectStrategyIndexed::setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature) {
    indexFeature = feature;
}

bool FormatTemplateSelectStrategyIndexed::getInstance(BaseIntrusivePtr<FormatTemplateContext>& context,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateSelectStrategyIndexed::getInstance");
    const bool found = context->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
    VEMOPRINT_TRACE_LEAVE("FormatTemplateSelectStrategyIndexed::getInstance");
    return found;
}

bool FormatTemplateSelectStrategyIndexed::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                      BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    // Looks only in the parent group; the context is unused, and parent must not be null.
    return parent->getInstance(FormatTemplateSelectStrategy_templateId(associatedTemplate), out);
}

bool FormatTemplateSelectStrategyIndexed::getInstance(const std::string&, BaseIntrusivePtr<FormatTemplateContext>&,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>&,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    VEMOPRINT_TRACE_ENTER("FormatTemplateSelectStrategyIndexed::getInstance");
    VEMOPRINT_TRACE_LEAVE("FormatTemplateSelectStrategyIndexed::getInstance");
    return true;
}

bool FormatTemplateSelectStrategyIndexed::getInstance(const std::string&, BaseIntrusivePtr<FormatTemplateContext>&,
                                                      BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    return true;
}

bool FormatTemplateSelectStrategyIndexed::evaluate(BaseIntrusivePtr<FormatEngineState>& state,
                                                   BaseIntrusivePtr<FormatTemplateContext>& context,
                                                   BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                                                   BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation) {
    // Null and foreign instances both end up as a null block. Unlike the field strategy, this one
    // logs and skips, so the rest of the page can still be rendered.
    FormatTemplateInstanceGroupIndexed* block = dynamic_cast<FormatTemplateInstanceGroupIndexed*>(instance.get());
    if (block == nullptr) {
        VEMOPRINT_LOG_ERROR(1024, "Template mit ID=\"%s\" ist KEIN indexierter Block - wird ignoriert",
                            instance ? instance->getId().c_str() : "");
        return false;
    }
    std::list<_index_key_value_t> keys;
    block->getAllIndexKeys(keys);
    // With keys k1 and k2 the order is: add k1, render, remove k1, add k2, render, remove k2. Two
    // keys of this block are thus not on the stack together.
    for (std::list<_index_key_value_t>::iterator it = keys.begin(); it != keys.end(); ++it) {
        BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> view;
        block->getIndexMap(*it, view);
        // Tested per key, so a block without keys passes even when no index feature is set.
        if (!indexFeature) {
            throw IllegalStateException("Fehlerhafte Initialisierung - Indexgroesse nicht angegeben - Abbruch",
                                        __FILE__, __LINE__);
        }
        // The name is the lookup key on the stack; nested templates must use a feature of the same
        // name to find this value.
        _index_key_t entry(indexFeature->getName(), *it);
        BaseIntrusivePtr<FormatTemplateIndexStack> stack = context->getIndexStack();
        stack->addIndex(entry);
        // Must come after addIndex. If addIndex throws because the feature is already on the
        // stack, no guard exists yet; an earlier guard would remove the entry of the enclosing
        // block, since removal goes by name.
        IndexEntryGuard guard(stack, entry.name);
        BaseIntrusivePtr<FormatTemplateInstanceAbstract> group(view);
        // The result is dropped, so a group that answers false does not stop the remaining keys.
        evaluation->evaluateGroupInstance(state, context, group);
    }
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
