/*
 * Checks the element tree that XDParser builds from a page description: its shape, the class and
 * tag id of its elements, and what happens to it on a further parse. One fixture document is
 * compared as a whole with a stored dump and, separately, with a list of expected tags. Small
 * inline documents cover the root class, replacing the tree and class registrations. Documents
 * that register test classes need a ScopedTestObjectFactory set up before the parse. Raw element
 * pointers belong to the parser's tree and are used only while that parser lives.
 */
#include "DescriptionTestDoubles.h"
#include "TestSupport.h"
#include "TreeDump.h"

#include "description/xml/XDConfig.h"
#include "description/xml/XDFeld.h"
#include "description/xml/XDIndexierterBlock.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "util/BaseIntrusivePtr.h"
#include "util/IncorrectXMLException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

using desctest::classNameOf;
using desctest::dumpTree;
using vemo::print::description::xml::XDIndexierterBlock;

namespace {

// Walks the tree depth first and adds one key per element, such as "feld#9 XDFeld". As the keys go
// into a set, repeated elements count once.
void collectTags(XMLConfigObject* e, std::set<std::string>& out) {
    std::string key = e->getTagname() + "#" + std::to_string(e->getTagId());
    // Indexed blocks share tag id 34 and differ in the id they wrap, which is therefore added to
    // the key, as in "indexierterblock#34/8 XDIndexierterBlock".
    if (XDIndexierterBlock* block = dynamic_cast<XDIndexierterBlock*>(e)) {
        key += "/" + std::to_string(block->getWrappedTagId());
    }
    out.insert(key + " " + classNameOf(e));
    for (const XMLConfigObject::xmlconfig_object_ptr_t& child : e->getChildren()) {
        collectTags(child.get(), out);
    }
}

// The parser comes from the caller because it owns the tree, and the caller may want to look at
// that tree after the dump.
std::string parseAndDump(XDParser& parser, const std::string& xml) {
    parser.parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
    return dumpTree(parser.getRoot().get());
}

} // namespace

// The full fixture against its golden dump; VEMO_UPDATE_GOLDEN=1 rewrites the dump.
TEST(XDParserTree, FixtureWithEveryTagMatchesGoldenDump) {
    // Must exist before the parse, because the fixture registers TestPlatzierbar by its class
    // name.
    desctest::ScopedTestObjectFactory factory;
    BaseIntrusivePtr<XDParser> parser(new XDParser());
    const std::string actual =
        parseAndDump(*parser, desctest::readFileBytes(desctest::testDataPath("pagedesc/alle_tags.xml")));
    // Stops the test before the update step, so a fixture whose root is not an XDConfig cannot
    // overwrite the golden dump.
    ASSERT_NE(nullptr, parser->getConfigurationRoot());

    const std::string goldenPath = desctest::testDataPath("pagedesc/alle_tags.golden.txt");
    const char* update = std::getenv("VEMO_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the dump. The comparison below still runs and reads the
    // new file back.
    if (update != nullptr && std::string(update) == "1") {
        desctest::writeFileBytes(goldenPath, actual);
    }
    EXPECT_EQ(desctest::readFileBytes(goldenPath), actual);
}

// Every default registration (tag, tag id, wrapped tag id, class) occurs in the fixture.
TEST(XDParserTree, FixtureCoversEveryRegisteredTag) {
    desctest::ScopedTestObjectFactory factory;
    XDParser parser;
    parser.parseString(desctest::readFileBytes(desctest::testDataPath("pagedesc/alle_tags.xml")),
                       VEMOPRINT_XML_ENCODING_DEFAULT);
    std::set<std::string> seen;
    collectTags(parser.getRoot().get(), seen);
    // Tag ids are not unique: 36 belongs to three tags and 9 to both feld and angabe. That is why
    // the key holds tag, id and class together.
    const std::set<std::string> expected = {
        "vemoprint#1 XDConfig", "fixierungen#2 XDFixierung", "laufdatenbereich#3 XDLaufdatenBereich",
        "laufdaten#4 XDLaufdaten", "block#5 XDBlock", "formatvorlagen#6 XDFormatVorlagen", "vorlage#7 XDVorlage",
        "feld#9 XDFeld", "feldmenge#10 XDFeldmenge", "alternativen#13 XDAlternativen", "alternative#14 XDAlternative",
        "bedingung#15 XDBedingung", "bedingtevorlage#17 XDBedingteVorlage", "dateniterator#18 XDDatenIterator",
        "beobachter#19 XDBeobachter", "registrierklasse#20 XDRegisterTagClass",
        "statischerinhalt#21 XDStatischerInhalt", "variable#23 XDVariable", "textvariable#24 XDTextvariable",
        "ausgabe#25 FormatGenericFixation", "globalevariablen#26 FormatFixationVariableDeclarations",
        "fixierungsklasse#27 FormatFixationExternalCall", "index#28 XDIndex", "vorlagentrigger#29 XDVorlagenTrigger", "konfigurationen#30 XDKonfigurationen",
        "konfiguration#31 XDKonfiguration", "komponente#32 XDKomponente", "indexierterblock#34/34 XDIndexierterBlock",
        "statischerinhaltmzi#22 XDStatischerInhalt", "mehrspaltenbereich#5 XDMehrspaltenbereich",
        "mehrfachangabe#39 XDMehrfachangabe", "ueberschriftenfolge#36 XDStatischerBlock",
        "statischerblock#36 XDStatischerBlock", "aufzaehlung#36 XDAufzaehlung", "ueberschrift#37 XDUeberschrift",
        "text#38 XDUeberschrift", "angabe#9 XDAngabe", "indexierterblock#34/8 XDIndexierterBlock",
        "indexierterblock#34/11 XDIndexierterBlock", "indexierterblock#34/16 XDIndexierterBlock",
        "indexierterblock#34/35 XDIndexierterBlock",
        // registered by the document: the class's own tag name, the registered tag id
        "TestPlatzierbar#77 TestPlatzierbar", "TestPlatzierbar#0 TestPlatzierbar"};
    // Equality works both ways: a tag missing from the fixture fails, and so does a new one in the
    // fixture that is not listed above.
    EXPECT_EQ(expected, seen);
}

// A root other than <vemoprint> is accepted as a tree, but getConfigurationRoot gives null for it.
// It also gives null on a parser that has not parsed anything yet, so callers must check the
// result in both cases.
TEST(XDParserTree, RootOfAnotherClassGivesNoConfigurationRoot) {
    XDParser parser;
    parser.parseString("<konfigurationen/>", VEMOPRINT_XML_ENCODING_DEFAULT);
    ASSERT_TRUE(parser.getRoot());
    EXPECT_EQ(nullptr, parser.getConfigurationRoot());
    XDParser empty;
    EXPECT_EQ(nullptr, empty.getConfigurationRoot());
}

// The single child "angabe" shows that the second parse replaces the tree instead of adding to it.
// The unclosed <feld> then throws, and the unchanged root pointer shows that a failed parse leaves
// the earlier tree in place.
TEST(XDParserTree, SecondParseReplacesTreeAndFailedParseKeepsIt) {
    XDParser parser;
    parser.parseString("<vemoprint><feld name=\"eins\"/></vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
    parser.parseString("<vemoprint><angabe name=\"zwei\"/></vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
    XDConfig* root = parser.getConfigurationRoot();
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(1u, root->getChildren().size());
    EXPECT_EQ("angabe", root->getChildren().front()->getTagname());

    EXPECT_THROW(parser.parseString("<vemoprint><feld></vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT),
                 IncorrectXMLException);
    EXPECT_EQ(root, parser.getConfigurationRoot());
}

// A registration replaces the default class for the elements after it only;
// of two registrations of one name the later one wins. Elements created by
// class name keep the tag name their class gives them.
TEST(XDParserTree, RegistrationsHoldFromTheirPlaceOn) {
    desctest::ScopedTestObjectFactory factory;
    XDParser parser;
    parser.parseString("<vemoprint>"
                       "<feld name=\"vorher\"/>"
                       "<registrierklasse klassenname=\"TestPlatzierbar\" elementname=\"feld\"/>"
                       "<feld name=\"nachher\"/>"
                       "<registrierklasse klassenname=\"TestZweitesElement\" elementname=\"feld\" __tagid=\"5\"/>"
                       "<feld name=\"zuletzt\"/>"
                       "<registrierklasse klassenname=\"TestPlatzierbar\"/>"
                       "<registrierklasse elementname=\"ohneklasse\"/>"
                       "</vemoprint>",
                       VEMOPRINT_XML_ENCODING_DEFAULT);
    std::vector<std::string> classes;
    for (const XMLConfigObject::xmlconfig_object_ptr_t& child : parser.getRoot()->getChildren()) {
        // Registrations are children of the root too and are left out here, so that only the
        // elements they act on are compared.
        if (child->getTagname() != XD_TAG_NAME_registerclass) {
            classes.push_back(classNameOf(child.get()) + "#" + std::to_string(child->getTagId()));
        }
    }
    // "vorher" precedes any registration and stays XDFeld with id 9. "nachher" gets the first
    // registered class, with id 0 because no __tagid was given, and "zuletzt" the second one with
    // id 5. The last two registrations lack an element name or a class name; they neither stop the
    // parse nor add an element here.
    EXPECT_EQ((std::vector<std::string>{"XDFeld#9", "TestPlatzierbar#0", "TestZweitesElement#5"}), classes);
}
