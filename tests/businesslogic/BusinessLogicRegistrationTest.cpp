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
#include "businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"
#include "businesslogic/anmst/attendant/LStAIteratorAttendant.h"
#include "businesslogic/anmst/fixations/AnmStVorbereitung.h"
#include "businesslogic/bilanz/fixations/BilanzVorbereitung.h"
#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/tlo2/fixations/TLo2Vorbereitung.h"
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace est = vemo::print::businesslogic::est::expressions;

template <class T>
bool isA(BaseObject* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

const struct {
    const char* name;
    std::function<bool(BaseObject*)> isClass;
} CLASSES[] = {
    {"Bedingung_hatKennzahl_istSachbereichswechsel", isA<Bedingung_hatKennzahl_istSachbereichswechsel>},
    {"Bedingung_hatKennzahl_keinSachbereichswechsel", isA<Bedingung_hatKennzahl_keinSachbereichswechsel>},
    {"Bedingung_hatMZI_1", isA<Bedingung_hatMZI_1>},
    {"Bedingung_hatMZI_1_keinSachbereichswechsel", isA<Bedingung_hatMZI_1_keinSachbereichswechsel>},
    {"Bedingung_hatMZI_1_istSachbereichswechsel", isA<Bedingung_hatMZI_1_istSachbereichswechsel>},
    {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", isA<est::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>},
    {"Bedingung_hatUSB", isA<est::Bedingung_hatUSB>},
    {"Bedingung_hatKennzahl", isA<Bedingung_hatKennzahl>},
    {"Bedingung_hatHilfsspalte", isA<est::Bedingung_hatHilfsspalte>},
    {"Bedingung_hatKennzahl_istErstesFeld", isA<Bedingung_hatKennzahl_istErstesFeld>},
    {"Bedingung_nichtFuerFABestimmt", isA<Bedingung_nichtFuerFABestimmt>},
    {"Bedingung_fuerFABestimmt", isA<Bedingung_fuerFABestimmt>},
    {"Bedingung_mitSendAuthVersendet", isA<Bedingung_mitSendAuthVersendet>},
    {"EStVorbereitung", isA<EStVorbereitung>},
    {"AnmStVorbereitung", isA<vemo::print::businesslogic::anmst::fixations::AnmStVorbereitung>},
    {"Anlage34aVorbereitung", isA<vemo::print::businesslogic::anlage34a::fixations::Anlage34aVorbereitung>},
    {"BilanzVorbereitung", isA<vemo::print::businesslogic::bilanz::fixations::BilanzVorbereitung>},
    {"TLo2Vorbereitung", isA<vemo::print::businesslogic::tlo2::fixations::TLo2Vorbereitung>},
    {"EStGenericIteratorAttendant", isA<EStGenericIteratorAttendant>},
    {"LStAIteratorAttendant", isA<vemo::print::businesslogic::anmst::attendant::LStAIteratorAttendant>},
};

TEST(BusinessLogicRegistration, EachNameGivesANewObjectOfItsClass) {
    ObjectFactory factory("Allocator");
    vemoprint_businesslogic_init(&factory);
    for (const auto& c : CLASSES) {
        BaseIntrusivePtr<BaseObject> first(factory.allocateObjectForClassname(c.name));
        BaseIntrusivePtr<BaseObject> second(factory.allocateObjectForClassname(c.name));
        EXPECT_TRUE(c.isClass(first.get())) << c.name;
        EXPECT_TRUE(c.isClass(second.get())) << c.name;
        EXPECT_NE(first.get(), second.get()) << c.name;
        EXPECT_EQ(1, first->getReferenceCount()) << c.name;
        auto* condition = dynamic_cast<vemo::print::formatting::finder::FormatConditionalAssignmentPredicate*>(first.get());
        if (condition != nullptr) {
            std::string value = "vorher";
            EXPECT_FALSE(condition->getParameter("x", value)) << c.name;
        }
    }
}

TEST(BusinessLogicRegistration, PrefixedOrWrongCaseNamesAreNotFound) {
    ObjectFactory factory("Allocator");
    vemoprint_businesslogic_init(&factory);
    for (const char* name : {"AllocatorBedingung_hatUSB", "bedingung_hatUSB", "TLO2Vorbereitung", "tlo2Vorbereitung",
                             "Bedingung_hatMZI_1 ", "est::expressions::Bedingung_hatUSB", "AllocatorAnmStVorbereitung",
                             "anmst::fixations::AnmStVorbereitung", "ESTVorbereitung", "BasicIteratorAttendant"}) {
        EXPECT_THROW(factory.allocateObjectForClassname(name), IllegalArgumentException) << name;
    }
    vemoprint_businesslogic_init(nullptr);
}

} // namespace
