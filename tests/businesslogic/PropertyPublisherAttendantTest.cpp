/*
 * Checks how PropertyPublisherAttendant copies the properties of a field's data item into
 * variables of the local context. A test first calls configure(), which hands over the parameters
 * and runs beginIteration(), where the export mode is read; publish() then wraps the properties in
 * an item and a field and passes the field to beginField(). The outcome is read from the newest
 * context of the engine and from the captured log. Mode 1 keeps the property names, mode 2
 * replaces them by the keys of a fixed table.
 */
#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/PropertyPublisherAttendant.h"
#include "data/DataItemDataField.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/FormatEngineState.h"
#include "util/IllegalArgumentException.h"
#include "util/SimplyTypedMap.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>
#include <vemo/vemobasis/FeldFormatString.h>

#include <gtest/gtest.h>

#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::PropertyPublisherAttendant;

namespace {

typedef boost::shared_ptr<vemo::util::VemoTypedMap> Properties;

// A field item as the case-based data set makes it, plus the format character.
Properties fieldProperties() {
    Properties p(new vemo::util::VemoTypedMap());
    p->insert<std::string>(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, "0100402");
    p->insert<std::string>(DataItemSetVEmOData::PROPERTY_WERT, "123");
    p->insert<unsigned>(DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK, 2u);
    p->insert<int>(DataItemSetVEmOData::PROPERTY_MZI, 3);
    p->insert<std::string>(DataItemSetVEmOData::PROPERTY_KENNZAHL, "12");
    p->insert<std::string>(DataItemSetVEmOData::PROPERTY_FORMATZEICHEN, "C");
    // Neither this value nor the bool below becomes a variable: the format is skipped silently,
    // the bool with a warning. The record counts in the tests rely on that difference.
    p->insert<vemo::util::FeldFormatPtr>(DataItemSetVEmOData::PROPERTY_FELDFORMAT,
                                         vemo::util::FeldFormatPtr(new vemo::vemobasis::FeldFormatString(20, "", 'C')));
    p->insert<bool>(DataItemSetVEmOData::PROPERTY_ERSTE_SEITE_FELD, true);
    return p;
}

class PropertyPublisherTest : public ::testing::Test {
protected:
    // The second context is the one the attendant writes to and locals() reads, so the root stays
    // out of the checks.
    PropertyPublisherTest() : code("3"), engine(new FormatEngineState(code)), attendant(new PropertyPublisherAttendant()) {
        engine->newAndPushContext("_rootContext_", false);
        engine->newAndPushContext("feld", true);
    }

    // A null modus leaves the parameter out altogether, which is a different case from an empty
    // text.
    void configure(const std::string* modus) {
        BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
        if (modus != nullptr) {
            parameters->setStringVariable("exportModus", *modus);
        }
        attendant->setParameters(parameters);
        attendant->beginIteration(engine->formatState, nullptr);
    }

    void publish(Properties properties) {
        BaseIntrusivePtr<AbstractDataItem> item(
            new DataItemMapEntryBased(new vemo::print::data::DataItemIdString("0100402"), properties));
        BaseIntrusivePtr<DataItemDataField> field(new DataItemDataField(item));
        attendant->beginField(engine->formatState, nullptr, field.get());
    }

    // Needs a non-empty stack, so a test that clears the stack must not call this afterwards.
    SimplyTypedMap& locals() { return *engine->contextStack.front()->variables; }
    bool has(const std::string& name) {
        SimplyTypedMap::entry_info_t info;
        return locals().getEntryInfo(name, info);
    }

    std::string code;
    BaseIntrusivePtr<FormatEngineState> engine;
    BaseIntrusivePtr<PropertyPublisherAttendant> attendant;
};

} // namespace

TEST_F(PropertyPublisherTest, ExportModusSelectsMappingOnlyForTheWordInAnyCase) {
    const struct {
        const char* value; // null: no parameter
        int mode;
    } cases[] = {{"mApPiNg", 2}, {"MAPPING", 2}, {"mapping", 2}, {"MAPPING ", 1}, {"", 1}, {"DURCHREICHEN", 1},
                 {nullptr, 1}};
    // One attendant goes through all the cases, so the step from "mapping" to the word with a
    // trailing blank also shows that beginIteration() sets the mode back from 2 to 1. The blank is
    // not trimmed; another word, an empty text and no parameter give 1 as well.
    for (const auto& c : cases) {
        const std::string value = c.value != nullptr ? c.value : "";
        configure(c.value != nullptr ? &value : nullptr);
        EXPECT_EQ(c.mode, attendant->getExportModus()) << (c.value ? c.value : "<none>");
    }
    EXPECT_EQ(1, PropertyPublisherAttendant().getExportModus());
}

TEST_F(PropertyPublisherTest, NonTextExportModusThrowsOutOfBeginIteration) {
    BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
    parameters->setIntVariable("exportModus", 2);
    attendant->setParameters(parameters);
    // setParameters() takes the int without complaint; the type is checked only when the iteration
    // begins.
    EXPECT_THROW(attendant->beginIteration(engine->formatState, nullptr), IllegalArgumentException);
}

TEST_F(PropertyPublisherTest, PassThroughPublishesEachValueKindUnderItsOwnName) {
    // Opened before configure(), so the total of one record below also proves that configuring
    // logs no warning.
    ScopedLogCapture capture(Level::Warn);
    configure(nullptr);
    publish(fieldProperties());
    std::string text;
    EXPECT_TRUE(locals().getStringVariable("property.feld.wert", text));
    EXPECT_EQ("123", text);
    EXPECT_TRUE(locals().getStringVariable("property.feld.formatzeichen", text));
    EXPECT_EQ("C", text);
    unsigned vordruck = 0;
    EXPECT_TRUE(locals().getUnsignedVariable("property.feld.vordruck", vordruck));
    EXPECT_EQ(2u, vordruck);
    int mzi = 0;
    EXPECT_TRUE(locals().getIntVariable("property.feld.mzi", mzi));
    EXPECT_EQ(3, mzi);
    EXPECT_FALSE(has("feld.wert"));
    EXPECT_FALSE(has("property.feld.feldformat"));
    EXPECT_FALSE(has("property.feld.ersteSeiteFeld"));
    EXPECT_EQ(1u, capture.sink().count(Level::Warn, "Property nicht exportiert: property.feld.ersteSeiteFeld"));
    // The total rules out a warning for the skipped feldformat.
    EXPECT_EQ(1u, capture.sink().records().size());
}

TEST_F(PropertyPublisherTest, MappingPublishesShortKeysAndRefusesUnknownProperties) {
    ScopedLogCapture capture(Level::Warn);
    const std::string mapping = "Mapping";
    configure(&mapping);
    EXPECT_EQ(11u, PropertyPublisherAttendant::getMapping().size());
    EXPECT_EQ("feld.lfdnrvordruck", PropertyPublisherAttendant::getMapping().at("property.feld.vordruck"));
    locals().setIntVariable("feld.wert", 7); // overwritten whatever its type
    publish(fieldProperties());

    std::string text;
    EXPECT_TRUE(locals().getStringVariable("feld.wert", text));
    EXPECT_EQ("123", text);
    EXPECT_TRUE(locals().getStringVariable("feld.kennzahl", text));
    EXPECT_EQ("12", text);
    EXPECT_TRUE(locals().getStringVariable("feld.kennung", text));
    unsigned vordruck = 0;
    EXPECT_TRUE(locals().getUnsignedVariable("feld.lfdnrvordruck", vordruck));
    EXPECT_EQ(2u, vordruck);
    int mzi = 0;
    EXPECT_TRUE(locals().getIntVariable("feld.mzi", mzi));
    EXPECT_EQ(3, mzi);
    EXPECT_FALSE(has("property.feld.wert"));
    // The table has no key for formatzeichen, so it appears under neither name and is reported as
    // an error, while pass-through mode publishes it.
    EXPECT_FALSE(has("feld.formatzeichen"));
    EXPECT_FALSE(has("property.feld.formatzeichen"));
    EXPECT_FALSE(has("feld.feldformat.wird.nicht.exportiert"));
    EXPECT_FALSE(has("feld.ersteSeiteFeld.wird.nicht.exportiert"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Fehlende Information, worunter die Property "
                                                      "[property.feld.formatzeichen] veroeffentlicht werden soll - wird "
                                                      "ignoriert"));
    // The warning gives the property's own name, not a key from the table.
    EXPECT_EQ(1u, capture.sink().count(Level::Warn, "Property nicht exportiert: property.feld.ersteSeiteFeld"));
    // These are the error for formatzeichen and the warning for the bool; feldformat stays silent
    // in this mode too.
    EXPECT_EQ(2u, capture.sink().records().size());
}

TEST_F(PropertyPublisherTest, UnknownModeRefusesEveryKey) {
    ScopedLogCapture capture(Level::Error);
    // The setter accepts 5. The mode is judged only when a key is asked for, and the refusal
    // leaves the caller's key unchanged.
    attendant->setExportModus(5);
    std::string key = "unveraendert";
    EXPECT_FALSE(attendant->getExportSchluessel("property.feld.wert", key));
    EXPECT_EQ("unveraendert", key);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Unbekannter Exportmodus: 5"));
}

TEST_F(PropertyPublisherTest, FieldsWithoutItemOrLocalScopeLeaveTheScopeUntouched) {
    ScopedLogCapture capture(Level::Warn);
    configure(nullptr);
    // A null field and a field with a null item end in the same error, hence the count of 2.
    attendant->beginField(engine->formatState, nullptr, nullptr);
    BaseIntrusivePtr<DataItemDataField> withoutItem(new DataItemDataField(BaseIntrusivePtr<AbstractDataItem>()));
    attendant->beginField(engine->formatState, nullptr, withoutItem.get());
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Fehler: aufruf mit DataField, das keine DataItem ist!"));
    BasicIterator<SimplyTypedMap::entry_info_t>* raw = nullptr;
    locals().getEntryInfoIterator(&raw);
    BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t> > entries(raw);
    EXPECT_FALSE(entries->hasNext());

    capture.sink().clear();
    // Emptied directly, so beginField() finds no local scope. The single record shows that it
    // stops before going through the properties, since the bool among them would add a warning.
    engine->contextStack.clear();
    publish(fieldProperties());
    ASSERT_EQ(1u, capture.sink().records().size());
    EXPECT_TRUE(capture.sink().contains(Level::Fatal,
                                        "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
}

TEST_F(PropertyPublisherTest, ItemWithoutPropertiesPublishesNothing) {
    configure(nullptr);
    // An empty property map still makes a complete item, so this differs from a field without an
    // item.
    publish(Properties(new vemo::util::VemoTypedMap()));
    EXPECT_FALSE(has("property.feld.wert"));
}
