// The names the business logic registers, each with its class, in
// registration order: the conditions with the income-tax family, the other
// tax kinds, and the print-box tags. isA accepts the class or a subclass,
// isExactly only the class itself.
#pragma once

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
#include "businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"
#include "businesslogic/anmst/attendant/LStAIteratorAttendant.h"
#include "businesslogic/anmst/fixations/AnmStVorbereitung.h"
#include "businesslogic/bilanz/fixations/BilanzVorbereitung.h"
#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/euer/fixations/EUERVorbereitung.h"
#include "businesslogic/fein/fixations/FeinVorbereitung.h"
#include "businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"
#include "businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "businesslogic/gewstzer/attendant/GewStZerGenericIteratorAttendant.h"
#include "businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"
#include "businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "businesslogic/kst/fixations/KStVorbereitung.h"
#include "businesslogic/tlo2/fixations/TLo2Vorbereitung.h"
#include "businesslogic/ust/attendant/UStGenericIteratorAttendant.h"
#include "businesslogic/ust/fixations/UStVorbereitung.h"
#include "businesslogic/zmdo/fixations/ZMDOVorbereitung.h"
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
#include "util/BaseObject.h"

#include <typeinfo>
#include <vector>

namespace bltest {

struct ClassRow {
    const char* name;
    bool (*isA)(BaseObject*);
    bool (*isExactly)(BaseObject*);
};

template <class T>
bool isA(BaseObject* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

template <class T>
bool isExactly(BaseObject* object) {
    return isA<T>(object) && typeid(*object) == typeid(T);
}

template <class T>
ClassRow classRow(const char* name) {
    return ClassRow{name, isA<T>, isExactly<T>};
}

// The conditions, the income-tax fixation with the kinds built on its
// exports, and their attendants.
inline std::vector<ClassRow> conditionAndIncomeTaxClasses() {
    namespace bl = vemo::print::businesslogic;
    return {
        classRow<Bedingung_hatKennzahl_istSachbereichswechsel>("Bedingung_hatKennzahl_istSachbereichswechsel"),
        classRow<Bedingung_hatKennzahl_keinSachbereichswechsel>("Bedingung_hatKennzahl_keinSachbereichswechsel"),
        classRow<Bedingung_hatMZI_1>("Bedingung_hatMZI_1"),
        classRow<Bedingung_hatMZI_1_keinSachbereichswechsel>("Bedingung_hatMZI_1_keinSachbereichswechsel"),
        classRow<Bedingung_hatMZI_1_istSachbereichswechsel>("Bedingung_hatMZI_1_istSachbereichswechsel"),
        classRow<bl::est::expressions::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
            "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel"),
        classRow<bl::est::expressions::Bedingung_hatUSB>("Bedingung_hatUSB"),
        classRow<Bedingung_hatKennzahl>("Bedingung_hatKennzahl"),
        classRow<bl::est::expressions::Bedingung_hatHilfsspalte>("Bedingung_hatHilfsspalte"),
        classRow<Bedingung_hatKennzahl_istErstesFeld>("Bedingung_hatKennzahl_istErstesFeld"),
        classRow<Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt"),
        classRow<Bedingung_fuerFABestimmt>("Bedingung_fuerFABestimmt"),
        classRow<Bedingung_mitSendAuthVersendet>("Bedingung_mitSendAuthVersendet"),
        classRow<EStVorbereitung>("EStVorbereitung"),
        classRow<bl::anmst::fixations::AnmStVorbereitung>("AnmStVorbereitung"),
        classRow<bl::anlage34a::fixations::Anlage34aVorbereitung>("Anlage34aVorbereitung"),
        classRow<bl::bilanz::fixations::BilanzVorbereitung>("BilanzVorbereitung"),
        classRow<bl::tlo2::fixations::TLo2Vorbereitung>("TLo2Vorbereitung"),
        classRow<EStGenericIteratorAttendant>("EStGenericIteratorAttendant"),
        classRow<bl::anmst::attendant::LStAIteratorAttendant>("LStAIteratorAttendant"),
    };
}

// The fixations and attendants of the other tax kinds.
inline std::vector<ClassRow> taxKindClasses() {
    namespace bl = vemo::print::businesslogic;
    return {
        classRow<UStVorbereitung>("UStVorbereitung"),
        classRow<GewStVorbereitung>("GewStVorbereitung"),
        classRow<GewStZerVorbereitung>("GewStZerVorbereitung"),
        classRow<KStVorbereitung>("KStVorbereitung"),
        classRow<bl::euer::fixations::EUERVorbereitung>("EUERVorbereitung"),
        classRow<FeinVorbereitung>("FeinVorbereitung"),
        classRow<bl::zmdo::fixations::ZMDOVorbereitung>("ZMDOVorbereitung"),
        classRow<UStGenericIteratorAttendant>("UStGenericIteratorAttendant"),
        classRow<GewStGenericIteratorAttendant>("GewStGenericIteratorAttendant"),
        classRow<GewStZerGenericIteratorAttendant>("GewStZerGenericIteratorAttendant"),
        classRow<bl::kst::attendant::KStGenericIteratorAttendant>("KStGenericIteratorAttendant"),
    };
}

// The print-box tags, last in registration order.
inline std::vector<ClassRow> printBoxClasses() {
    return {
        classRow<XMLHaruDruckVerfuegung>("XMLHaruDruckVerfuegung"),
        classRow<XMLHaruDruckVariableAngaben>("XMLHaruDruckVariableAngaben"),
        classRow<XMLHaruDruckVerfuegungGewSt>("XMLHaruDruckVerfuegungGewSt"),
        classRow<XMLHaruDruckGewStErlaeuterungstexte>("XMLHaruDruckGewStErlaeuterungstexte"),
        classRow<XMLHaruDruckVerfuegungGewStZer>("XMLHaruDruckVerfuegungGewStZer"),
        classRow<XMLHaruDruckVariableAngabenGewStZer>("XMLHaruDruckVariableAngabenGewStZer"),
        classRow<XMLHaruDruckGewStZerErlaeuterungstexte>("XMLHaruDruckGewStZerErlaeuterungstexte"),
        classRow<XMLHaruDruckVerfuegungKSt>("XMLHaruDruckVerfuegungKSt"),
        classRow<XMLHaruDruckErlaeuterungstexte>("XMLHaruDruckErlaeuterungstexte"),
        classRow<XMLHaruDruckVerfuegungFein>("XMLHaruDruckVerfuegungFein"),
        classRow<XMLHaruDruckUStBearbeitungshinweis>("XMLHaruDruckUStBearbeitungshinweis"),
    };
}

} // namespace bltest
