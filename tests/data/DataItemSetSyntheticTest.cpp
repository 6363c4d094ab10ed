// The synthetic data item set read from CSV, its factory and field formats.
#include "data/synthetic/DataItemSetSynthetic.h"
#include "data/DataItemIdString.h"
#include "data/synthetic/CsvDataSource.h"
#include "data/synthetic/DataItemSetFactorySynthetic.h"
#include "data/synthetic/SyntheticDataInit.h"
#include "data/synthetic/SyntheticFormats.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>
#include <vemo/vemobasis/FeldFormatDatum.h>
#include <vemo/vemobasis/FeldFormatEnumeration.h>
#include <vemo/vemobasis/FeldFormatString.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vemo::print::data::synthetic;
using vemo::data::SteuerFallId;
using vemo::data::Unterfallart;
using vemo::data::VEmOErklSteuerFall;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::data::DataItemIdString;
using vemo::vemobasis::FeldFormatPtr;

namespace {

typedef DataItemSetVEmOData P;
typedef std::vector<BaseIntrusivePtr<AbstractDataItem>> Items;

// The directory macro must expand to a string literal, since it is joined with the file name at
// compile time.
const std::string FIXTURE = VEMO_TEST_DATA_DIR "/csv/synthetisch.csv";

// Supplies a case object, its set id in two pointer types, and helpers to build, walk and query a
// set. The helpers that use no member are static.
class SyntheticFixture : public ::testing::Test {
protected:
    SyntheticFixture() {
        steuerfall.setSteuerFallId(SteuerFallId("1", "", "", Unterfallart(3), Veranlagungszeitraum(2017)));
        // The id receives the address of the member, not a copy. setId then refers to the same
        // object through its base type, which the factory's interface asks for.
        steuerfallSetId = new DataItemSetIdSteuerfall(&steuerfall);
        setId = steuerfallSetId;
    }

    bool makeSet(DataItemSetFactorySynthetic& factory, BaseIntrusivePtr<AbstractDataItemSet>& out) {
        return factory.getDataItemSet(setId, out);
    }

    static BaseIntrusivePtr<SimplyTypedMap> csvParameter(const std::string& path) {
        BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
        parameters->setStringVariable("csvDatei", path);
        return parameters;
    }

    // Goes round the factory and its file parameter, so a test can state its CSV content in place.
    // By default the field id alone forms the item id.
    BaseIntrusivePtr<AbstractDataItemSet> fromText(const std::string& text, const char* features = nullptr) {
        BaseIntrusivePtr<DataItemIdFactorySteuerfall> ids(new DataItemIdFactorySteuerfall());
        if (features == nullptr) {
            ids->addDataItemIdFeature(P::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
        }
        return new DataItemSetSynthetic(steuerfallSetId, ids, CsvDataSource::createFromText(text));
    }

    static Items walk(AbstractDataItemSet& set) {
        AbstractDataItemSet::item_iterator_t* raw = nullptr;
        set.allDataItems(&raw);
        // allDataItems hands the iterator out as a raw pointer; wrapping it at once makes sure
        // that it is released when the function returns. The collected items hold their own
        // references and stay valid after that.
        BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
        Items items;
        while (iterator->hasNext()) {
            items.push_back(iterator->getNext());
        }
        return items;
    }

    // The id is a new object for each call, so a hit shows that lookups compare the id's content
    // and not its address.
    static bool lookup(AbstractDataItemSet& set, const std::string& id, BaseIntrusivePtr<AbstractDataItem>& out) {
        BaseIntrusivePtr<DataItemId> itemId(new DataItemIdString(id));
        return set.getDataItem(itemId, out);
    }

    // Declared before the two ids, so it is destroyed after them and the address they were given
    // stays valid for their whole life.
    VEmOErklSteuerFall steuerfall;
    BaseIntrusivePtr<DataItemSetIdSteuerfall> steuerfallSetId;
    BaseIntrusivePtr<DataItemSetId> setId;
};

// The text "<fehlt>" remains if the property can't be read as a string, which keeps that case
// apart from an empty value.
std::string str(const BaseIntrusivePtr<AbstractDataItem>& item, const std::string& name) {
    std::string value = "<fehlt>";
    item->getProperties().get(name, value);
    return value;
}
// 12345 remains if the property can't be read as unsigned. It differs from the defaults 0 and 1,
// so a missing property can't pass for a default.
unsigned uns(const BaseIntrusivePtr<AbstractDataItem>& item, const std::string& name) {
    unsigned value = 12345;
    item->getProperties().get(name, value);
    return value;
}
int num(const BaseIntrusivePtr<AbstractDataItem>& item, const std::string& name) {
    int value = 12345;
    item->getProperties().get(name, value);
    return value;
}
FeldFormatPtr fmt(const BaseIntrusivePtr<AbstractDataItem>& item) {
    FeldFormatPtr value;
    item->getProperties().get(P::PROPERTY_FELDFORMAT, value);
    return value;
}

TEST_F(SyntheticFixture, FixtureFileYieldsTheExpectedItems) {
    DataItemSetFactorySynthetic factory;
    BaseIntrusivePtr<SimplyTypedMap> parameters = csvParameter(FIXTURE);
    factory.setParameters(parameters);
    // The capture has to start before the set is made, because the corrections and defaults are
    // logged while the rows are loaded.
    ScopedLogCapture capture(Level::Debug);
    BaseIntrusivePtr<AbstractDataItemSet> set;
    ASSERT_TRUE(makeSet(factory, set));
    // The set keeps the id object it was asked for and doesn't build its own.
    EXPECT_EQ(setId.get(), set->getId().get());

    Items items = walk(*set);
    ASSERT_EQ(4u, items.size());
    // Six-digit field id corrected; format "D"; defaults 1, 1, 0.
    EXPECT_EQ("0100001", items[0]->getId()->toString());
    EXPECT_EQ("Max", str(items[0], P::PROPERTY_WERT));
    EXPECT_EQ("erste", str(items[0], "Notiz"));
    // Formats are compared by address: items with the same code share the one object held by
    // SyntheticFormats.
    EXPECT_EQ(SyntheticFormats::getInstance()->get("D").get(), fmt(items[0]).get());
    EXPECT_EQ(1u, uns(items[0], P::PROPERTY_LFDNR_VORDRUCK));
    EXPECT_EQ(1, num(items[0], P::PROPERTY_MZI));
    EXPECT_EQ(0u, uns(items[0], P::PROPERTY_UNTERSACHBEREICH));
    // The format code is used up in choosing the format and doesn't stay behind as a property.
    EXPECT_FALSE(items[0]->hasProperty(P::PROPERTY_FORMATZEICHEN));
    // Columns without a default, such as this one, give no property at all when the row has no
    // value for them.
    EXPECT_FALSE(items[0]->hasProperty("Betrag"));
    EXPECT_TRUE(capture.sink().contains(
        Level::Info,
        "Fuer die Property >property.feld.kennung< wurde der CSV Wert >100001< auf >0100001< korrigiert."));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Setze >property.feld.mzi< auf Defaultwert >1<"));

    // Own values, unquoted text, default format "C".
    EXPECT_EQ("Text \"zitiert\"", str(items[1], P::PROPERTY_WERT));
    EXPECT_EQ(2, num(items[1], P::PROPERTY_MZI));
    EXPECT_EQ(3u, uns(items[1], P::PROPERTY_LFDNR_VORDRUCK));
    EXPECT_EQ(-5, num(items[1], "Betrag"));
    EXPECT_EQ(SyntheticFormats::getInstance()->get("C").get(), fmt(items[1]).get());

    EXPECT_EQ("A10001", items[2]->getId()->toString()); // not numeric: unchanged
    EXPECT_EQ("0100002", items[3]->getId()->toString());

    // Lookups go by id; a repeated id gives the last row.
    BaseIntrusivePtr<AbstractDataItem> out;
    // items[1] and items[3] both have the id "0100002". Walking the set yields both rows, while a
    // lookup reaches the later one.
    ASSERT_TRUE(lookup(*set, "0100002", out));
    EXPECT_EQ("spaeter", str(out, P::PROPERTY_WERT));
    // The item is stored under its corrected id, so the six-digit text from the file no longer
    // finds it.
    EXPECT_FALSE(lookup(*set, "100001", out));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Konnte Datenelement fuer ID >100001< nicht laden."));
}

TEST_F(SyntheticFixture, FieldIdCorrectionOnlyForSixDigits) {
    // Of the four values, "123456" alone has exactly six digits and becomes "0123456". "12345" is
    // too short, "1234567" is already complete, and "12345a" has a letter among its six
    // characters.
    BaseIntrusivePtr<AbstractDataItemSet> set = fromText("property.feld.kennung\n12345\n123456\n1234567\n12345a\n");
    ScopedLogCapture capture(Level::Info);
    std::vector<std::string> ids;
    for (const BaseIntrusivePtr<AbstractDataItem>& item : walk(*set)) {
        ids.push_back(item->getId()->toString());
    }
    EXPECT_EQ((std::vector<std::string>{"12345", "0123456", "1234567", "12345a"}), ids);
}

struct BadRowCase {
    const char* line;    // kennung;mzi{I};vordruck{U};usb{U};Betrag{X}
    const char* kennung; // id of the item, or "" when the row yields none
    // This and the next two are the values expected in the item. Where the cell is empty or
    // refused, they are the defaults: 1 for property.feld.mzi, 1 for property.feld.vordruck and 0
    // for property.feld.untersachbereich.
    int mzi;
    unsigned vordruck;
    unsigned usb;
    Level level;
    // A part of the expected log line, not necessarily the whole of it.
    const char* message;
};

// Derives from the parameter class and not from SyntheticFixture, so the tests build their set
// through the free function below and walk it themselves.
class MalformedRowTest : public ::testing::TestWithParam<BadRowCase> {};

// The set over the CSV text with items keyed by the field id alone.
BaseIntrusivePtr<AbstractDataItemSet> setKeyedByFieldId(const VEmOErklSteuerFall& steuerfall, const std::string& text) {
    // The case object is passed on by address, so the caller has to keep it alive while the set is
    // in use. The callers declare it ahead of the set for that reason.
    BaseIntrusivePtr<DataItemIdFactorySteuerfall> ids(new DataItemIdFactorySteuerfall());
    ids->addDataItemIdFeature(P::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
    return BaseIntrusivePtr<AbstractDataItemSet>(
        new DataItemSetSynthetic(new DataItemSetIdSteuerfall(&steuerfall), ids, CsvDataSource::createFromText(text)));
}

TEST_P(MalformedRowTest, ReportsTheRowAndKeepsTheGoodOnes) {
    const BadRowCase& c = GetParam();
    // The row under test sits between two good rows. The checks on the first and last item then
    // show that a bad row neither stops the reading nor disturbs its neighbours.
    const std::string text = std::string("property.feld.kennung;property.feld.mzi{I};property.feld.vordruck{U};"
                                         "property.feld.untersachbereich{U};Betrag{X}\n") +
                             "0100001;1;1;0;\n" + c.line + "\n0100009;2;2;2;\n";
    VEmOErklSteuerFall steuerfall;
    ScopedLogCapture capture(Level::Warn);
    BaseIntrusivePtr<AbstractDataItemSet> set = setKeyedByFieldId(steuerfall, text);
    // Checked before any iteration: the rows are read and reported when the set is built, not when
    // it is walked.
    EXPECT_TRUE(capture.sink().contains(c.level, c.message)) << c.line;

    AbstractDataItemSet::item_iterator_t* raw = nullptr;
    set->allDataItems(&raw);
    BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
    Items items;
    while (iterator->hasNext()) {
        items.push_back(iterator->getNext());
    }
    const bool yieldsItem = std::string(c.kennung).size() > 0;
    // An ASSERT, because items[1] is the row under test only if there are three items.
    ASSERT_EQ(yieldsItem ? 3u : 2u, items.size()) << c.line;
    EXPECT_EQ("0100001", items.front()->getId()->toString());
    EXPECT_EQ("0100009", items.back()->getId()->toString());
    // The last row keeps its own 2, so a default used for the bad row doesn't leak into the next
    // one.
    EXPECT_EQ(2, num(items.back(), P::PROPERTY_MZI));
    if (yieldsItem) {
        const BaseIntrusivePtr<AbstractDataItem>& bad = items[1];
        EXPECT_EQ(c.kennung, bad->getId()->toString());
        EXPECT_EQ(c.mzi, num(bad, P::PROPERTY_MZI)) << c.line;
        EXPECT_EQ(c.vordruck, uns(bad, P::PROPERTY_LFDNR_VORDRUCK)) << c.line;
        EXPECT_EQ(c.usb, uns(bad, P::PROPERTY_UNTERSACHBEREICH)) << c.line;
        // The header gives this column the type X, which is unknown, so even the cell holding 99
        // creates no property.
        EXPECT_FALSE(bad->hasProperty("Betrag"));
    }
}

// Without a field id a row is dropped; any other bad cell costs just its own value. The limits are
// tested from both sides: 4294967296 and 2147483648 are one too large and fall back to 1, while
// 4294967295 and -2147483648 are accepted. The smallest int is written as -2147483647 - 1 because
// 2147483648 doesn't fit an int literal. A leading plus is allowed, so "+8" gives 8, but a blank
// inside a number, as in "1 0", is refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, MalformedRowTest,
    ::testing::Values(
        BadRowCase{";3;3;3;", "", 0, 0, 0, Level::Error, "Datenelement konnte fuer Zeile >"},
        BadRowCase{"0100002;abc;;;", "0100002", 1, 1, 0, Level::Error,
                   "Wert >abc< der Spalte >property.feld.mzi< ist keine gueltige Ganzzahl - wird ignoriert"},
        BadRowCase{"0100003;;-1;;", "0100003", 1, 1, 0, Level::Error,
                   "Wert >-1< der Spalte >property.feld.vordruck< ist keine gueltige vorzeichenlose Ganzzahl"},
        BadRowCase{"0100004;;4294967296;;", "0100004", 1, 1, 0, Level::Error,
                   "Wert >4294967296< der Spalte >property.feld.vordruck< ist keine gueltige vorzeichenlose"},
        BadRowCase{"0100005;2147483648;;;", "0100005", 1, 1, 0, Level::Error,
                   "Wert >2147483648< der Spalte >property.feld.mzi< ist keine gueltige Ganzzahl"},
        BadRowCase{"0100006;-2147483648;4294967295;12x;", "0100006", -2147483647 - 1, 4294967295u, 0, Level::Error,
                   "Wert >12x< der Spalte >property.feld.untersachbereich< ist keine gueltige"},
        BadRowCase{"0100007;7;7;7;99", "0100007", 7, 7, 7, Level::Fatal,
                   "Unbekannter Parametertyp >0< kann nicht verwendet werden"},
        BadRowCase{"0100008;1 0;+8;;", "0100008", 1, 8, 0, Level::Error,
                   "Wert >1 0< der Spalte >property.feld.mzi< ist keine gueltige Ganzzahl"}));

// A number cell of another column and a refused row: the lines name the
// column and the key, values go in by their length only.
TEST_F(SyntheticFixture, CaseValuesStayOutOfTheLogAboveDebug) {
    // The first row has the marker plus "x" in a number cell, eight characters that are no valid
    // number. The second has no field id and is refused, with the seven-character marker as its
    // text value. Hence the lengths 8 and 7 in the expected lines.
    const std::string marker = "9813577";
    const std::string text = "property.feld.kennung;property.feld.mzi{I};Betrag{I};property.feld.wert\n"
                             "0100001;1;" + marker + "x;a\n;2;3;" + marker + "\n";
    VEmOErklSteuerFall steuerfall;
    ScopedLogCapture capture(Level::Info);
    // The returned set is dropped, since building it is enough to produce the log lines.
    setKeyedByFieldId(steuerfall, text);
    EXPECT_TRUE(capture.sink().contains(
        Level::Error, "Wert >[8 Zeichen]< der Spalte >Betrag< ist keine gueltige Ganzzahl - wird ignoriert"));
    // The number from property.feld.mzi appears in clear because it helps to find the row; the
    // text value in the same report is replaced by its length.
    EXPECT_TRUE(capture.sink().contains(Level::Error, "property.feld.mzi=2;"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "property.feld.wert=[7 Zeichen]"));
    // Looks through each captured line, so a new message that prints a cell value at Info or above
    // would fail here too.
    for (const auto& record : capture.sink().records()) {
        EXPECT_EQ(std::string::npos, record.line.find(marker)) << record.line;
    }
}

TEST_F(SyntheticFixture, FormatCodeColumnWhateverItsHeaderType) {
    // The code column is declared as an int, yet "H" is taken as a code and not refused as a
    // number. The unknown "zz" and the empty cell both lead to the default format "C".
    BaseIntrusivePtr<AbstractDataItemSet> set =
        fromText("property.feld.kennung;property.feld.formatzeichen{I};property.feld.feldformat\n"
                 "a;H;\nb;zz;\nc;;\nd;B;eigen\n");
    Items items = walk(*set);
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ(SyntheticFormats::getInstance()->get("H").get(), fmt(items[0]).get());
    EXPECT_EQ(SyntheticFormats::getInstance()->get("C").get(), fmt(items[1]).get()); // unknown code
    EXPECT_EQ(SyntheticFormats::getInstance()->get("C").get(), fmt(items[2]).get());
    // A column of that name of its own comes first in name order and stands.
    EXPECT_EQ("eigen", str(items[3], P::PROPERTY_FELDFORMAT));
    for (const BaseIntrusivePtr<AbstractDataItem>& item : items) {
        EXPECT_FALSE(item->hasProperty(P::PROPERTY_FORMATZEICHEN));
    }
}

TEST_F(SyntheticFixture, ConfiguredFeaturesAndEmptyFeatures) {
    DataItemSetFactorySynthetic factory;
    BaseIntrusivePtr<SimplyTypedMap> parameters = csvParameter(FIXTURE);
    // With two features the ids combine the field id and the number. The rows that share "0100002"
    // can then be told apart, and the earlier one becomes reachable by lookup as "0100002@2".
    parameters->setStringVariable("dataItemIdFeatures", "property.feld.kennung,property.feld.mzi{I}");
    factory.setParameters(parameters);
    BaseIntrusivePtr<AbstractDataItemSet> set;
    ASSERT_TRUE(makeSet(factory, set));
    Items items = walk(*set);
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ("0100002@2", items[1]->getId()->toString());
    BaseIntrusivePtr<AbstractDataItem> out;
    ASSERT_TRUE(lookup(*set, "0100002@2", out));
    EXPECT_EQ("Text \"zitiert\"", str(out, P::PROPERTY_WERT));

    // Without features the four rows get the same empty id. Walking still yields each of them, but
    // a lookup of "" finds the last row, as with any repeated id.
    factory.setDataItemIdFeatures("");
    ASSERT_TRUE(makeSet(factory, set));
    items = walk(*set);
    EXPECT_EQ(4u, items.size());
    ASSERT_TRUE(lookup(*set, "", out));
    EXPECT_EQ("spaeter", str(out, P::PROPERTY_WERT));
}

TEST_F(SyntheticFixture, FactoryRefusals) {
    DataItemSetFactorySynthetic factory;
    BaseIntrusivePtr<AbstractDataItemSet> out;
    ScopedLogCapture capture(Level::Error);

    // No parameter has been set yet, so the file name is missing altogether. The next two cases
    // set it, first to an empty path and then to a file that isn't there.
    EXPECT_FALSE(makeSet(factory, out));
    EXPECT_TRUE(capture.sink().contains(
        Level::Fatal,
        "Parameter >csvDatei< nicht gesetzt oder konnte nicht geladen werden - Nutzdatensatz kann nicht"));

    BaseIntrusivePtr<SimplyTypedMap> empty = csvParameter("");
    factory.setParameters(empty);
    EXPECT_FALSE(makeSet(factory, out));
    EXPECT_TRUE(
        capture.sink().contains(Level::Fatal, "Datei >< existiert nicht - Nutzdatensatz kann nicht ermittelt werden"));
    BaseIntrusivePtr<SimplyTypedMap> missing = csvParameter(VEMO_TEST_DATA_DIR "/csv/fehlt.csv");
    factory.setParameters(missing);
    EXPECT_FALSE(makeSet(factory, out));

    BaseIntrusivePtr<SimplyTypedMap> good = csvParameter(FIXTURE);
    // From here on the file is a good one, so the refusals that follow are due to the set id
    // alone: first a null pointer, then an id object built without a case.
    factory.setParameters(good);
    BaseIntrusivePtr<DataItemSetId> nullId;
    EXPECT_FALSE(factory.getDataItemSet(nullId, out));
    BaseIntrusivePtr<DataItemSetId> caseless(new DataItemSetIdSteuerfall(nullptr));
    EXPECT_FALSE(factory.getDataItemSet(caseless, out));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Steuerfallinformationen nicht richtig initialisiert"));
    // None of the refused calls above has put a set into the output.
    EXPECT_TRUE(out.isNull());

    BaseIntrusivePtr<SimplyTypedMap> wrongType(new SimplyTypedMap());
    wrongType->setIntVariable("csvDatei", 1);
    // The wrong type is accepted here and raises the exception when a set is requested. The
    // "dataItemIdFeatures" parameter differs: its type is checked in setParameters itself.
    factory.setParameters(wrongType);
    EXPECT_THROW(makeSet(factory, out), IllegalArgumentException);
}

TEST_F(SyntheticFixture, HeaderOnlyFileGivesAnEmptySet) {
    DataItemSetFactorySynthetic factory;
    BaseIntrusivePtr<SimplyTypedMap> parameters = csvParameter(VEMO_TEST_DATA_DIR "/csv/nur_kopfzeile.csv");
    factory.setParameters(parameters);
    BaseIntrusivePtr<AbstractDataItemSet> set;
    // A file with a header and no rows is valid input: the factory succeeds and the set is empty,
    // unlike a missing file, which it refuses.
    ASSERT_TRUE(makeSet(factory, set));
    EXPECT_TRUE(walk(*set).empty());
    BaseIntrusivePtr<AbstractDataItem> out;
    EXPECT_FALSE(lookup(*set, "", out));
}

TEST_F(SyntheticFixture, ItemsOutliveTheSetAndTheIterator) {
    // Declared outside the block so that the iterator outlives the set, which is released at the
    // closing brace. The iterator must therefore hold what it needs by itself.
    AbstractDataItemSet::item_iterator_t* raw = nullptr;
    {
        BaseIntrusivePtr<AbstractDataItemSet> set = fromText("property.feld.kennung\nx\ny\n");
        set->allDataItems(&raw);
    }
    BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
    ASSERT_TRUE(iterator->hasNext());
    // The item is a temporary that lives until the end of the statement, long enough for its id
    // text to be compared.
    EXPECT_EQ("x", iterator->getNext()->getId()->toString());
    ASSERT_TRUE(iterator->hasNext());
    EXPECT_EQ("y", iterator->getNext()->getId()->toString());
    EXPECT_FALSE(iterator->hasNext());
}

TEST(SyntheticFormatsTest, CodesYieldTheirHostFormats) {
    SyntheticFormats* formats = SyntheticFormats::getInstance();
    EXPECT_EQ(formats, SyntheticFormats::getInstance());

    // The raw pointers taken in this test outlive the smart pointers returned by get(). They stay
    // valid because the shared instance keeps its formats.
    const vemo::vemobasis::FeldFormatDatum* datum =
        dynamic_cast<const vemo::vemobasis::FeldFormatDatum*>(formats->get("B").get());
    ASSERT_NE(nullptr, datum);
    EXPECT_EQ("TT.MM-TT.MM", datum->getFormat());
    EXPECT_EQ('B', datum->getFormatZeichen());

    const vemo::vemobasis::FeldFormatString* fallback =
        dynamic_cast<const vemo::vemobasis::FeldFormatString*>(formats->get("C").get());
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ(-1, fallback->getMaxLaenge());
    EXPECT_EQ("", fallback->getPattern());
    // The sign stored in the format is 'Y', not the code "C" under which it is fetched, so a code
    // can't be derived from the format's own sign.
    EXPECT_EQ('Y', fallback->getFormatZeichen());
    // Codes must match exactly: lower case, a doubled letter, an empty text and a trailing blank
    // all give the fallback object itself.
    for (const char* unknown : {"b", "BB", "", "C "}) {
        EXPECT_EQ(fallback, formats->get(unknown).get()) << unknown;
    }

    const vemo::vemobasis::FeldFormatZahl* s =
        dynamic_cast<const vemo::vemobasis::FeldFormatZahl*>(formats->get("S").get());
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(-1, s->getMaxLaenge());
    EXPECT_EQ("MitVorzeichen", s->getVorzeichenModus());
    EXPECT_EQ(2, s->getAnzahlNachkommastellen());
    EXPECT_EQ(0, s->getMaxNachkommastellen());
    EXPECT_EQ(-1, s->getMaxVorkommastellen());
    EXPECT_EQ(0, s->getTausenderTrennung());
    EXPECT_EQ(0, s->getFuehrendeNullen());

    const vemo::vemobasis::FeldFormatZahl* upper =
        dynamic_cast<const vemo::vemobasis::FeldFormatZahl*>(formats->get("U").get());
    const vemo::vemobasis::FeldFormatZahl* lower =
        dynamic_cast<const vemo::vemobasis::FeldFormatZahl*>(formats->get("u").get());
    ASSERT_NE(nullptr, upper);
    ASSERT_NE(nullptr, lower);
    // "U" and "u" are two separate objects, although both carry the sign 'U' and the same sign
    // mode. Merging the codes by ignoring case would break this.
    EXPECT_NE(upper, lower);
    EXPECT_EQ('U', lower->getFormatZeichen());
    EXPECT_EQ(upper->getVorzeichenModus(), lower->getVorzeichenModus());

    const vemo::vemobasis::FeldFormatString* o =
        dynamic_cast<const vemo::vemobasis::FeldFormatString*>(formats->get("O").get());
    ASSERT_NE(nullptr, o);
    // The doubled backslash is C++ escaping; the pattern itself begins with a single one.
    EXPECT_EQ("\\d+','[1-9][0-9]*','[0-9]{5}", o->getPattern());

    const vemo::vemobasis::FeldFormatEnumeration* h =
        dynamic_cast<const vemo::vemobasis::FeldFormatEnumeration*>(formats->get("H").get());
    ASSERT_NE(nullptr, h);
    // A second request gives the same object, which the address comparisons in the set tests
    // depend on.
    EXPECT_EQ(h, formats->get("H").get());
    EXPECT_EQ((std::set<std::string>{"Hallo", "Pallo"}), h->getWerte());
}

TEST(SyntheticDataInitTest, RegistersTheFactoryByClassName) {
    ObjectFactory factory("Allocator");
    // The registration has to come before the request by name, since the factory object starts
    // without knowing this class.
    vemoprint_syntheticdata_init(&factory);
    BaseIntrusivePtr<BaseObject> object(factory.allocateObjectForClassname("DataItemSetFactorySynthetic"));
    DataItemSetFactorySynthetic* synthetic = dynamic_cast<DataItemSetFactorySynthetic*>(object.get());
    ASSERT_NE(nullptr, synthetic);
    EXPECT_EQ("**unbekannt**", synthetic->getName());
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    synthetic->getParameters(parameters);
    // A new factory hands out an empty parameter map and not a null pointer, so callers can query
    // it before any parameters are set.
    EXPECT_EQ(0u, parameters->getSize());
    vemoprint_syntheticdata_init(nullptr); // refused, no crash
}

} // namespace
