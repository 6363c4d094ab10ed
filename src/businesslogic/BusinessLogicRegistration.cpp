#include "businesslogic/BusinessLogicRegistration.h"

#include "businesslogic/PropertyPublisherAttendant.h"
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
    // 33 XMLHaruDruckVerfuegung
    // 34 XMLHaruDruckVariableAngaben
    // 35 XMLHaruDruckVerfuegungGewSt
    // 36 XMLHaruDruckGewStErlaeuterungstexte
    // 37 XMLHaruDruckVerfuegungGewStZer
    // 38 XMLHaruDruckVariableAngabenGewStZer
    // 39 XMLHaruDruckGewStZerErlaeuterungstexte
    // 40 XMLHaruDruckVerfuegungKSt
    // 41 XMLHaruDruckErlaeuterungstexte
    // 42 XMLHaruDruckVerfuegungFein
    // 43 XMLHaruDruckUStBearbeitungshinweis
    VEMOPRINT_TRACE_LEAVE("vemoprint_businesslogic_init");
}
