// The standard template renderer: walks the instances that the data
// assignment left in the run's template context, depth first in child-list
// order, index values ascending, and hangs one COMPLEX output node per
// rendered instance under the engine's current root node.
//
// Contract: renderTemplate once per renderer (one engine, one request), after
// the data assignment. Around every instance a context named after it is
// pushed (inheriting the enclosing entries, then the instance's variables),
// the attendants' begin hooks run in list order, "${...}" is substituted, the
// node gets a snapshot of the context and the format (the template's own or
// the nearest enclosing one), the children follow, then the end hooks in the
// same order. Without any attendant, a field's output whose format or
// context asks for a variable only an attendant publishes, and finds none,
// sets the state's attendantVariableMissing (AttendantVariableCheck). A walk
// without exceptions leaves the state's context, format and data-field
// stacks as it found them. Without a template context it
// throws IllegalStateException; exceptions of strategies, attendants, finder
// and substitution pass. Created by class name, held by BaseIntrusivePtr.
#pragma once

#include "data/DataItemDataFieldFactory.h"
#include "formatting/FormatAbstractTemplateRenderer.h"
#include "formatting/FormatContext.h"
#include "formatting/templates/indexed/AttendantVariableCheck.h"
#include "output/OutputNode.h"
#include "util/BaseIntrusivePtr.h"
#include "util/EntryMapStringSubstitution.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <list>

class AbstractDataItem;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateContext;
class FormatTemplateInstanceAbstract;

class FormatTemplateRendererIndexed : public FormatAbstractTemplateRenderer {
public:
    enum output_model_mode_t : int32_t {
        OUTPUT_MODEL_BEGIN = 1,
        OUTPUT_MODEL_END = 2,
        OUTPUT_MODEL_BEGIN_END = 3
    };

    FormatTemplateRendererIndexed();
    ~FormatTemplateRendererIndexed() override;
    FormatTemplateRendererIndexed(const FormatTemplateRendererIndexed&) = delete;
    FormatTemplateRendererIndexed& operator=(const FormatTemplateRendererIndexed&) = delete;

    // True when the root template had an instance and was walked.
    bool renderTemplate(BaseIntrusivePtr<template_t> root, BaseIntrusivePtr<FormatEngineState> state,
                        BaseIntrusivePtr<FormatAbstractFinder> finder) override;
    virtual void iteratorAttendantsCallBegin(BaseIntrusivePtr<FormatEngineState>& state,
                                             BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance);
    virtual void iteratorAttendantsCallEnd(BaseIntrusivePtr<FormatEngineState>& state,
                                           BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance);

    // Opens (1) and/or closes (2) the output of one instance.
    void createOutputModel(output_model_mode_t mode, BaseIntrusivePtr<FormatEngineState>& state,
                           BaseIntrusivePtr<FormatTemplateContext>& context,
                           BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance);
    // A field's output (mode 3 only, else IllegalArgumentException) with its
    // data item's DataField on the state's data-field stack meanwhile.
    void createOutputModel(output_model_mode_t mode, BaseIntrusivePtr<FormatEngineState>& state,
                           BaseIntrusivePtr<FormatTemplateContext>& context,
                           BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                           BaseIntrusivePtr<AbstractDataItem> item);
    // Rewrites "${...}" in target's string entries from source's own entries.
    void performVariableSubstitutions(BaseIntrusivePtr<FormatContext>& target, BaseIntrusivePtr<FormatContext>& source);

private:
    // The work of createOutputModel; forDataItem: a field's output with its DataField.
    void renderOutput(output_model_mode_t mode, BaseIntrusivePtr<FormatEngineState>& state,
                      BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance, bool forDataItem);

    std::list<BaseIntrusivePtr<OutputNode> > nodeStack;
    BaseIntrusivePtr<FormatAbstractFinder> finder;
    BaseIntrusivePtr<DataItemDataFieldFactory> dataFieldFactory;
    EntryMapStringSubstitution variableSubstitution;
    AttendantVariableCheck attendantVariables;
};

class AllocatorFormatTemplateRendererIndexed : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateRendererIndexed(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
