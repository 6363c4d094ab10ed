#include "businesslogic/BusinessLogicRegistration.h"
#include "businesslogic/euer/fixations/EUERVorbereitung.h"
#include "businesslogic/fein/fixations/FeinVorbereitung.h"
#include "businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"
#include "businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "businesslogic/gewstzer/attendant/GewStZerGenericIteratorAttendant.h"
#include "businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"
#include "businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "businesslogic/kst/fixations/KStVorbereitung.h"
#include "businesslogic/ust/attendant/UStGenericIteratorAttendant.h"
#include "businesslogic/ust/fixations/UStVorbereitung.h"
#include "businesslogic/zmdo/fixations/ZMDOVorbereitung.h"
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace {

template <class T>
bool ist(BaseObject* object) {
    return dynamic_cast<T*>(object) != nullptr && typeid(*object) == typeid(T);
}

TEST(TaxKindRegistration, EachNameGivesANewObjectOfItsClass) {
    using namespace vemo::print::businesslogic;
    const std::pair<const char*, std::function<bool(BaseObject*)>> rows[] = {
        {"UStVorbereitung", ist<UStVorbereitung>},
        {"GewStVorbereitung", ist<GewStVorbereitung>},
        {"GewStZerVorbereitung", ist<GewStZerVorbereitung>},
        {"KStVorbereitung", ist<KStVorbereitung>},
        {"EUERVorbereitung", ist<euer::fixations::EUERVorbereitung>},
        {"FeinVorbereitung", ist<FeinVorbereitung>},
        {"ZMDOVorbereitung", ist<zmdo::fixations::ZMDOVorbereitung>},
        {"UStGenericIteratorAttendant", ist<UStGenericIteratorAttendant>},
        {"GewStGenericIteratorAttendant", ist<GewStGenericIteratorAttendant>},
        {"GewStZerGenericIteratorAttendant", ist<GewStZerGenericIteratorAttendant>},
        {"KStGenericIteratorAttendant", ist<kst::attendant::KStGenericIteratorAttendant>},
    };
    ObjectFactory factory("Allocator");
    vemoprint_businesslogic_init(&factory);
    for (const auto& row : rows) {
        BaseIntrusivePtr<BaseObject> first(factory.allocateObjectForClassname(row.first));
        BaseIntrusivePtr<BaseObject> second(factory.allocateObjectForClassname(row.first));
        EXPECT_TRUE(row.second(first.get())) << row.first;
        EXPECT_TRUE(row.second(second.get())) << row.first;
        EXPECT_NE(first.get(), second.get()) << row.first;
        EXPECT_THROW(factory.allocateObjectForClassname(std::string("Allocator") + row.first),
                     IllegalArgumentException);
    }
    EXPECT_THROW(factory.allocateObjectForClassname("ustvorbereitung"), IllegalArgumentException);
}

} // namespace
