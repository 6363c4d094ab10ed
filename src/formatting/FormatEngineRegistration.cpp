#include "formatting/FormatEngineRegistration.h"

#include "formatting/attendant/IteratorAttendantDebug.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "formatting/finder/expressions/Bedingung_istWahr.h"
#include "formatting/finder/expressions/Bedingung_variablenWert.h"
#include "util/ObjectAllocator.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"

#include <memory>

namespace {

class AllocatorIteratorAttendantDebug : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new vemo::print::formatting::attendant::IteratorAttendantDebug(); }
};

template <class A> void registerAllocator(ObjectFactory* factory, const char* name) {
    std::unique_ptr<ObjectAllocator> allocator(new A());
    factory->registerAllocator(name, allocator.get());
    allocator.release();
}

} // namespace

void vemoprint_formatting_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_formatting_init");
    if (factory == nullptr) {
        return;
    }
    namespace expressions = vemo::print::formatting::finder::expressions;
    registerAllocator<expressions::AllocatorBedingung_istWahr>(factory, "AllocatorBedingung_istWahr");
    registerAllocator<expressions::AllocatorBedingung_istGesetzt>(factory, "AllocatorBedingung_istGesetzt");
    registerAllocator<expressions::AllocatorBedingung_arithmetisch>(factory, "AllocatorBedingung_arithmetisch");
    registerAllocator<expressions::AllocatorBedingung_variablenWert>(factory, "AllocatorBedingung_variablenWert");
    registerAllocator<expressions::AllocatorBedingung_einmaligWahr>(factory, "AllocatorBedingung_einmaligWahr");
    registerAllocator<AllocatorFormatFinder>(factory, "AllocatorFormatFinder");
    // The template tree's classes are registered here, before the debug attendant.
    registerAllocator<AllocatorIteratorAttendantDebug>(factory, "AllocatorIteratorAttendantDebug");
    VEMOPRINT_TRACE_LEAVE("vemoprint_formatting_init");
}
