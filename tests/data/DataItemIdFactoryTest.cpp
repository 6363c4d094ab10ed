// Id composition from features, feature extraction, and the
// "dataItemIdFeatures" parameter of the set factories.
#include "data/DataItemIdString.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "util/IllegalArgumentException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::data::DataItemIdString;
using vemo::util::VemoTypedMap;

namespace {

typedef AbstractDataItemIdFactory::feature_t Feature;

boost::shared_ptr<VemoTypedMap> props() { return boost::shared_ptr<VemoTypedMap>(new VemoTypedMap()); }

// createDataItemId reports success through its return value and hands out the id separately, so a
// failed call can still leave a usable partial id. The "<null>" text keeps a missing id apart from
// an id whose text is empty.
std::string idText(AbstractDataItemIdFactory& factory, boost::shared_ptr<VemoTypedMap> properties, bool expected) {
    BaseIntrusivePtr<DataItemId> id;
    EXPECT_EQ(expected, factory.createDataItemId(properties, id));
    return id.isNull() ? std::string("<null>") : id->toString();
}

TEST(AbstractDataItemIdFactoryTest, JoinsTheFeaturesFoundInOrder) {
    DataItemIdFactorySteuerfall factory;
    // The order of these calls fixes the order of the parts in the id; the order in which the map
    // is filled plays no part.
    factory.addDataItemIdFeature("property.feld.kennung", VEMO_PRINT_BASIC_TYPE_STRING);
    factory.addDataItemIdFeature("property.feld.mzi", VEMO_PRINT_BASIC_TYPE_INT);
    factory.addDataItemIdFeature("property.feld.vordruck", VEMO_PRINT_BASIC_TYPE_UNSIGNED);
    boost::shared_ptr<VemoTypedMap> p = props();
    p->insert<std::string>("property.feld.kennung", "0100001");
    p->insert<int>("property.feld.mzi", -2);
    // The value lies above INT_MAX. Formatted as a 32-bit int it would come out as -294967296, so
    // the expected text shows that the unsigned type is kept.
    p->insert<unsigned>("property.feld.vordruck", 4000000000u);
    EXPECT_EQ("0100001@-2@4000000000", idText(factory, p, true));
}

TEST(AbstractDataItemIdFactoryTest, MissingFeatureLeavesNoGapAndFails) {
    DataItemIdFactorySteuerfall factory;
    factory.addDataItemIdFeature("a", VEMO_PRINT_BASIC_TYPE_STRING);
    factory.addDataItemIdFeature("b", VEMO_PRINT_BASIC_TYPE_STRING);
    factory.addDataItemIdFeature("c", VEMO_PRINT_BASIC_TYPE_STRING);
    // The value 7 is a type code the id creation can't handle. The property "t" does exist below,
    // so the failure is due to the type and not to a missing value.
    factory.addDataItemIdFeature("t", static_cast<vemo_print_basic_type_id_t>(7));
    boost::shared_ptr<VemoTypedMap> p = props();
    p->insert<std::string>("a", "1");
    p->insert<std::string>("c", "3");
    p->insert<std::string>("t", "x");
    ScopedLogCapture capture(Level::Debug);
    // The parts "1" and "3" are joined by a single separator although "b" between them is missing.
    // The position of a part therefore no longer matches the position of its feature in such an
    // id.
    EXPECT_EQ("1@3", idText(factory, p, false));
    EXPECT_EQ(1u, capture.sink().count(Level::Fatal, "Feature >b< nicht gefunden. ID-Erstellung fehlgeschlagen."));
    EXPECT_EQ(1u, capture.sink().count(Level::Fatal, "Properties vom Typ 7 koennen nicht als ID-Bestandteil"));

    // A property of the wrong type counts as missing; a null map as empty.
    boost::shared_ptr<VemoTypedMap> wrongType = props();
    // The property exists under the right name but as an int, while feature "a" asks for a string.
    wrongType->insert<int>("a", 1);
    EXPECT_EQ("", idText(factory, wrongType, false));
    EXPECT_EQ("", idText(factory, boost::shared_ptr<VemoTypedMap>(), false));

    // Without features there is nothing to miss, so the call succeeds with an empty id. The empty
    // ids above came with a failure, so the text alone doesn't tell the two cases apart.
    DataItemIdFactorySteuerfall noFeatures;
    EXPECT_EQ("", idText(noFeatures, p, true));
}

TEST(AbstractDataItemIdFactoryTest, GetIdFeatureSplitsAtTheSeparator) {
    DataItemIdFactorySteuerfall factory;
    // The separator has two characters here, so both joining and splitting have to treat it as a
    // whole string.
    factory.setDataItemIdSeparator("::");
    factory.addDataItemIdFeature("k", VEMO_PRINT_BASIC_TYPE_STRING);
    factory.addDataItemIdFeature("v", VEMO_PRINT_BASIC_TYPE_UNSIGNED);
    factory.addDataItemIdFeature("m", VEMO_PRINT_BASIC_TYPE_INT);
    factory.addDataItemIdFeature("k", VEMO_PRINT_BASIC_TYPE_INT);
    boost::shared_ptr<VemoTypedMap> p = props();
    p->insert<std::string>("k", "0100001");
    p->insert<unsigned>("v", 2u);
    p->insert<int>("m", -1);
    BaseIntrusivePtr<DataItemId> id;
    factory.createDataItemId(p, id); // "k" twice as different types: the int form is missing
    // Four features are registered but the id has three parts, since the last one, "k" as an int,
    // finds a string in the map and is left out.
    EXPECT_EQ("0100001::2::-1", id->toString());

    // The outputs are filled with known values before the calls, so the checks can tell a written
    // result from one left alone.
    std::string text = "alt";
    EXPECT_TRUE(factory.getIdFeature(id, "k", text));
    EXPECT_EQ("0100001", text); // first occurrence
    unsigned v = 0;
    EXPECT_TRUE(factory.getIdFeature(id, "v", v));
    EXPECT_EQ(2u, v);
    int m = 99;
    // Creating an id accepts a negative int and writes "-1", but reading it back as a number is
    // refused. A round trip therefore works for numbers without a sign.
    EXPECT_FALSE(factory.getIdFeature(id, "m", m)); // the minus sign is not numeric
    EXPECT_EQ(99, m);
    text = "alt";
    // An unknown feature counts as success when read as a string, with the output unchanged, but
    // as a failure when read as a number. A caller reading text can't rely on the return value to
    // learn whether the feature exists.
    EXPECT_TRUE(factory.getIdFeature(id, "unbekannt", text));
    EXPECT_EQ("alt", text);
    EXPECT_FALSE(factory.getIdFeature(id, "unbekannt", m));
}

TEST(AbstractDataItemIdFactoryTest, NumericFeaturesOutOfRangeAreRefused) {
    DataItemIdFactorySteuerfall factory;
    factory.addDataItemIdFeature("a", VEMO_PRINT_BASIC_TYPE_STRING);
    factory.addDataItemIdFeature("b", VEMO_PRINT_BASIC_TYPE_STRING);
    // The id is written by hand. Its parts are assigned by position, so "a" reads 4294967295, the
    // largest 32-bit unsigned value, and "b" reads 4294967296, one more than that.
    BaseIntrusivePtr<DataItemId> id(new DataItemIdString("4294967295@4294967296"));
    unsigned u = 7;
    EXPECT_TRUE(factory.getIdFeature(id, "a", u));
    EXPECT_EQ(4294967295u, u);
    u = 7;
    // A conversion that wrapped around would give 0 here. The call has to fail instead and leave
    // the 7 in place.
    EXPECT_FALSE(factory.getIdFeature(id, "b", u));
    EXPECT_EQ(7u, u);
    int i = 7;
    EXPECT_FALSE(factory.getIdFeature(id, "a", i)); // beyond INT_MAX: no clamped value
    EXPECT_EQ(7, i);
    // An id may have fewer parts than there are features, as long as the wanted part is there.
    BaseIntrusivePtr<DataItemId> maxInt(new DataItemIdString("2147483647"));
    EXPECT_TRUE(factory.getIdFeature(maxInt, "a", i));
    EXPECT_EQ(INT_MAX, i);
}

TEST(AbstractDataItemIdFactoryTest, ValueHoldingTheSeparatorShiftsLaterParts) {
    DataItemIdFactorySteuerfall factory;
    factory.addDataItemIdFeature("a", VEMO_PRINT_BASIC_TYPE_STRING);
    factory.addDataItemIdFeature("b", VEMO_PRINT_BASIC_TYPE_STRING);
    boost::shared_ptr<VemoTypedMap> p = props();
    // The joined id is "x@y@z". Splitting gives "x", "y" and "z", and "b" as the second feature
    // gets the second part, "y". The separator isn't escaped, so it has to be one that doesn't
    // occur in the values.
    p->insert<std::string>("a", "x@y");
    p->insert<std::string>("b", "z");
    BaseIntrusivePtr<DataItemId> id;
    factory.createDataItemId(p, id);
    std::string b;
    factory.getIdFeature(id, "b", b);
    EXPECT_EQ("y", b);
}

// One parameter value, the features it should lead to in order, and the exact number of log lines
// captured at level Fatal while it is applied.
struct FeatureCase {
    const char* value;
    std::vector<Feature> features;
    size_t fatalLines;
};

class DataItemIdFeaturesParameterTest : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(DataItemIdFeaturesParameterTest, ReplacesTheDefaultFeature) {
    const FeatureCase& c = GetParam();
    DataItemSetFactoryVEmOData factory;
    BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
    parameters->setStringVariable("dataItemIdFeatures", c.value);
    ScopedLogCapture capture(Level::Fatal);
    factory.setParameters(parameters);
    BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory;
    // An ASSERT, because the id factory is dereferenced in the following checks.
    ASSERT_TRUE(factory.getIdFactory(idFactory));
    EXPECT_NE(nullptr, dynamic_cast<DataItemIdFactorySteuerfall*>(idFactory.get()));
    EXPECT_EQ(c.features, idFactory->getDataItemIdFeatures()) << c.value;
    EXPECT_EQ(c.fatalLines, capture.sink().records().size()) << c.value;
    BaseIntrusivePtr<SimplyTypedMap> shared;
    factory.getParameters(shared);
    // The same object comes back, not a copy, so the caller and the factory share one parameter
    // map.
    EXPECT_EQ(parameters.get(), shared.get());
}

// Short names that keep the case table below readable; the last test of the file uses them too.
const vemo_print_basic_type_id_t S = VEMO_PRINT_BASIC_TYPE_STRING;
const vemo_print_basic_type_id_t I = VEMO_PRINT_BASIC_TYPE_INT;
const vemo_print_basic_type_id_t U = VEMO_PRINT_BASIC_TYPE_UNSIGNED;

// A name without a type mark is a string. In "a{S},,b{U}" the empty piece is skipped, and in
// "a{S}{I}" the first mark wins. The mark is case-sensitive: "a{s}" gives no feature and two fatal
// lines. Text without a complete mark behind a name is taken whole as a name, as in "{S}", "a{"
// and "a}". Blanks are not trimmed, so ", b{I}" yields the name " b". An empty value removes the
// default feature without a log line.
INSTANTIATE_TEST_SUITE_P(
    Syntax, DataItemIdFeaturesParameterTest,
    ::testing::Values(FeatureCase{"property.feld.kennung,property.feld.mzi{I}",
                                  {Feature(S, "property.feld.kennung"), Feature(I, "property.feld.mzi")},
                                  0},
                      FeatureCase{"a{S},,b{U}", {Feature(S, "a"), Feature(U, "b")}, 0},
                      FeatureCase{"a{Int}", {Feature(I, "a")}, 0}, FeatureCase{"a{S}{I}", {Feature(S, "a")}, 0},
                      FeatureCase{"a{s}", {}, 2}, FeatureCase{"{S}", {Feature(S, "{S}")}, 0},
                      FeatureCase{"a{", {Feature(S, "a{")}, 0}, FeatureCase{"a}", {Feature(S, "a}")}, 0},
                      FeatureCase{"a{S}, b{I}", {Feature(S, "a"), Feature(I, " b")}, 0}, FeatureCase{"", {}, 0}));

// The parameterized cases run under the prefix "Syntax/", so this plain test can share their suite
// name without clashing with the fixture class.
TEST(DataItemIdFeaturesParameterTest, DefaultsAndOtherSyntax) {
    DataItemSetFactoryVEmOData factory;
    EXPECT_EQ("**unbekannt**", factory.getName());
    EXPECT_EQ(0, factory.getTypeCode());
    BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory;
    ASSERT_TRUE(factory.getIdFactory(idFactory));
    EXPECT_EQ(std::vector<Feature>{Feature(S, "property.feld.kennung")}, idFactory->getDataItemIdFeatures());

    // Without the parameter the default feature stays.
    BaseIntrusivePtr<SimplyTypedMap> other(new SimplyTypedMap());
    other->setStringVariable("irgendwas", "x");
    // A parameter map that lacks the name leaves the features alone, unlike an empty value, which
    // clears them.
    factory.setParameters(other);
    factory.getIdFactory(idFactory);
    EXPECT_EQ(1u, idFactory->getDataItemIdFeatures().size());

    // The arguments are the separator, the opening mark and the closing mark, in that order.
    // "a<U>;b" then gives "a" as unsigned and "b", having no mark, as a string.
    factory.setDataItemIdFeaturesSyntax(";", "<", ">");
    factory.setDataItemIdFeatures("a<U>;b");
    factory.getIdFactory(idFactory);
    EXPECT_EQ((std::vector<Feature>{Feature(U, "a"), Feature(S, "b")}), idFactory->getDataItemIdFeatures());

    BaseIntrusivePtr<SimplyTypedMap> wrongType(new SimplyTypedMap());
    wrongType->setIntVariable("dataItemIdFeatures", 1);
    // The name is present but holds an int. That is refused with an exception at once, while a
    // missing name is accepted silently.
    EXPECT_THROW(factory.setParameters(wrongType), IllegalArgumentException);
}

} // namespace
