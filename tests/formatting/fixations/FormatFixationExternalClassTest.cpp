/*
 * Calls the helpers that FormatFixationExternalClass offers its subclasses directly, through a
 * subclass that does nothing itself. For the field tests, an in-memory field set goes into the
 * engine state, and a data set service is bound to that engine and registered with the format
 * state, so exportDataField runs the whole way from service lookup to the variable map. The last
 * test starts without service and context to pin down the failure results and their log lines.
 * Each test builds its own engine and output map.
 */
#include "formatting/finder/FinderTestSupport.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/AbstractDataItemSet.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/IllegalArgumentException.h"
#include "util/LiteralText.h"
#include "util/SimplyTypedMap.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

using namespace findertest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The empty overrides ensure that whatever lands in a map or in the log comes from the inherited
// helpers.
class NoopFixation : public FormatFixationExternalClass {
public:
    void evaluate(FormatState*, std::list<std::string>, SimplyTypedMap*, SimplyTypedMap*) override {}
    void finalize(FormatState*) override {}
};

// Equality is object identity and the hash is constant, so ids from two separate FieldSet::getId
// calls never compare equal, although both read Felder.
class FixedSetId : public DataItemSetId {
public:
    bool isEqual(const AbstractDataId* other) const override { return other == this; }
    uint32_t hashCode() const override { return 0; }
    const std::string& toString() const override { return text; }
    std::string text = "Felder";
};

// Fields by Kennung, found through ids made of the Kennung alone.
class FieldSet : public AbstractDataItemSet {
public:
    FieldSet() : AbstractDataItemSet(new AbstractDataItemIdFactory()) {
        m_idFactory->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
    }
    void add(const std::string& kennung, const std::string& wert) {
        boost::shared_ptr<vemo::util::VemoTypedMap> properties(new vemo::util::VemoTypedMap());
        properties->insert<std::string>(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, kennung);
        properties->insert<std::string>(DataItemSetVEmOData::PROPERTY_WERT, wert);
        // Adding the same Kennung twice replaces the earlier item.
        items[kennung] = new DataItemMapEntryBased(new vemo::print::data::DataItemIdString(kennung), properties);
    }
    // Hands back a null iterator: this set can be asked for an id but not walked.
    void allDataItems(item_iterator_t** out) override { *out = nullptr; }
    // Works only while id->toString() yields the bare Kennung, the key used by add: an id reading
    // 0100001 finds the item stored under 0100001. On a miss, out is left untouched.
    bool getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) override {
        auto it = items.find(id->toString());
        if (it == items.end()) {
            return false;
        }
        out = it->second;
        return true;
    }
    BaseIntrusivePtr<DataItemSetId> getId() const override { return new FixedSetId(); }

    std::map<std::string, BaseIntrusivePtr<AbstractDataItem>> items;
};

class ExportDataFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseIntrusivePtr<FieldSet> fields(new FieldSet());
        fields->add("0100001", "4711");
        fields->add("0100002", "");
        BaseIntrusivePtr<AbstractDataItemSet> set(fields);
        engine.state->setDataItemSet(set);
        BaseIntrusivePtr<DataSetServiceVEmODataImpl> service(new DataSetServiceVEmODataImpl());
        service->setFormatEngineState(engine.get());
        BaseIntrusivePtr<vemo::print::util::AbstractService> asService(service);
        // The name is the lookup key and must match the one getDataSetService asks for, which the
        // Fatal line in the last test quotes.
        engine.formatState()->addService("DataSetServiceVEmOData", asService);
    }
    EngineState engine;
    NoopFixation fixation;
    BaseIntrusivePtr<SimplyTypedMap> out{new SimplyTypedMap()};
};

// Without guards, as readers other than substitution see it.
std::string valueOf(SimplyTypedMap& map, const std::string& name) {
    // The marker survives when the map has no such variable, which keeps a missing variable apart
    // from an empty one.
    std::string value = "<unset>";
    map.getStringVariable(name, value);
    return LiteralText::withoutGuards(value);
}

TEST_F(ExportDataFieldTest, CopiesFieldValuesWithPrefix) {
    EXPECT_TRUE(fixation.exportDataField(engine.formatState(), "0100001", out.get(), "export.a", false, ""));
    EXPECT_EQ("4711", valueOf(*out, "export.a"));
    // Exporting to the same name again replaces the value, so 4711 becomes Nr. 4711.
    EXPECT_TRUE(fixation.exportDataField(engine.formatState(), "0100001", out.get(), "export.a", false, "Nr. "));
    EXPECT_EQ("Nr. 4711", valueOf(*out, "export.a"));
    // A field that exists with an empty value counts as found: the call returns true and the
    // variable holds the prefix alone.
    EXPECT_TRUE(fixation.exportDataField(engine.formatState(), "0100002", out.get(), "export.b", true, "Nr. "));
    EXPECT_EQ("Nr. ", valueOf(*out, "export.b"));
}

TEST_F(ExportDataFieldTest, MissingFieldIsLoggedUnlessOptional) {
    ScopedLogCapture capture(Level::Debug);
    // The optional call comes first so that the Error count can be checked at zero before the
    // mandatory call logs its line. Both return false; the flag changes only the logging.
    EXPECT_FALSE(fixation.exportDataField(engine.formatState(), "0999999", out.get(), "export.c", true, "x"));
    EXPECT_EQ(0u, countLines(capture.sink(), Level::Error));
    EXPECT_FALSE(fixation.exportDataField(engine.formatState(), "0999999", out.get(), "export.c", false, "x"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Das Feld 0999999 konnte nicht als Variable export.c exportiert werden!"));
    // Neither failure may leave the bare prefix x behind as a value.
    EXPECT_EQ(0u, out->getSize());
}

TEST(FormatFixationExternalClass, HelpersReportMissingServiceAndScope) {
    EngineState state(false);
    NoopFixation fixation;
    ScopedLogCapture capture(Level::Debug);
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    EXPECT_FALSE(fixation.getDataSetService(state.formatState(), service));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - Fixierung "
                        "wird ignoriert"));
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
    EXPECT_FALSE(fixation.exportDataField(state.formatState(), "0100001", out.get(), "export.x", false, ""));
    EXPECT_EQ(0u, out->getSize());

    BaseIntrusivePtr<FormatStateVariables> variables;
    // No context has been pushed yet, so there is no local variable store to return. The message
    // prints the scope as a number, here 2.
    EXPECT_FALSE(fixation.getVariables(state.formatState(), FormatState::VARIABLE_SCOPE_LOCAL, variables));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - Fixierung wird "
                        "ignoriert!"));
    // Gives the engine its first context; the failing lookup has to stay above this line.
    state.push("_rootContext_", false);
    EXPECT_TRUE(fixation.getVariables(state.formatState(), FormatState::VARIABLE_SCOPE_GLOBAL, variables));
    // An unsupported scope value raises an exception instead of returning false, even though a
    // context is now present.
    EXPECT_THROW(fixation.getVariables(state.formatState(), static_cast<FormatState::variable_scope_t>(3), variables),
                 IllegalArgumentException);
}

} // namespace
