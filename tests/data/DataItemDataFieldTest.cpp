// The read-only DataField view over data items, its factory, and the
// service bases.
#include "data/DataItemDataField.h"
#include "data/DataItemDataFieldFactory.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/FormatStateService.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/UnsupportedOperationException.h"

#include <vemo/vemobasis/FeldFormatJa.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using vemo::print::data::DataItemIdString;
using vemo::util::VemoTypedMap;

namespace {

typedef DataItemSetVEmOData P;

// The id text is fixed to "id" and matches no property value used here, so whatever a view reports
// as its id must come from the properties. The item works on the map behind the caller's pointer,
// so a test that keeps that pointer can change a property after the item is built.
BaseIntrusivePtr<AbstractDataItem> item(boost::shared_ptr<VemoTypedMap> properties) {
    return new DataItemMapEntryBased(new DataItemIdString("id"), properties);
}

// EXPECT_TRUE is used because the ASSERT macros need a void function. If the factory yields
// another kind of field, the cast gives a null pointer, so a caller that wants a clean stop tests
// isNull() before the first access.
BaseIntrusivePtr<DataItemDataField> view(BaseIntrusivePtr<AbstractDataItem> of) {
    DataItemDataFieldFactory factory;
    BaseIntrusivePtr<DataField> field;
    EXPECT_TRUE(factory.createDataField(of, field));
    return BaseIntrusivePtr<DataItemDataField>(dynamic_cast<DataItemDataField*>(field.get()));
}

TEST(DataItemDataFieldTest, GettersReadTheItemsProperties) {
    boost::shared_ptr<VemoTypedMap> p(new VemoTypedMap());
    p->insert<std::string>(P::PROPERTY_FELDKENNUNG, "4000501");
    p->insert<std::string>(P::PROPERTY_WERT, "12,50");
    p->insert<std::string>(P::PROPERTY_KENNZAHL, "40");
    p->insert<std::string>(P::PROPERTY_SACHBEREICH, "SB");
    p->insert<std::string>(P::PROPERTY_SONDERDRUCK, "S");
    p->insert<unsigned>(P::PROPERTY_LFDNR_VORDRUCK, 2u);
    p->insert<unsigned>(P::PROPERTY_UNTERSACHBEREICH, 3u);
    p->insert<int>(P::PROPERTY_MZI, 4);
    // The format is stored and read back as a shared pointer type, and the check further down
    // compares addresses, so the view has to return this very object and not an equal one.
    vemo::util::FeldFormatPtr format(new vemo::vemobasis::FeldFormatJa("X", 'X'));
    p->insert<vemo::util::FeldFormatPtr>(P::PROPERTY_FELDFORMAT, format);
    BaseIntrusivePtr<AbstractDataItem> data = item(p);
    BaseIntrusivePtr<DataItemDataField> field = view(data);
    ASSERT_FALSE(field.isNull());

    EXPECT_EQ("4000501", field->getKennung());
    // The item itself was created with the id "id". Getting "4000501" here shows that getId()
    // gives the field id property, the same value as getKennung().
    EXPECT_EQ("4000501", field->getId());
    EXPECT_EQ("12,50", field->getWert());
    EXPECT_EQ("40", field->getKennzahl());
    EXPECT_TRUE(field->hasKennzahl());
    EXPECT_EQ("SB", field->getSachbereich());
    EXPECT_TRUE(field->hasSachbereich());
    EXPECT_EQ("S", field->getSonderDruck());
    EXPECT_EQ(2u, field->getLfdNrVordruck());
    EXPECT_EQ(3u, field->getUntersachbereich());
    EXPECT_TRUE(field->hasUntersachbereich());
    EXPECT_EQ(4, field->getMzi());
    EXPECT_TRUE(field->hasMzi());
    EXPECT_EQ(format.get(), field->getFeldFormat().get());
    EXPECT_EQ(data.get(), field->getDataItem().get());

    // The view follows later changes of the item.
    p->insert<std::string>(P::PROPERTY_WERT, "neu", true);
    // The view was created before this change, so its getters have to read the item on each call.
    // Caching a value in the view would break this check.
    EXPECT_EQ("neu", field->getWert());
}

TEST(DataItemDataFieldTest, AbsentPropertiesGiveDefaults) {
    // No variable holds the item after this statement, so the view needs its own reference to keep
    // the item alive for the getters below.
    BaseIntrusivePtr<DataItemDataField> field = view(item(boost::shared_ptr<VemoTypedMap>(new VemoTypedMap())));
    EXPECT_EQ("", field->getKennung());
    EXPECT_EQ("", field->getId());
    EXPECT_EQ("", field->getWert());
    EXPECT_EQ("", field->getSonderDruck());
    EXPECT_EQ("", field->getSachbereich());
    EXPECT_EQ("", field->getKennzahl());
    EXPECT_EQ(0, field->getMzi());
    EXPECT_EQ(0u, field->getLfdNrVordruck());
    EXPECT_EQ(0u, field->getUntersachbereich());
    EXPECT_FALSE(field->hasMzi());
    EXPECT_FALSE(field->hasKennzahl());
    EXPECT_FALSE(field->hasSachbereich());
    EXPECT_FALSE(field->hasUntersachbereich());
    // An absent format shows up as an empty pointer, so callers have to test it before use.
    EXPECT_FALSE(field->getFeldFormat());
}

TEST(DataItemDataFieldTest, HasTestsLookAtTheValue) {
    // Both properties are present in each case, so the has methods can't be mere presence tests.
    // For the number, -1 and 0 count as not set and 1 as set; for the text, the empty string
    // counts as not set and "x" as set.
    struct Case {
        int mzi;
        std::string sachbereich;
        bool hasMzi;
        bool hasSachbereich;
    } cases[] = {{-1, "", false, false}, {0, "x", false, true}, {1, "", true, false}};
    for (const Case& c : cases) {
        boost::shared_ptr<VemoTypedMap> p(new VemoTypedMap());
        p->insert<int>(P::PROPERTY_MZI, c.mzi);
        p->insert<std::string>(P::PROPERTY_SACHBEREICH, c.sachbereich);
        BaseIntrusivePtr<DataItemDataField> field = view(item(p));
        EXPECT_EQ(c.mzi, field->getMzi());
        EXPECT_EQ(c.hasMzi, field->hasMzi()) << c.mzi;
        EXPECT_EQ(c.sachbereich, field->getSachbereich());
        EXPECT_EQ(c.hasSachbereich, field->hasSachbereich()) << c.sachbereich;
    }
}

TEST(DataItemDataFieldTest, OldSettersAndTheTextAreRefused) {
    boost::shared_ptr<VemoTypedMap> p(new VemoTypedMap());
    p->insert<std::string>(P::PROPERTY_WERT, "alt");
    p->insert<int>(P::PROPERTY_MZI, 1);
    BaseIntrusivePtr<DataItemDataField> field = view(item(p));
    // The lambdas capture the field by reference and are called further down within the same test,
    // while it is still alive.
    const std::function<void()> refused[] = {
        [&] { field->getText(); },
        [&] { field->setMzi(2); },
        [&] { field->setSachbereich("x"); },
        [&] { field->setKennzahl("x"); },
    };
    for (const std::function<void()>& call : refused) {
        try {
            call();
            // ADD_FAILURE records the failure and goes on, so one accepted call doesn't hide the
            // result of the calls after it. An exception of another type isn't caught here and
            // ends the test as failed.
            ADD_FAILURE() << "no exception";
        } catch (const UnsupportedOperationException& e) {
            // The message is matched from its reason part onwards, so text in front of it may
            // change without breaking the test.
            EXPECT_NE(std::string::npos,
                      std::string(e.what()).find("Grund: Methode wird mit dem neuen API nicht mehr unterstuetzt"))
                << e.what();
        }
    }
    field->setWert("neu"); // accepted, but not visible through the view
    // The new value goes nowhere the getter looks: "alt" still comes from the item's map. The
    // refused setMzi(2) likewise left the 1 in place.
    EXPECT_EQ("alt", field->getWert());
    EXPECT_EQ(1, field->getMzi());
}

TEST(DataItemDataFieldTest, DumpListsTheFieldWithoutTheKennzahl) {
    boost::shared_ptr<VemoTypedMap> p(new VemoTypedMap());
    p->insert<std::string>(P::PROPERTY_FELDKENNUNG, "0100001");
    p->insert<std::string>(P::PROPERTY_WERT, "w");
    p->insert<std::string>(P::PROPERTY_KENNZAHL, "KZ99");
    p->insert<int>(P::PROPERTY_MZI, -2);
    std::ostringstream out;
    view(item(p))->dump(out);
    const std::string text = out.str();
    // Position 0 means that the dump starts with this text. The instance address that follows
    // differs from run to run and is therefore not compared.
    EXPECT_EQ(0u, text.find("**Dump of class: DataItemDataField , instance at: ")) << text;
    // Each line is searched for separately, so the order of the lines is not fixed by this test.
    // Properties missing from the map appear with their defaults, 0 for numbers and nothing after
    // the tab for texts.
    for (const char* line : {"\tId:\t\t0100001\n", "\tKennung:\t0100001\n", "\tLfdNrVordruck:\t0\n", "\tWert:\tw\n",
                             "\tSonderDruck:\t\n", "\tSachbereich:\t\n", "\tUntersachbereich:\t0\n", "\tMZI:\t-2\n",
                             "\tText: **NICHT MEHR UNTERSTUETZT IN VEMOPRINT**\n"}) {
        EXPECT_NE(std::string::npos, text.find(line)) << line;
    }
    // The item does hold this value, so its absence shows that the dump leaves the property out
    // even when it is set.
    EXPECT_EQ(std::string::npos, text.find("KZ99"));
}

TEST(DataItemDataFieldFactoryTest, NullItemClearsTheOutput) {
    DataItemDataFieldFactory factory;
    BaseIntrusivePtr<AbstractDataItem> none;
    // The output starts out filled. Were it null from the beginning, the check below couldn't tell
    // clearing from leaving it untouched.
    BaseIntrusivePtr<DataField> field = view(item(boost::shared_ptr<VemoTypedMap>(new VemoTypedMap())));
    EXPECT_FALSE(factory.createDataField(none, field));
    EXPECT_TRUE(field.isNull());
}

// The smallest concrete service: it passes a service name to the base and gives the state setter
// an empty body, so that the base class can be instantiated.
class NamedService : public FormatStateService {
public:
    NamedService() : FormatStateService("MeinService") {}
    void setFormatEngineState(FormatEngineState*) override {}
};

TEST(FormatStateServiceTest, ServiceNameIsNotTheComponentName) {
    BaseIntrusivePtr<FormatStateService> service(new NamedService());
    EXPECT_EQ("MeinService", service->getServiceName());
    // The component name has its own default and its own setter. Neither the constructor argument
    // nor setName() carries over to the other name.
    EXPECT_EQ("**unbekannt**", service->getName());
    service->setName("komponente");
    EXPECT_EQ("MeinService", service->getServiceName());
    BaseIntrusivePtr<vemo::print::util::AbstractService> asService(service);
    // The cast starts from the AbstractService pointer, so it succeeds only if the same object is
    // also an XMLConfigComponent.
    EXPECT_NE(nullptr, dynamic_cast<XMLConfigComponent*>(asService.get()));
}

} // namespace
