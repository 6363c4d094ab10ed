#include "formatting/attendant/IteratorAttendant.h"

#include "data/DataItemDataField.h"
#include "description/xml/XDIndexierterBlock.h"
#include "formatting/doubles/DataDoubles.h"
#include "formatting/doubles/RecordingAttendant.h"
#include "formatting/doubles/TemplateDoubles.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/UnsupportedOperationException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace doubles;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::description::xml::XDIndexierterBlock;

namespace {

typedef std::vector<std::string> Calls;

// An indexed block that claims a wrapped tag id no alias maps to.
class OddIndexedBlock : public XDIndexierterBlock {
public:
    explicit OddIndexedBlock(unsigned int wrapped) : XDIndexierterBlock("indexierterblock"), wrapped_(wrapped) {}
    unsigned int getWrappedTagId() override { return wrapped_; }

private:
    unsigned int wrapped_;
};

std::unique_ptr<XDBase> element(const std::string& tagName, unsigned int tagId) {
    std::unique_ptr<XDBase> e(new XDBase(tagName));
    e->setTagId(tagId);
    return e;
}

std::unique_ptr<XDBase> indexedBlock(const std::string& tagName) {
    std::unique_ptr<XDIndexierterBlock> e(new XDIndexierterBlock(tagName));
    XMLConfigObject::parameter_map_t attributes;
    attributes["indexgroesse"] = "land";
    e->setParameters(attributes);
    e->setTagId(34);
    return std::unique_ptr<XDBase>(e.release());
}

std::string messageOf(const std::exception& e) { return e.what(); }

class AttendantTest : public ::testing::Test {
protected:
    // Begin and end of one instance.
    Calls run(FormatTemplateInstanceAbstract* instance) {
        BaseIntrusivePtr<FormatTemplateInstanceAbstract> hold(instance);
        attendant->calls.clear();
        attendant->beginInstance(nullptr, instance);
        attendant->endInstance(nullptr, instance);
        return attendant->calls;
    }

    BaseIntrusivePtr<RecordingAttendant> attendant{new RecordingAttendant()};
};

TEST_F(AttendantTest, GroupInstancesReachTheirPairByTagId) {
    struct Case {
        const char* tag;
        unsigned int tagId;
        const char* hook;
    } cases[] = {{"laufdaten", 4, "Iteration"},   {"block", 5, "Block"},
                 {"mehrspaltenbereich", 5, "Block"}, {"aufzaehlung", 36, "Block"},
                 {"statischerblock", 36, "Block"}, {"vorlagentrigger", 29, "Trigger"},
                 {"mehrfachangabe", 39, "Mehrfachangabe"}};
    for (const Case& c : cases) {
        std::unique_ptr<XDBase> e = element(c.tag, c.tagId);
        StubTemplate templ(e.get());
        EXPECT_EQ(Calls({std::string("begin") + c.hook + " G", std::string("end") + c.hook + " G"}),
                  run(new StubGroupInstance("G", &templ)))
            << c.tag;
    }
}

TEST_F(AttendantTest, IndexMapInstancesReachTheirPairByWrappedTagId) {
    struct Case {
        const char* tag;
        _index_key_value_t key;
        const char* hook;
        const char* argument;
    } cases[] = {
        {"vordruck", unsignedKey(3), "Printout", "3"},
        {"mzi", intKey(2), "MultiBlock", "2"},
        {"mehrfachblock", intKey(-1), "MultiBlock", "-1"},
        {"untersachbereich", unsignedKey(4), "SubArea", "4"},
        {"indexierterblock", stringKey("DE"), "IndexedBlock", "type1 i0 u0 s'DE'"},
        {"indexierterblock", intKey(7), "IndexedBlock", "type2 i7 u0 s''"},
        // A number of the other kind is converted.
        {"vordruck", intKey(5), "Printout", "5"},
        {"mzi", unsignedKey(6), "MultiBlock", "6"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<XDBase> e = indexedBlock(c.tag);
        StubTemplate templ(e.get());
        EXPECT_EQ(Calls({std::string("begin") + c.hook + " M " + c.argument,
                         std::string("end") + c.hook + " M " + c.argument}),
                  run(new StubIndexMapInstance("M", &templ, c.key)))
            << c.tag;
    }
}

TEST_F(AttendantTest, StringKeyWhereANumberIsNeededCallsNoHook) {
    ScopedLogCapture capture(Level::Error);
    for (const char* tag : {"vordruck", "mzi", "untersachbereich"}) {
        std::unique_ptr<XDBase> e = indexedBlock(tag);
        StubTemplate templ(e.get());
        EXPECT_TRUE(run(new StubIndexMapInstance("M", &templ, stringKey("x"))).empty()) << tag;
    }
    EXPECT_EQ(6u, capture.sink().count(Level::Error, "ist keine Zahl"));
}

TEST_F(AttendantTest, StaticInstancesAndKindSix) {
    std::unique_ptr<XDBase> e = element("statischerinhalt", 21);
    StubTemplate templ(e.get());
    EXPECT_EQ(Calls({"beginStaticField S", "endStaticField S"}), run(new StubInstance(4, "S", &templ)));
    EXPECT_EQ(Calls({"beginIndexedStaticField S", "endIndexedStaticField S"}), run(new StubInstance(5, "S", &templ)));
    EXPECT_TRUE(run(new StubInstance(6, "S", &templ)).empty());
}

TEST_F(AttendantTest, FieldHooksGetAFreshViewOverTheItem) {
    ScopedLogCapture capture(Level::Debug);
    boost::shared_ptr<vemo::util::VemoTypedMap> properties(new vemo::util::VemoTypedMap());
    properties->insert<std::string>("property.feld.kennung", "0100");
    BaseIntrusivePtr<AbstractDataItem> dataItem(new DataItemMapEntryBased(new vemo::print::data::DataItemIdString("0100"), properties));
    std::unique_ptr<XDBase> e = element("feld", 9);
    StubTemplate templ(e.get());

    EXPECT_EQ(Calls({"beginField F 0100", "endField F 0100"}),
              run(new FormatTemplateInstanceField("F", &templ, dataItem)));
    ASSERT_EQ(2u, attendant->fields.size());
    EXPECT_NE(attendant->fields[0], attendant->fields[1]);
    for (const BaseIntrusivePtr<DataField>& field : attendant->fields) {
        DataItemDataField* view = dynamic_cast<DataItemDataField*>(field.get());
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(dataItem, view->getDataItem());
    }
    EXPECT_EQ(1u, capture.sink().count(Level::Debug, "Aufruf von beginField fuer Instanz mit ID=\"F\"..."));
    EXPECT_EQ(0u, capture.sink().count(Level::Debug, "Aufruf von endField"));
}

TEST_F(AttendantTest, FieldWithoutItemNamesTheInstance) {
    ScopedLogCapture capture(Level::Error);
    std::unique_ptr<XDBase> e = element("feld", 9);
    StubTemplate templ(e.get());
    EXPECT_TRUE(run(new FormatTemplateInstanceField("ohneDaten", &templ, nullptr)).empty());
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Kann Datenfeld mit ID >ohneDaten< nicht konvertieren."));
}

TEST_F(AttendantTest, InconsistentInstancesThrowWithoutCallingHooks) {
    std::unique_ptr<XDBase> blockElement = element("block", 5);
    std::unique_ptr<XDBase> plainElement = element("feld", 9);
    std::unique_ptr<XDBase> vordruck = indexedBlock("vordruck");
    OddIndexedBlock odd(22);
    odd.setTagId(34);
    StubTemplate blockTemplate(blockElement.get()), plainTemplate(plainElement.get()),
        indexedTemplate(vordruck.get()), oddTemplate(&odd);

    struct Case {
        BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance;
        bool illegalState;
        std::string message;
    } cases[] = {
        {new StubInstance(1, "I", &plainTemplate), true,
         "Feld-Template enthaelt eine Nicht-Feldinstanz. Instanz-ID=\"I\" - Abbruch"},
        {new StubInstance(2, "I", &blockTemplate), true,
         "Block-Template enthaelt keine Instanz vom Typ Block. Instanz-ID=\"I\" - Abbruch"},
        {new StubGroupInstance("I", &indexedTemplate), true,
         "Index-Template enthaelt keine Instanz vom Typ IndexMap. Instanz-ID=\"I\" - Abbruch"},
        {new StubIndexMapInstance("I", &plainTemplate, unsignedKey(1)), true,
         "Inkonsistenter Zustand - indexiertes Template verweist nicht auf ein entsprechendes XML-Element. "
         "XML-Tag-Id: 9 - Abbruch."},
        {new StubIndexMapInstance("I", &oddTemplate, unsignedKey(1)), false,
         "Unbekanntes Element mit Tag-ID=22 - Abbruch"},
        {new StubInstance(3, "I", &blockTemplate), true, "Nicht unterstuetzter Template-Instanz-Typ: 3 - Abbruch"},
        {new StubInstance(7, "I", &blockTemplate), true, "Nicht unterstuetzter Template-Instanz-Typ: 7 - Abbruch"},
        {new StubInstance(0, "I", &blockTemplate), true, "Nicht unterstuetzter Template-Instanz-Typ: 0 - Abbruch"},
        {new StubInstance(2, "I", nullptr), true, "verweist auf kein XML-Element"},
    };
    for (const Case& c : cases) {
        for (int mode : {1, 2}) {
            try {
                attendant->callBeginEndInstance(nullptr, c.instance.get(),
                                                static_cast<IteratorAttendant::call_mode_t>(mode));
                ADD_FAILURE() << "no exception for: " << c.message;
            } catch (const IllegalStateException& e) {
                EXPECT_TRUE(c.illegalState) << c.message;
                EXPECT_NE(std::string::npos, messageOf(e).find(c.message)) << messageOf(e);
            } catch (const IllegalArgumentException& e) {
                EXPECT_FALSE(c.illegalState) << c.message;
                EXPECT_NE(std::string::npos, messageOf(e).find(c.message)) << messageOf(e);
            }
        }
    }
    EXPECT_TRUE(attendant->calls.empty());
}

TEST_F(AttendantTest, ConvertIndexKeyCopiesOnlyTheTypedMember) {
    IteratorAttendant::index_key_t key;
    key.intValue = 11;
    key.stringValue = "bleibt";
    _index_key_value_t value = unsignedKey(9);
    value.intValue = 99;
    attendant->convertIndexKey(value, key);
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_UNSIGNED, key.type);
    EXPECT_EQ(9u, key.unsignedValue);
    EXPECT_EQ(11, key.intValue);
    EXPECT_EQ("bleibt", key.stringValue);

    _index_key_value_t fresh;
    try {
        attendant->convertIndexKey(fresh, key);
        FAIL();
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos, messageOf(e).find("Unbekannter Schluesseltyp 0 - Abbruch"));
    }
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_UNSIGNED, key.type);

    std::unique_ptr<XDBase> e = indexedBlock("indexierterblock");
    StubTemplate templ(e.get());
    EXPECT_THROW(run(new StubIndexMapInstance("M", &templ, fresh)), IllegalArgumentException);
}

TEST(IndexKeyValueTest, FreshCopiedAndDumped) {
    _index_key_value_t fresh;
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_INVALID, fresh.type);
    EXPECT_EQ(0, fresh.intValue);
    EXPECT_EQ(0u, fresh.unsignedValue);
    EXPECT_EQ("", fresh.stringValue);
    std::ostringstream out;
    fresh.dump(out);
    EXPECT_NE(std::string::npos, out.str().find("Type ID=0, Value=\"**UNKNOWN TYPE**\"\n"));
    EXPECT_EQ(0u, out.str().find("**Dump of class: _index_key_info_t  , instance at: "));

    _index_key_value_t key = stringKey("abc");
    key.intValue = 4;
    BaseIntrusivePtr<_index_key_value_t> held(new _index_key_value_t(key));
    EXPECT_EQ(1, held->getReferenceCount());
    EXPECT_EQ("abc", held->stringValue);
    EXPECT_EQ(4, held->intValue);
    _index_key_value_t assigned;
    assigned = *held;
    EXPECT_EQ(0, assigned.getReferenceCount());
    std::ostringstream dumped;
    assigned.dump(dumped);
    EXPECT_NE(std::string::npos, dumped.str().find("Type ID=1, Value=\"abc\""));
}

TEST(FormatTemplateInstanceFieldTest, TakesNoChildren) {
    FormatTemplateInstanceField field("F", nullptr, nullptr);
    EXPECT_EQ("F", field.getId());
    EXPECT_EQ(FormatTemplateInstanceAbstract::INSTANCE_TYPE_FIELD, field.type);
    EXPECT_THROW(field.addInstance(nullptr, nullptr), UnsupportedOperationException);
}

} // namespace
