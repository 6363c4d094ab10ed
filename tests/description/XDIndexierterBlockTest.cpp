/*
 * Parses documents with a single block element and checks what XDIndexierterBlock makes of the tag
 * it was created for. Known tags are turned into an indexierterblock with values from a fixed
 * mapping, strategy names fall back to defaults, and a tag without a mapping stops the parse. The
 * blocks belong to the tree of their parser, so the parser has to outlive each use of the returned
 * pointer.
 */
#include "TestSupport.h"

#include "description/xml/XDIndexierterBlock.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "util/IncorrectXMLException.h"
#include "util/XMLConfig.h"

#include <gtest/gtest.h>

#include <string>

using vemo::print::description::xml::XDIndexierterBlock;

namespace {

// Wraps the element in a root and returns the first child, or null if it has another class. EXPECT
// is used because the fatal ASSERT macros need a function returning void; a caller that must stop
// on null has to check again.
XDIndexierterBlock* onlyBlock(XDParser& parser, const std::string& element) {
    parser.parseString("<vemoprint>" + element + "</vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
    XDIndexierterBlock* block = dynamic_cast<XDIndexierterBlock*>(parser.getRoot()->getChildren().front().get());
    EXPECT_NE(nullptr, block);
    return block;
}

// One row of the expected mapping: the tag as written, its own tag id, and the three values the
// block must hold after the parse.
struct Alias {
    const char* tag;
    unsigned int wrappedTagId;
    const char* indexSize;
    const char* beginCall;
    const char* endCall;
};

class XDIndexierterBlockAlias : public ::testing::TestWithParam<Alias> {};

// An alias's own "indexgroesse", "beginaufruf" and "endeaufruf" are replaced.
TEST_P(XDIndexierterBlockAlias, FillsInItsRowAndBecomesIndexierterblock) {
    const Alias& alias = GetParam();
    XDParser parser;
    XDIndexierterBlock* block =
        onlyBlock(parser, std::string("<") + alias.tag +
                              " name=\"n\" indexgroesse=\"eigen{S}\" beginaufruf=\"b\" endeaufruf=\"e\"/>");
    ASSERT_NE(nullptr, block);
    EXPECT_EQ("indexierterblock", block->getTagname());
    // All rows end with the id of indexierterblock. The id of the original tag survives only as
    // the wrapped id, so vordruck reports 34 here and 8 there.
    EXPECT_EQ(34u, block->getTagId());
    EXPECT_EQ(alias.wrappedTagId, block->getWrappedTagId());
    EXPECT_EQ(alias.indexSize, block->getIndexSize());
    EXPECT_EQ(alias.beginCall, block->getBeginCall());
    EXPECT_EQ(alias.endCall, block->getEndCall());
    // The raw parameters have to change along with the bound members, or code reading the
    // attributes would see "eigen{S}" where the getter gives the mapped value.
    EXPECT_EQ(alias.indexSize, block->getParameters()["indexgroesse"]);
    EXPECT_EQ(alias.beginCall, block->getParameters()["beginaufruf"]);
    EXPECT_EQ("n", block->getName());
}

// The first row is the counterpart to the aliases: its wrapped id equals its own id and the
// attributes written in the document are kept. The tags double as test names, which works because
// they consist of letters only.
INSTANTIATE_TEST_SUITE_P(Table, XDIndexierterBlockAlias,
                         ::testing::Values(Alias{"indexierterblock", 34, "eigen{S}", "b", "e"},
                                           Alias{"vordruck", 8, "property.feld.vordruck{U}",
                                                 "NOTYETSUPPORTED-beginPrintout", "NOTYETSUPPORTED-endPrintout"},
                                           Alias{"untersachbereich", 35, "property.feld.untersachbereich{U}",
                                                 "NOTYETSUPPORTED-beginSubArea", "NOTYETSUPPORTED-endSubArea"},
                                           Alias{"mehrfachblock", 16, "property.feld.mzi{I}",
                                                 "NOTYETSUPPORTED-beginMZIBlock", "NOTYETSUPPORTED-endMZIBlock"},
                                           Alias{"mzi", 11, "property.feld.mzi{I}", "NOTYETSUPPORTED-beginMZIField",
                                                 "NOTYETSUPPORTED-endMZIField"}),
                         [](const ::testing::TestParamInfo<Alias>& info) { return std::string(info.param.tag); });

// The page description may name the strategies; absent or empty names give the defaults.
TEST(XDIndexierterBlock, StrategiesFromAttributesWithDefaults) {
    XDParser parser;
    XDIndexierterBlock* given =
        onlyBlock(parser, "<mzi updatestrategie=\"EigeneUpdateStrategie\" selectstrategie=\"EigeneSelectStrategie\"/>");
    EXPECT_EQ("EigeneUpdateStrategie", given->getUpdateStrategyClass());
    EXPECT_EQ("EigeneSelectStrategie", given->getSelectStrategyClass());

    XDParser other;
    // Covers both routes to a default in one element: updatestrategie is empty and selectstrategie
    // is absent. The defaults count as set afterwards, so the flags do not tell whether the
    // document named a strategy.
    XDIndexierterBlock* defaults = onlyBlock(other, "<indexierterblock indexgroesse=\"g{S}\" updatestrategie=\"\"/>");
    EXPECT_EQ("FormatTemplateUpdateStrategyIndexed", defaults->getUpdateStrategyClass());
    EXPECT_EQ("FormatTemplateSelectStrategyIndexed", defaults->getSelectStrategyClass());
    EXPECT_TRUE(defaults->isUpdateStrategyClassSet());
    EXPECT_TRUE(defaults->isSelectStrategyClassSet());
}

// Another tag registered with the block's class has no mapping.
class ParserWithForeignBlockTag : public XDParser {
public:
    void registerDefaultClasses(XMLConfig& reader) override {
        // The base call keeps the standard tags, including the root, known to the reader. The
        // extra tag then gets id 99, which does not occur in the table above.
        XDParser::registerDefaultClasses(reader);
        reader.registerClass("fremd", &XDIndexierterBlock::allocate, 99, nullptr);
    }
};

TEST(XDIndexierterBlock, TagWithoutMappingFailsTheParse) {
    ParserWithForeignBlockTag parser;
    try {
        parser.parseString("<vemoprint><fremd indexgroesse=\"g{S}\"/></vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
        FAIL() << "no exception";
    } catch (const IncorrectXMLException& e) {
        // The message nests two exceptions, each with its own ", Grund: " part. The first reasonOf
        // strips the outer prefix; the text after " ---- ", which is six characters long, is the
        // message of the cause and is stripped in the same way.
        const std::string reason = desctest::reasonOf(e.getMessage());
        EXPECT_EQ(0u, reason.find("Ausnahmefehler beim Parsen der XML! ---- "));
        EXPECT_EQ("Mapping fuer Tag ID >99<, Name >fremd< auf >XDIndexierterBlock< nicht gefunden",
                  desctest::reasonOf(reason.substr(reason.find(" ---- ") + 6)));
    }
}

} // namespace
