/*
 * Fills an object factory with the allocators through which the formatting classes can be created
 * by name. Each step pairs an allocator class with a string, and the condition allocators come
 * first, then the finder, the indexed template classes and the debug attendant. Nothing formatted
 * is created here: an allocator makes its object only when its allocate method is called. The
 * function keeps no state of its own, so what it leaves behind lies in the factory.
 */
#include "formatting/FormatEngineRegistration.h"

#include "formatting/attendant/IteratorAttendantDebug.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "formatting/finder/expressions/Bedingung_istWahr.h"
#include "formatting/finder/expressions/Bedingung_variablenWert.h"
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"
#include "util/AllocatorRegistration.h"
#include "util/ObjectAllocator.h"
#include "util/PrintLog.h"

namespace {

// Declared in the unnamed namespace, so other source files cannot name this class; they reach it
// through the factory under its registered string. The other allocators used below come from the
// included headers.
class AllocatorIteratorAttendantDebug : public ObjectAllocator {
public:
    // Makes a new attendant on every call and keeps no pointer to it, so two calls give two
    // independent objects and the caller has to take charge of each.
    BaseObject* allocate() override { return new vemo::print::formatting::attendant::IteratorAttendantDebug(); }
};

} // namespace

void vemoprint_formatting_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_formatting_init");
    // Checked before the first registration, so a null factory is never handed on to
    // registerNewAllocator.
    if (factory == nullptr) {
        return;
    }
    namespace expressions = vemo::print::formatting::finder::expressions;
    // The class and the string are given separately and nothing here ties them together. Renaming
    // a class leaves its lookup name as it was; changing the string changes the name under which
    // the allocator is registered.
    registerNewAllocator<expressions::AllocatorBedingung_istWahr>(factory, "AllocatorBedingung_istWahr");
    registerNewAllocator<expressions::AllocatorBedingung_istGesetzt>(factory, "AllocatorBedingung_istGesetzt");
    registerNewAllocator<expressions::AllocatorBedingung_arithmetisch>(factory, "AllocatorBedingung_arithmetisch");
    registerNewAllocator<expressions::AllocatorBedingung_variablenWert>(factory, "AllocatorBedingung_variablenWert");
    registerNewAllocator<expressions::AllocatorBedingung_einmaligWahr>(factory, "AllocatorBedingung_einmaligWahr");
    registerNewAllocator<AllocatorFormatFinder>(factory, "AllocatorFormatFinder");
    // The template tree's classes are registered here, before the debug attendant.
    namespace indexed = vemo::print::formatting::templates::indexed;
    registerNewAllocator<indexed::AllocatorFormatTemplateTreeIndexed>(factory, "AllocatorFormatTemplateTreeIndexed");
    registerNewAllocator<indexed::AllocatorFormatTemplateRendererIndexed>(factory,
                                                                         "AllocatorFormatTemplateRendererIndexed");
    registerNewAllocator<indexed::AllocatorFormatTemplateUpdateStrategyIndexed>(
        factory, "AllocatorFormatTemplateUpdateStrategyIndexed");
    registerNewAllocator<indexed::AllocatorFormatTemplateUpdateStrategyField>(
        factory, "AllocatorFormatTemplateUpdateStrategyField");
    registerNewAllocator<indexed::AllocatorFormatTemplateUpdateStrategySet>(factory,
                                                                           "AllocatorFormatTemplateUpdateStrategySet");
    registerNewAllocator<indexed::AllocatorFormatTemplateSelectStrategyField>(
        factory, "AllocatorFormatTemplateSelectStrategyField");
    registerNewAllocator<indexed::AllocatorFormatTemplateSelectStrategyIndexed>(
        factory, "AllocatorFormatTemplateSelectStrategyIndexed");
    registerNewAllocator<indexed::AllocatorFormatTemplateSelectStrategySet>(factory,
                                                                           "AllocatorFormatTemplateSelectStrategySet");
    // Uses the class defined above in this file, which is why the name carries no namespace.
    registerNewAllocator<AllocatorIteratorAttendantDebug>(factory, "AllocatorIteratorAttendantDebug");
    VEMOPRINT_TRACE_LEAVE("vemoprint_formatting_init");
}
