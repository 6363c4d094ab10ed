#include "businesslogic/BusinessLogicRegistration.h"

#include "businesslogic/PropertyPublisherAttendant.h"
#include "businesslogic/est/haru/XMLHaruDruckVariableAngaben.h"
#include "businesslogic/est/haru/XMLHaruDruckVerfuegung.h"
#include "businesslogic/fein/haru/XMLHaruDruckVerfuegungFein.h"
#include "businesslogic/gewst/haru/XMLHaruDruckGewStErlaeuterungstexte.h"
#include "businesslogic/gewst/haru/XMLHaruDruckVerfuegungGewSt.h"
#include "businesslogic/gewstzer/haru/XMLHaruDruckGewStZerErlaeuterungstexte.h"
#include "businesslogic/gewstzer/haru/XMLHaruDruckVariableAngabenGewStZer.h"
#include "businesslogic/gewstzer/haru/XMLHaruDruckVerfuegungGewStZer.h"
#include "businesslogic/kst/haru/XMLHaruDruckVerfuegungKSt.h"
#include "businesslogic/shared/haru/XMLHaruDruckErlaeuterungstexte.h"
#include "businesslogic/ust/haru/XMLHaruDruckUStBearbeitungshinweis.h"
#include "util/AllocatorRegistration.h"
#include "util/ObjectAllocator.h"
#include "util/PrintLog.h"

void vemoprint_businesslogic_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_businesslogic_init");
    if (factory == nullptr) {
        return;
    }
    // One row per class, in this order; a row stays a comment until its class exists.
    //  1 Bedingung_hatKennzahl_istSachbereichswechsel
    //  2 Bedingung_hatKennzahl_keinSachbereichswechsel
    //  3 Bedingung_hatMZI_1
    //  4 Bedingung_hatMZI_1_keinSachbereichswechsel
    //  5 Bedingung_hatMZI_1_istSachbereichswechsel
    //  6 Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel
    //  7 Bedingung_hatUSB
    //  8 Bedingung_hatKennzahl
    //  9 Bedingung_hatHilfsspalte
    // 10 Bedingung_hatKennzahl_istErstesFeld
    // 11 Bedingung_nichtFuerFABestimmt
    // 12 Bedingung_fuerFABestimmt
    // 13 Bedingung_mitSendAuthVersendet
    // 14 EStVorbereitung
    // 15 UStVorbereitung
    // 16 GewStVorbereitung
    // 17 GewStZerVorbereitung
    // 18 KStVorbereitung
    // 19 AnmStVorbereitung
    // 20 EUERVorbereitung
    // 21 FeinVorbereitung
    // 22 Anlage34aVorbereitung
    // 23 BilanzVorbereitung
    // 24 TLo2Vorbereitung
    // 25 ZMDOVorbereitung
    registerNewAllocator<vemo::print::businesslogic::AllocatorPropertyPublisherAttendant>(
        factory, "AllocatorPropertyPublisherAttendant");
    // 27 EStGenericIteratorAttendant
    // 28 LStAIteratorAttendant
    // 29 UStGenericIteratorAttendant
    // 30 GewStGenericIteratorAttendant
    // 31 GewStZerGenericIteratorAttendant
    // 32 KStGenericIteratorAttendant
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegung>(factory, "AllocatorXMLHaruDruckVerfuegung");
    registerNewAllocator<AllocatorXMLHaruDruckVariableAngaben>(factory, "AllocatorXMLHaruDruckVariableAngaben");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungGewSt>(factory, "AllocatorXMLHaruDruckVerfuegungGewSt");
    registerNewAllocator<AllocatorXMLHaruDruckGewStErlaeuterungstexte>(
        factory, "AllocatorXMLHaruDruckGewStErlaeuterungstexte");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungGewStZer>(factory, "AllocatorXMLHaruDruckVerfuegungGewStZer");
    registerNewAllocator<AllocatorXMLHaruDruckVariableAngabenGewStZer>(
        factory, "AllocatorXMLHaruDruckVariableAngabenGewStZer");
    registerNewAllocator<AllocatorXMLHaruDruckGewStZerErlaeuterungstexte>(
        factory, "AllocatorXMLHaruDruckGewStZerErlaeuterungstexte");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungKSt>(factory, "AllocatorXMLHaruDruckVerfuegungKSt");
    registerNewAllocator<AllocatorXMLHaruDruckErlaeuterungstexte>(factory, "AllocatorXMLHaruDruckErlaeuterungstexte");
    registerNewAllocator<AllocatorXMLHaruDruckVerfuegungFein>(factory, "AllocatorXMLHaruDruckVerfuegungFein");
    registerNewAllocator<AllocatorXMLHaruDruckUStBearbeitungshinweis>(
        factory, "AllocatorXMLHaruDruckUStBearbeitungshinweis");
    VEMOPRINT_TRACE_LEAVE("vemoprint_businesslogic_init");
}
