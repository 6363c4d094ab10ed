/*
 * Announces the allocators of the business logic classes to an object factory, pairing each
 * allocator type with a name. The classes are conditions, Vorbereitung fixations, iterator and
 * other attendants, and XMLHaruDruck classes, registered roughly in those groups. Nothing is
 * evaluated or printed here. A new class needs its include above and a row in the function below;
 * without the row this function does not make it known to the factory.
 */
#include "businesslogic/BusinessLogicRegistration.h"

#include "businesslogic/Bedingung_fuerFABestimmt.h"
#include "businesslogic/Bedingung_hatKennzahl.h"
#include "businesslogic/Bedingung_hatKennzahl_istErstesFeld.h"
#include "businesslogic/Bedingung_hatKennzahl_istSachbereichswechsel.h"
#include "businesslogic/Bedingung_hatKennzahl_keinSachbereichswechsel.h"
#include "businesslogic/Bedingung_hatMZI_1.h"
#include "businesslogic/Bedingung_hatMZI_1_istSachbereichswechsel.h"
#include "businesslogic/Bedingung_hatMZI_1_keinSachbereichswechsel.h"
#include "businesslogic/Bedingung_mitSendAuthVersendet.h"
#include "businesslogic/Bedingung_nichtFuerFABestimmt.h"
#include "businesslogic/PropertyPublisherAttendant.h"
#include "businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"
#include "businesslogic/anmst/attendant/LStAIteratorAttendant.h"
#include "businesslogic/anmst/fixations/AnmStVorbereitung.h"
#include "businesslogic/bilanz/fixations/BilanzVorbereitung.h"
#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/est/haru/XMLHaruDruckVariableAngaben.h"
#include "businesslogic/est/haru/XMLHaruDruckVerfuegung.h"
#include "businesslogic/euer/fixations/EUERVorbereitung.h"
#include "businesslogic/fein/fixations/FeinVorbereitung.h"
#include "businesslogic/fein/haru/XMLHaruDruckVerfuegungFein.h"
#include "businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"
#include "businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "businesslogic/gewst/haru/XMLHaruDruckGewStErlaeuterungstexte.h"
#include "businesslogic/gewst/haru/XMLHaruDruckVerfuegungGewSt.h"
#include "businesslogic/gewstzer/attendant/GewStZerGenericIteratorAttendant.h"
#include "businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"
#include "businesslogic/gewstzer/haru/XMLHaruDruckGewStZerErlaeuterungstexte.h"
#include "businesslogic/gewstzer/haru/XMLHaruDruckVariableAngabenGewStZer.h"
#include "businesslogic/gewstzer/haru/XMLHaruDruckVerfuegungGewStZer.h"
#include "businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "businesslogic/kst/fixations/KStVorbereitung.h"
#include "businesslogic/kst/haru/XMLHaruDruckVerfuegungKSt.h"
#include "businesslogic/shared/haru/XMLHaruDruckErlaeuterungstexte.h"
#include "businesslogic/tlo2/fixations/TLo2Vorbereitung.h"
#include "businesslogic/ust/attendant/UStGenericIteratorAttendant.h"
#include "businesslogic/ust/fixations/UStVorbereitung.h"
#include "businesslogic/ust/haru/XMLHaruDruckUStBearbeitungshinweis.h"
#include "businesslogic/zmdo/fixations/ZMDOVorbereitung.h"

#include "util/AllocatorRegistration.h"
#include "util/ObjectAllocator.h"
#include "util/PrintLog.h"

namespace anlage34a = vemo::print::businesslogic::anlage34a;
namespace anmst = vemo::print::businesslogic::anmst;
namespace bilanz = vemo::print::businesslogic::bilanz;
namespace est = vemo::print::businesslogic::est;
namespace tlo2 = vemo::print::businesslogic::tlo2;

// Registers the rows one after the other on the given factory and reports nothing back to the
// caller. A null factory is tolerated: the function returns before the first row, and nothing is
// registered or logged.
void vemoprint_businesslogic_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_businesslogic_init");
    if (factory == nullptr) {
        return;
    }
    // One row per class, in this order; a row stays a comment until its class exists.
    registerNewAllocator<AllocatorBedingung_hatKennzahl_istSachbereichswechsel>(
        factory, "AllocatorBedingung_hatKennzahl_istSachbereichswechsel");
    // In each row the string repeats the allocator's class name without its namespace. The
    // compiler does not compare the two, so a misspelt or copied string still builds and registers
    // the type under the wrong name. When a class is renamed, change both parts of its row.
    registerNewAllocator<AllocatorBedingung_hatKennzahl_keinSachbereichswechsel>(
        factory, "AllocatorBedingung_hatKennzahl_keinSachbereichswechsel");
    registerNewAllocator<AllocatorBedingung_hatMZI_1>(factory, "AllocatorBedingung_hatMZI_1");
    // Its evaluate negates the change of Sachbereich, so it is not the same as the plain MZI
    // condition above, which ignores the Sachbereich.
    registerNewAllocator<AllocatorBedingung_hatMZI_1_keinSachbereichswechsel>(
        factory, "AllocatorBedingung_hatMZI_1_keinSachbereichswechsel");
    registerNewAllocator<AllocatorBedingung_hatMZI_1_istSachbereichswechsel>(
        factory, "AllocatorBedingung_hatMZI_1_istSachbereichswechsel");
    // The type lives in est::expressions, reached through the alias above, yet the name carries no
    // namespace. All names therefore share one flat set: two classes with the same name in
    // different namespaces would end up with the same string.
    registerNewAllocator<est::expressions::AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
        factory, "AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    registerNewAllocator<est::expressions::AllocatorBedingung_hatUSB>(factory, "AllocatorBedingung_hatUSB");
    // The plain Kennzahl test, without regard to counter or Sachbereich; the variants with those
    // extra tests have rows of their own.
    registerNewAllocator<AllocatorBedingung_hatKennzahl>(factory, "AllocatorBedingung_hatKennzahl");
    registerNewAllocator<est::expressions::AllocatorBedingung_hatHilfsspalte>(
        factory, "AllocatorBedingung_hatHilfsspalte");
    // Besides the field, this condition depends on the global counter of fields with a Kennzahl.
    registerNewAllocator<AllocatorBedingung_hatKennzahl_istErstesFeld>(
        factory, "AllocatorBedingung_hatKennzahl_istErstesFeld");
    // This condition and the next judge the same question from opposite sides but differ when
    // information is missing: with an unknown running mode this one gives false and the next gives
    // true. Both rows are needed.
    registerNewAllocator<AllocatorBedingung_nichtFuerFABestimmt>(factory, "AllocatorBedingung_nichtFuerFABestimmt");
    registerNewAllocator<AllocatorBedingung_fuerFABestimmt>(factory, "AllocatorBedingung_fuerFABestimmt");
    // Last of the conditions; the rows after it register other kinds of classes.
    registerNewAllocator<AllocatorBedingung_mitSendAuthVersendet>(factory, "AllocatorBedingung_mitSendAuthVersendet");
    // Start of the Vorbereitung classes, whose headers lie in the fixations directories of the
    // separate areas. Some of these allocators are in the global namespace and some in a namespace
    // of their area, so copy the qualification from the class's header when adding one.
    registerNewAllocator<AllocatorEStVorbereitung>(factory, "AllocatorEStVorbereitung");
    registerNewAllocator<AllocatorUStVorbereitung>(factory, "AllocatorUStVorbereitung");
    registerNewAllocator<AllocatorGewStVorbereitung>(factory, "AllocatorGewStVorbereitung");
    registerNewAllocator<AllocatorGewStZerVorbereitung>(factory, "AllocatorGewStZerVorbereitung");
    registerNewAllocator<AllocatorKStVorbereitung>(factory, "AllocatorKStVorbereitung");
    registerNewAllocator<anmst::fixations::AllocatorAnmStVorbereitung>(factory, "AllocatorAnmStVorbereitung");
    // Written with the full namespace because no alias for euer is declared above. The same holds
    // for the zmdo and kst rows further down.
    registerNewAllocator<vemo::print::businesslogic::euer::fixations::AllocatorEUERVorbereitung>(
        factory, "AllocatorEUERVorbereitung");
    registerNewAllocator<AllocatorFeinVorbereitung>(factory, "AllocatorFeinVorbereitung");
    registerNewAllocator<anlage34a::fixations::AllocatorAnlage34aVorbereitung>(
        factory, "AllocatorAnlage34aVorbereitung");
    registerNewAllocator<bilanz::fixations::AllocatorBilanzVorbereitung>(factory, "AllocatorBilanzVorbereitung");
    registerNewAllocator<tlo2::fixations::AllocatorTLo2Vorbereitung>(factory, "AllocatorTLo2Vorbereitung");
    registerNewAllocator<vemo::print::businesslogic::zmdo::fixations::AllocatorZMDOVorbereitung>(
        factory, "AllocatorZMDOVorbereitung");
    // Start of the attendants. This one sits directly in the businesslogic namespace and belongs
    // to no single area, unlike the iterator attendants that follow.
    registerNewAllocator<vemo::print::businesslogic::AllocatorPropertyPublisherAttendant>(
        factory, "AllocatorPropertyPublisherAttendant");
    registerNewAllocator<AllocatorEStGenericIteratorAttendant>(factory, "AllocatorEStGenericIteratorAttendant");
    // The name follows the class, LStAIteratorAttendant, and not the pattern
    // GenericIteratorAttendant of its neighbours, although it comes from the anmst area.
    registerNewAllocator<anmst::attendant::AllocatorLStAIteratorAttendant>(
        factory, "AllocatorLStAIteratorAttendant");
    registerNewAllocator<AllocatorUStGenericIteratorAttendant>(factory, "AllocatorUStGenericIteratorAttendant");
    registerNewAllocator<AllocatorGewStGenericIteratorAttendant>(factory, "AllocatorGewStGenericIteratorAttendant");
    registerNewAllocator<AllocatorGewStZerGenericIteratorAttendant>(factory,
                                                                "AllocatorGewStZerGenericIteratorAttendant");
    // The kst attendant is in a nested namespace, while the KSt Vorbereitung and XMLHaruDruck
    // allocators are named without one, so the qualification can differ within one area.
    registerNewAllocator<vemo::print::businesslogic::kst::attendant::AllocatorKStGenericIteratorAttendant>(
        factory, "AllocatorKStGenericIteratorAttendant");
    // Start of the XMLHaruDruck classes. The variants for an area carry its suffix, such as GewSt
    // or KSt, while this row and the next name the est classes without one. Take care not to swap
    // a suffixed type with an unsuffixed string.
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegung>(factory, "AllocatorXMLHaruDruckVerfuegung");
    registerNewAllocator<AllocatorXMLHaruDruckVariableAngaben>(factory, "AllocatorXMLHaruDruckVariableAngaben");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungGewSt>(factory, "AllocatorXMLHaruDruckVerfuegungGewSt");
    // Three Erlaeuterungstexte classes are registered: this one for gewst, one for gewstzer and
    // one from the shared directory. Their names differ only in the middle part, so check type and
    // string together.
    registerNewAllocator<AllocatorXMLHaruDruckGewStErlaeuterungstexte>(
        factory, "AllocatorXMLHaruDruckGewStErlaeuterungstexte");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungGewStZer>(factory, "AllocatorXMLHaruDruckVerfuegungGewStZer");
    registerNewAllocator<AllocatorXMLHaruDruckVariableAngabenGewStZer>(
        factory, "AllocatorXMLHaruDruckVariableAngabenGewStZer");
    registerNewAllocator<AllocatorXMLHaruDruckGewStZerErlaeuterungstexte>(
        factory, "AllocatorXMLHaruDruckGewStZerErlaeuterungstexte");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungKSt>(factory, "AllocatorXMLHaruDruckVerfuegungKSt");
    // Comes from the shared directory, hence the name without an area.
    registerNewAllocator<AllocatorXMLHaruDruckErlaeuterungstexte>(factory, "AllocatorXMLHaruDruckErlaeuterungstexte");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungFein>(factory, "AllocatorXMLHaruDruckVerfuegungFein");
    // The string spells out UStBearbeitungshinweis as the class does; the ust area has no
    // Verfuegung row in this list.
    registerNewAllocator<AllocatorXMLHaruDruckUStBearbeitungshinweis>(
        factory, "AllocatorXMLHaruDruckUStBearbeitungshinweis");
    VEMOPRINT_TRACE_LEAVE("vemoprint_businesslogic_init");
}
