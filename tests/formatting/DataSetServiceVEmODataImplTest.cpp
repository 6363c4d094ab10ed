/*
 * Checks how DataSetServiceVEmODataImpl finds field values of a tax case through the
 * FormatEngineState it is given, and what it answers and logs when something is lacking. The
 * fixture builds a case, has the factory make a data item set over it and puts that set into a
 * state. The service does not get the state there; a test passes it on with setFormatEngineState,
 * or leaves it out on purpose. A last test, without the fixture, checks that the init function
 * registers its classes with an ObjectFactory.
 */
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/VemoDataInit.h"

#include "data/DataItemDataField.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "formatting/doubles/DataDoubles.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Has to match the service's fatal message, since the tests count log records by this text.
const char* const NO_SET = "Kein Nutzdatensatz in der FormatEngineState gesetzt - korrekt initialisiert?";

// A run over a small stand-in case with two field values.
class DataSetServiceTest : public ::testing::Test {
protected:
    // The members are initialised in the order of their declaration, so code is ready when the
    // state is built from it.
    DataSetServiceTest() : code("3"), state(new FormatEngineState(code)), service(new DataSetServiceVEmODataImpl()) {
        fall.setUnterfallart(vemo::data::Unterfallart(3));
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2017));
        fall.setFeldWert(vemo::data::FeldSchluessel("0100"), "42");
        // Stored under a key with further numbers, so that a lookup by the bare id "0200" has
        // something to miss.
        fall.setFeldWert(vemo::data::FeldSchluessel("0200", 2, 1), "auf Vordruck 2");

        // The id wraps the address of fall, and the factory turns the id into the set. That is how
        // getSteuerFall can later answer the very same object.
        BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(&fall));
        BaseIntrusivePtr<DataItemSetFactoryVEmOData> factory(new DataItemSetFactoryVEmOData());
        BaseIntrusivePtr<AbstractDataItemSet> set;
        EXPECT_TRUE(factory->getDataItemSet(setId, set));
        state->setDataItemSet(set);
    }

    // Declared first and so destroyed last: the state holds a set that was made from a pointer to
    // this case.
    vemo::data::VEmOErklSteuerFall fall;
    std::string code;
    BaseIntrusivePtr<FormatEngineState> state;
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
};

TEST_F(DataSetServiceTest, FindsFieldsOfTheCaseByKennung) {
    service->setFormatEngineState(state.get());
    EXPECT_EQ("DataSetServiceVEmOData", service->getServiceName());
    EXPECT_EQ(&fall, service->getSteuerFall());

    BaseIntrusivePtr<DataField> field;
    ASSERT_TRUE(service->getDataField("0100", field));
    EXPECT_EQ("42", field->getWert());
    BaseIntrusivePtr<DataField> again;
    ASSERT_TRUE(service->getDataField("0100", again));
    // Two lookups of one id give two separate field objects. The first is still held in field, so
    // the second cannot have taken over its address.
    EXPECT_NE(field, again);
    // A field id substituted next to a case value is read without its guard.
    ASSERT_TRUE(service->getDataField("01\032" "00", again));
    EXPECT_EQ("42", again->getWert());

    // Capturing starts only after the successful lookups, so the records checked below come from
    // the two misses.
    ScopedLogCapture capture(Level::Debug);
    // Starts out as the field found before, which shows that a miss leaves the caller's pointer as
    // it was.
    BaseIntrusivePtr<DataField> untouched = field;
    EXPECT_FALSE(service->getDataField("0200", untouched)); // only on form 2
    EXPECT_FALSE(service->getDataField("9999", untouched));
    EXPECT_EQ(field, untouched);
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Kann Feld mit Feldkennung=9999 nicht finden - wird ignoriert"));
    for (const auto& record : capture.sink().records()) {
        // An absent field is an ordinary case: nothing above debug level may be logged for it.
        EXPECT_EQ(Level::Debug, record.level) << record.line;
    }
}

TEST_F(DataSetServiceTest, CurrentFieldIsTheFrontOfTheDataFieldStack) {
    service->setFormatEngineState(state.get());
    BaseIntrusivePtr<DataField> out;
    // Fills out beforehand, so that the null check below proves that the call cleared it. Looking
    // up a field does not put it on the stack, which is still empty here.
    service->getDataField("0100", out);
    EXPECT_FALSE(service->getCurrentIteratorDataField(out));
    EXPECT_TRUE(out.isNull());

    BaseIntrusivePtr<DataField> rendered;
    service->getDataField("0100", rendered);
    // Only this push makes a field the current one; the service then answers the same object, not
    // a new one as getDataField does.
    state->dataFieldStack.push_front(rendered);
    EXPECT_TRUE(service->getCurrentIteratorDataField(out));
    EXPECT_EQ(rendered, out);
}

TEST_F(DataSetServiceTest, AskedBeforeItHasAStateItAnswersNothing) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<DataField> out;
    service->getDataField("0100", out); // to have something in out
    // One message for the single call so far; this is the base for the count at the end of the
    // test.
    EXPECT_EQ(1u, capture.sink().count(Level::Fatal, NO_SET));

    EXPECT_EQ(nullptr, service->getSteuerFall());
    EXPECT_FALSE(service->getCurrentIteratorDataField(out));
    EXPECT_TRUE(out.isNull());
    EXPECT_FALSE(service->getDataField("0100", out));
    // Each of the three calls since then adds exactly one message: 1 + 3 = 4.
    EXPECT_EQ(4u, capture.sink().count(Level::Fatal, NO_SET));
}

TEST_F(DataSetServiceTest, SetOfAnotherKindHasNoCase) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<AbstractDataItemSet> other(new doubles::VectorDataItemSet({}));
    // Replaces the fixture's set before the service gets the state. The service has a state and a
    // set now, but the set does not lead to a case, so a different fatal message is due than
    // without a state.
    state->setDataItemSet(other);
    service->setFormatEngineState(state.get());
    EXPECT_EQ(nullptr, service->getSteuerFall());
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Keine Steuerfall-ID vorliegend! Inkonsistenter Zustand"));
}

TEST(VemoDataInitTest, RegistersTheThreeDataClasses) {
    // The text given here is the prefix of the registered names: the allocator for
    // DataItemSetFactoryVEmOData is found further down as "AllocatorDataItemSetFactoryVEmOData".
    ObjectFactory factory("Allocator");
    vemoprint_vemodata_init(&factory);

    BaseIntrusivePtr<BaseObject> setFactory(factory.allocateObjectForClassname("DataItemSetFactoryVEmOData"));
    EXPECT_NE(nullptr, dynamic_cast<DataItemSetFactoryVEmOData*>(setFactory.get()));
    BaseIntrusivePtr<BaseObject> iterator(factory.allocateObjectForClassname("FormatDataItemSetVEmODataIterator"));
    // ASSERT rather than EXPECT, because the next line dereferences the result of the same cast.
    ASSERT_NE(nullptr, dynamic_cast<FormatDataItemSetVEmODataIterator*>(iterator.get()));
    EXPECT_TRUE(dynamic_cast<FormatDataItemSetVEmODataIterator*>(iterator.get())->getIgnoredIds().empty());
    BaseIntrusivePtr<BaseObject> service(factory.allocateObjectForClassname("DataSetServiceVEmODataImpl"));
    DataSetServiceVEmODataImpl* asService = dynamic_cast<DataSetServiceVEmODataImpl*>(service.get());
    ASSERT_NE(nullptr, asService);
    // A service fresh from the factory has only this placeholder as its name.
    EXPECT_EQ("**unbekannt**", asService->getName());

    for (const char* name : {"AllocatorDataItemSetFactoryVEmOData", "AllocatorFormatDataItemSetVEmODataIterator",
                             "AllocatorDataSetServiceVEmODataImpl"}) {
        ObjectAllocator* allocator = nullptr;
        // Unregistering hands the allocator back through the pointer, and the test then deletes
        // it. A name that was not registered would leave the null pointer, which the check below
        // reports by name.
        factory.unregisterAllocator(name, &allocator);
        EXPECT_NE(nullptr, allocator) << name;
        delete allocator;
    }
    // With its allocator gone, the class can no longer be created; this also shows that the
    // objects above came from these registrations.
    EXPECT_THROW(factory.allocateObjectForClassname("DataItemSetFactoryVEmOData"), IllegalArgumentException);

    // Without a factory the call has to return quietly; a crash or an exception here would fail
    // the test.
    vemoprint_vemodata_init(nullptr);
}

} // namespace
