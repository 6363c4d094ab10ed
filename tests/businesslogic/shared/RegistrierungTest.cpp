/*
 * Asks one object factory, filled by the business logic's init function, for every name in the
 * table of tax kind classes and checks the exact class of what comes back.
 */
#include "businesslogic/BusinessLogicRegistration.h"
#include "businesslogic/BusinessLogicClassTable.h"
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TaxKindRegistration, EachNameGivesANewObjectOfItsClass) {
    ObjectFactory factory("Allocator");
    vemoprint_businesslogic_init(&factory);
    for (const bltest::ClassRow& row : bltest::taxKindClasses()) {
        BaseIntrusivePtr<BaseObject> first(factory.allocateObjectForClassname(row.name));
        // Both objects are held until the comparison; if the first were released earlier, its
        // address could be reused and the pointers would prove nothing.
        BaseIntrusivePtr<BaseObject> second(factory.allocateObjectForClassname(row.name));
        EXPECT_TRUE(row.isExactly(first.get())) << row.name;
        EXPECT_TRUE(row.isExactly(second.get())) << row.name;
        EXPECT_NE(first.get(), second.get()) << row.name;
        EXPECT_THROW(factory.allocateObjectForClassname(std::string("Allocator") + row.name),
                     IllegalArgumentException);
    }
    EXPECT_THROW(factory.allocateObjectForClassname("ustvorbereitung"), IllegalArgumentException);
}

} // namespace
