#include "businesslogic/BusinessLogicRegistration.h"

#include "businesslogic/BusinessLogicClassTable.h"
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BusinessLogicRegistration, EachNameGivesANewObjectOfItsClass) {
    ObjectFactory factory("Allocator");
    vemoprint_businesslogic_init(&factory);
    for (const bltest::ClassRow& c : bltest::conditionAndIncomeTaxClasses()) {
        BaseIntrusivePtr<BaseObject> first(factory.allocateObjectForClassname(c.name));
        BaseIntrusivePtr<BaseObject> second(factory.allocateObjectForClassname(c.name));
        EXPECT_TRUE(c.isA(first.get())) << c.name;
        EXPECT_TRUE(c.isA(second.get())) << c.name;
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
