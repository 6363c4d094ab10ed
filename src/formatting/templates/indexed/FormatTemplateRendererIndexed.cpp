/*
 * Turns a tree of template instances into a tree of output nodes. Control alternates between the
 * select strategies, which pick instances, and the evaluation callbacks, which open and close
 * output for them; a group callback opens its node, sends its children back through their
 * strategies and then closes it. The renderer's node stack and the context and format stacks in
 * the engine state move in step with this nesting, so the front entry belongs to the instance
 * being rendered. What a begin pushes, its matching end must pop, after the children are done.
 */
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"

#include "data/AbstractDataItem.h"
#include "data/DataField.h"
#include "formatting/FormatContextAsStringFormatMap.h"
#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateEvaluationStrategy.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"
#include "output/OutputContext.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/PrimitiveMapEntry.h"
#include "util/PrintLog.h"
#include "util/PrintTraceScope.h"

#include <vemo/util/StringUtils.h>

using vemo::print::formatting::templates::indexed::FormatTemplateAbstract;
using vemo::print::formatting::templates::indexed::FormatTemplateContext;
using vemo::print::formatting::templates::indexed::FormatTemplateEvaluationStrategy;
using vemo::print::formatting::templates::indexed::FormatTemplateGroup;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceField;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract;
using vemo::print::formatting::templates::indexed::FormatTemplateRendererIndexed;
using vemo::print::formatting::templates::indexed::FormatTemplateSelectStrategy;

// The renderer's callbacks for the select strategies; one per walk.
class FormatTemplateRenderedIndexedEvaluation : public FormatTemplateEvaluationStrategy {
public:
    // The renderer is kept as a plain pointer, so it has to outlive this object; renderTemplate
    // creates the evaluation for the walk it runs itself.
    explicit FormatTemplateRenderedIndexedEvaluation(FormatTemplateRendererIndexed* owner) : renderer(owner) {}
    ~FormatTemplateRenderedIndexedEvaluation() override {}

    bool evaluateInstance(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<FormatTemplateContext>& context,
                          BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance) override {
        // The dynamic type picks the overload: a field instance brings its data item along, while
        // other leaves are rendered from the instance alone. Both open and close in one call, as a
        // leaf has no children to place in between.
        FormatTemplateInstanceField* field = dynamic_cast<FormatTemplateInstanceField*>(instance.get());
        if (field != nullptr) {
            renderer->createOutputModel(FormatTemplateRendererIndexed::OUTPUT_MODEL_BEGIN_END, state, context, instance,
                                        field->getDataItem());
        } else {
            renderer->createOutputModel(FormatTemplateRendererIndexed::OUTPUT_MODEL_BEGIN_END, state, context,
                                        instance);
        }
        return true;
    }

    bool evaluateGroupInstance(BaseIntrusivePtr<FormatEngineState>& state,
                               BaseIntrusivePtr<FormatTemplateContext>& context,
                               BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance) override {
        PrintTraceScope trace("FormatTemplateRenderedIndexedEvaluation::evaluateGroupInstance");
        FormatTemplateAbstract* templ = instance ? instance->templ : nullptr;
        FormatTemplateGroup* group = dynamic_cast<FormatTemplateGroup*>(templ);
        // Reached for a null instance, a null template or a template that is no group. Leaving
        // before the begin call means nothing has been pushed that would need popping. The log
        // shows type id 0 when there is no template.
        if (group == nullptr) {
            VEMOPRINT_LOG_FATAL(256,
                                "Inkonsistenter Zustand: Template-Gruppe erwartet, jedoch Template mit Typ-ID=%u - "
                                "Abbruch",
                                templ != nullptr ? static_cast<unsigned int>(templ->getTypeId()) : 0u);
            return false;
        }
        VEMOPRINT_LOG_DEBUG(1024, "Auswertung der Template-Gruppeninstanz mit ID=\"%s\"", instance->getId().c_str());
        // Must come before the child loop: it puts this group's context and node on top of their
        // stacks, where the children inherit from and attach to them.
        renderer->createOutputModel(FormatTemplateRendererIndexed::OUTPUT_MODEL_BEGIN, state, context, instance);

        BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> parent(
            dynamic_cast<FormatTemplateInstanceGroupAbstract*>(instance.get()));
        // If the instance is not a group instance, the children are skipped, yet the node is still
        // opened and closed and stays without children.
        if (parent) {
            // The strategies expect a counted pointer. Building one from this works because
            // renderTemplate already holds the object by such a pointer, so releasing self does
            // not drop the last reference.
            BaseIntrusivePtr<FormatTemplateEvaluationStrategy> self(this);
            FormatTemplateGroup::child_iterator_impl_t* rawChildren = nullptr;
            group->getAllChildren(&rawChildren);
            BaseIntrusivePtr<FormatTemplateGroup::child_iterator_t> children(rawChildren);
            while (children && children->hasNext()) {
                BaseIntrusivePtr<FormatTemplateAbstract> child = children->getNext();
                BaseIntrusivePtr<FormatTemplateSelectStrategy> strategy = child ? child->getSelectStrategy() : nullptr;
                // A null child or one without a strategy is passed over, and its siblings still
                // get their turn.
                if (!strategy) {
                    continue;
                }
                BaseIntrusivePtr<FormatTemplateInstanceAbstract> childInstance;
                // The lookup is made within the parent instance, so a child template without data
                // here yields no node. The strategy receives self to call back on, which is how
                // nested groups recurse. The result of evaluate is not looked at, so a false from
                // one child does not stop the loop.
                if (strategy->getInstance(context, parent, childInstance) && childInstance) {
                    strategy->evaluate(state, context, childInstance, self);
                }
            }
        }

        // Closes what the begin call above opened. An exception from a child skips this line, so
        // the stacks are balanced only after a normal return.
        renderer->createOutputModel(FormatTemplateRendererIndexed::OUTPUT_MODEL_END, state, context, instance);
        return true;
    }

private:
    FormatTemplateRendererIndexed* renderer;
};

namespace {

// Whether a string entry of the map holds a "${" reference (nothing to do otherwise).
bool hasReference(const SimplyTypedMap& map) {
    EntryMap::entry_map_ptr_t table = map.getEntryMap();
    for (EntryMap::entry_map_t::const_iterator it = table->begin(); it != table->end(); ++it) {
        // Entries that are empty or of another type cannot carry a reference, so they are sorted
        // out before the cast.
        if (!it->second || it->second->getType() != AbstractMapEntry::TYPE_STRING) {
            continue;
        }
        const PrimitiveMapEntry* entry = PrimitiveMapEntry::from(it->second.get());
        if (entry == nullptr) {
            continue;
        }
        // The first hit settles the answer. With A = "x" and B = "${A}" the result is true because
        // of B; with A alone it is false.
        if (entry->hasReference()) {
            return true;
        }
    }
    return false;
}

// Keeps a field's DataField on top of the data-field stack for its output.
class DataFieldGuard {
public:
    // Keeps a reference to the stack, not a copy, so the stack must outlive the guard.
    DataFieldGuard(std::list<BaseIntrusivePtr<DataField> >& stack, BaseIntrusivePtr<DataField>& field)
        : m_stack(stack) {
        m_stack.push_front(field);
    }
    // Removes whatever is in front, so code running under the guard must leave this stack as it
    // found it. As a destructor it also runs when rendering throws.
    ~DataFieldGuard() { m_stack.pop_front(); }
    // A copied guard would pop a second time and take away an enclosing field's entry.
    DataFieldGuard(const DataFieldGuard&) = delete;
    DataFieldGuard& operator=(const DataFieldGuard&) = delete;

private:
    std::list<BaseIntrusivePtr<DataField> >& m_stack;
};

} // namespace

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateRendererIndexed::FormatTemplateRendererIndexed() : dataFieldFactory(new DataItemDataFieldFactory()) {
    setName("**unbekannt**");
}

FormatTemplateRendererIndexed::~FormatTemplateRendererIndexed() {}

bool FormatTemplateRendererIndexed::renderTemplate(BaseIntrusivePtr<template_t> root,
                                                   BaseIntrusivePtr<FormatEngineState> state,
                                                   BaseIntrusivePtr<FormatAbstractFinder> runFinder) {
    PrintTraceScope trace("FormatTemplateRendererIndexed::renderTemplate");
    BaseIntrusivePtr<FormatTemplateContext> context;
    // A missing context is treated as an error, whereas a root without strategy or instance is an
    // ordinary empty result and returns false further down.
    if (!FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(state, context)) {
        throw IllegalStateException("Kann Template-Context nicht auslesen - Abbruch", __FILE__, __LINE__);
    }
    BaseIntrusivePtr<FormatTemplateSelectStrategy> strategy = root ? root->getSelectStrategy() : nullptr;
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance;
    // The order of the tests matters: the strategy is checked before it is called, and the
    // instance is looked at only after the call reported success.
    if (!strategy || !strategy->getInstance(context, instance) || !instance) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Wurzel-Template enthaelt keine Daten - Ende"));
        return false;
    }
    BaseIntrusivePtr<FormatTemplateEvaluationStrategy> evaluation(new FormatTemplateRenderedIndexedEvaluation(this));
    // Has to be set before the walk starts, since renderOutput reads this member when it looks up
    // the format of an instance.
    finder = runFinder;
    strategy->evaluate(state, context, instance, evaluation);
    return true;
}

void FormatTemplateRendererIndexed::createOutputModel(output_model_mode_t mode,
                                                      BaseIntrusivePtr<FormatEngineState>& state,
                                                      BaseIntrusivePtr<FormatTemplateContext>& context,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                                                      BaseIntrusivePtr<AbstractDataItem> item) {
    PrintTraceScope trace("FormatTemplateRenderedIndexedEvaluation::createOutputModel");
    // The DataField stays on the stack only for the length of this call. A lone begin would lose
    // it before the matching end, so just the combined mode is accepted.
    if (mode != OUTPUT_MODEL_BEGIN_END) {
        throw IllegalArgumentException(
            vemo::util::getFormattedString(
                256, "Modus %d wird fuer die Ausgabe von Feldinstanzen nicht unterstuetzt - Abbruch",
                static_cast<int>(mode)),
            __FILE__, __LINE__);
    }
    BaseIntrusivePtr<DataField> field;
    // Without an item, or when no DataField results, the field is still rendered through the plain
    // overload. The attendant variable check is then skipped, because that path passes false for
    // forDataItem.
    if (item && dataFieldFactory->createDataField(item, field) && field) {
        // Pushed before renderOutput so that the attendants' hooks and the format lookup already
        // find this field in front.
        DataFieldGuard guard(state->dataFieldStack, field);
        PrintTraceScope inner("FormatTemplateRenderedIndexedEvaluation::createOutputModel"); // as the other overload
        renderOutput(mode, state, instance, true);
    } else {
        createOutputModel(mode, state, context, instance);
    }
}

void FormatTemplateRendererIndexed::createOutputModel(output_model_mode_t mode,
                                                      BaseIntrusivePtr<FormatEngineState>& state,
                                                      BaseIntrusivePtr<FormatTemplateContext>&,
                                                      BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance) {
    PrintTraceScope trace("FormatTemplateRenderedIndexedEvaluation::createOutputModel");
    renderOutput(mode, state, instance, false);
}

void FormatTemplateRendererIndexed::renderOutput(output_model_mode_t mode, BaseIntrusivePtr<FormatEngineState>& state,
                                                 BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance,
                                                 bool forDataItem) {
    // Begin and end both skip a null instance, so a separate pair of calls stays balanced as well.
    if (!instance) {
        return;
    }
    // The mode is a bit mask: 3 & 1 and 3 & 2 are both non-zero, so mode 3 runs this half and the
    // end half in one call, while 1 and 2 run one half each.
    if (mode & OUTPUT_MODEL_BEGIN) {
        BaseIntrusivePtr<FormatContext> context = state->newAndPushContext(instance->getId(), true);
        BaseIntrusivePtr<SimplyTypedMap> assignments;
        if (instance->getVariableAssignments(assignments)) {
            context->addModifyEntries(assignments.get());
        }
        // Runs after the instance's variables are in the context and before the snapshot is taken,
        // so the node records what the hooks published and the substituted texts.
        iteratorAttendantsCallBegin(state, instance);

        BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(context));
        BaseIntrusivePtr<OutputNode> node(new OutputNode(snapshot, OutputNode::COMPLEX));
        XDVorlage* format = getFormatInfo(instance->templ, state.get(), finder, true);
        if (format != nullptr) {
            node->setFormatInfo(format);
            state->formatStack.push_front(format);
            // Remembers for the end half whether a format was pushed. If an outer instance has a
            // format and an inner one has none, the flags are true, then false: the inner end pops
            // only its flag and the outer format stays in force, and the outer end pops both.
            state->formatPushedStack.push_front(true);
        } else {
            state->formatPushedStack.push_front(false);
        }
        // Once the flag is set, the remaining fields skip the search. It relies on the hooks and
        // substitution above being done, as it looks at the finished context.
        if (forDataItem && attendants.empty() && !state->attendantVariableMissing && context->variables &&
            attendantVariables.findsNone(format, *context->variables)) {
            state->attendantVariableMissing = true;
        }
        // The first begin seeds the stack with the engine's root node. Each end pops just the node
        // of its own begin, so this seed stays at the bottom after the walk, and another walk with
        // this renderer would keep attaching to it.
        if (nodeStack.empty()) {
            if (state->outputNodes.empty()) {
                throw IllegalStateException("Inkonsistenter Zustand - kein Wurzelknoten fuer die Ausgabe - Abbruch",
                                            __FILE__, __LINE__);
            }
            nodeStack.push_front(state->outputNodes.front());
        }
        // Attach first, then push: the node goes under the enclosing one, behind the siblings
        // rendered earlier, and then becomes the parent for its own children.
        nodeStack.front()->children.push_back(node);
        nodeStack.push_front(node);
    }
    if (mode & OUTPUT_MODEL_END) {
        // The hooks come before the pops so that they still see this instance's context and format
        // on the stacks.
        iteratorAttendantsCallEnd(state, instance);
        if (!state->formatPushedStack.empty()) {
            // Flag and format are popped as a pair; a false flag means the front format belongs to
            // an enclosing instance and must stay.
            const bool pushed = state->formatPushedStack.front();
            state->formatPushedStack.pop_front();
            if (pushed && !state->formatStack.empty()) {
                state->formatStack.pop_front();
            }
        }
        if (!state->contextStack.empty()) {
            state->contextStack.pop_front();
        }
        if (!nodeStack.empty()) {
            nodeStack.pop_front();
        }
    }
}

void FormatTemplateRendererIndexed::iteratorAttendantsCallBegin(BaseIntrusivePtr<FormatEngineState>& state,
                                                                BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance) {
    PrintTraceScope trace("FormatTemplateRendererIndexed::iteratorAttendantsCallBegin");
    BaseIntrusivePtr<FormatContext> current;
    // The front context is the one renderOutput has just pushed for this instance. With an empty
    // stack it stays null, and the substitution below then does nothing.
    if (!state->contextStack.empty()) {
        current = state->contextStack.front();
    }
    if (attendants.size() == 1) {
        // Held like the copied list below, without a list node per call.
        const BaseIntrusivePtr<IteratorAttendant> only = attendants.front();
        only->beginInstance(state->formatState, instance.get());
    } else if (!attendants.empty()) {
        // Iterating over a separate list keeps the loop valid even if a hook changes the
        // renderer's own list of attendants.
        std::list<BaseIntrusivePtr<IteratorAttendant> > called;
        getIteratorAttendants(called);
        for (std::list<BaseIntrusivePtr<IteratorAttendant> >::iterator it = called.begin(); it != called.end(); ++it) {
            (*it)->beginInstance(state->formatState, instance.get());
        }
    }
    // Placed after the hooks so that references to variables they set can be resolved, and run
    // even without attendants. Target and source are the same context, so its entries refer to one
    // another.
    performVariableSubstitutions(current, current);
}

void FormatTemplateRendererIndexed::iteratorAttendantsCallEnd(BaseIntrusivePtr<FormatEngineState>& state,
                                                              BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance) {
    PrintTraceScope trace("FormatTemplateRendererIndexed::iteratorAttendantsCallEnd");
    if (attendants.size() == 1) {
        // Held like the copied list below, without a list node per call.
        const BaseIntrusivePtr<IteratorAttendant> only = attendants.front();
        only->endInstance(state->formatState, instance.get());
    } else if (!attendants.empty()) {
        // Copied anew rather than kept from the begin call, so attendants registered in between
        // get this end call too.
        std::list<BaseIntrusivePtr<IteratorAttendant> > called;
        getIteratorAttendants(called);
        for (std::list<BaseIntrusivePtr<IteratorAttendant> >::iterator it = called.begin(); it != called.end(); ++it) {
            (*it)->endInstance(state->formatState, instance.get());
        }
    }
}

void FormatTemplateRendererIndexed::performVariableSubstitutions(BaseIntrusivePtr<FormatContext>& target,
                                                                 BaseIntrusivePtr<FormatContext>& source) {
    PrintTraceScope trace("FormatTemplateRendererIndexed::performVariableSubstitutions");
    // The scan comes first so that contexts without a reference, or without variables, are spared
    // the lookup object and the substitution pass.
    if (target && target->variables && hasReference(*target->variables)) {
        BaseIntrusivePtr<StringFormatMap> lookup(new FormatContextAsStringFormatMap(source));
        BaseIntrusivePtr<EntryMap> entries(target->variables);
        variableSubstitution.substituteVariables(entries, lookup, false);
    }
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
