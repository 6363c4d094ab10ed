#include "formatting/FormatEngineRegistration.h"

#include "formatting/attendant/IteratorAttendantDebug.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "formatting/finder/expressions/Bedingung_istWahr.h"
#include "formatting/finder/expressions/Bedingung_variablenWert.h"
#include "util/AllocatorRegistration.h"
#include "util/ObjectAllocator.h"
#include "util/PrintLog.h"

namespace {

class AllocatorIteratorAttendantDebug : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new vemo::print::formatting::attendant::IteratorAttendantDebug(); }
};

} // namespace

void vemoprint_formatting_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_formatting_init");
    if (factory == nullptr) {
        return;
    }
    namespace expressions = vemo::print::formatting::finder::expressions;
    registerNewAllocator<expressions::AllocatorBedingung_istWahr>(factory, "AllocatorBedingung_istWahr");
    registerNewAllocator<expressions::AllocatorBedingung_istGesetzt>(factory, "AllocatorBedingung_istGesetzt");
    registerNewAllocator<expressions::AllocatorBedingung_arithmetisch>(factory, "AllocatorBedingung_arithmetisch");
    registerNewAllocator<expressions::AllocatorBedingung_variablenWert>(factory, "AllocatorBedingung_variablenWert");
    registerNewAllocator<expressions::AllocatorBedingung_einmaligWahr>(factory, "AllocatorBedingung_einmaligWahr");
    registerNewAllocator<AllocatorFormatFinder>(factory, "AllocatorFormatFinder");
    // The template tree's classes are registered here, before the debug attendant.
    registerNewAllocator<AllocatorIteratorAttendantDebug>(factory, "AllocatorIteratorAttendantDebug");
    VEMOPRINT_TRACE_LEAVE("vemoprint_formatting_init");
}
