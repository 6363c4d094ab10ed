/*
 * Feeds the parser documents it must refuse and checks the exception type, the reason and the
 * nested cause, and that no root or stray object is left behind. Further tests cover what must
 * hold around a parse: registered tags end with their document, text comes back as ISO-8859-15,
 * and nesting is limited. Inputs that create classes by name depend on the global objectFactory,
 * so the table states for each row whether one is installed.
 */
#include "DescriptionTestDoubles.h"
#include "TestSupport.h"

#include "description/xml/XDConfig.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDRegisterTagClass.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDTextvariable.h"
#include "util/IllegalStateException.h"
#include "util/IncorrectXMLException.h"
#include "util/PrintException.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <typeinfo>

namespace {

// Says whether the global objectFactory is null or the one with the test doubles while a row is
// parsed.
enum FactoryKind { NO_FACTORY, TEST_FACTORY };

// One refused document. The title also becomes the test name, so titles must stay distinct after
// their special characters are replaced. The document is a std::string because some rows build it
// at run time.
struct BadInput {
    const char* title;
    FactoryKind factory;
    std::string xml;
    const char* reason; // the reason of the IncorrectXMLException
    const char* cause;  // the reason of its cause; "" when it has none
};

// Each of the entities l1 to l9 refers ten times to the one before it. Expanding l9 in full would
// give 10^9 copies of l0 from a document of a few hundred bytes, so the parser has to give up
// instead of expanding it.
std::string entityBomb() {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE vemoprint [<!ENTITY l0 \"hahahahahahahahahaha\">";
    for (int i = 1; i < 10; ++i) {
        xml += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) {
            xml += "&l" + std::to_string(i - 1) + ";";
        }
        xml += "\">";
    }
    return xml + "]><vemoprint><textvariable varname=\"x\">&l9;</textvariable></vemoprint>";
}

// The general reason for failures during the parse; where a row expects details, they are in the
// cause.
const char* const PARSE_ERROR = "Ausnahmefehler beim Parsen der XML!";

class XDParserBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(XDParserBadInput, ThrowsIncorrectXMLExceptionWithReason) {
    const BadInput& input = GetParam();
    desctest::ScopedTestObjectFactory factory;
    // Declared after the factory guard, so the global is null by default. On exit this guard first
    // writes back the pointer to the test factory, then the outer one restores the original, which
    // also undoes the assignment below. Swapping the two declarations would break that order.
    desctest::ScopedNoObjectFactory noFactory;
    if (input.factory == TEST_FACTORY) {
        objectFactory = factory.get();
    }
    XDParser parser;
    try {
        parser.parseString(input.xml, VEMOPRINT_XML_ENCODING_DEFAULT);
        FAIL() << "no exception for: " << input.title;
    } catch (const PrintException& e) {
        // The handler catches the base class and compares the dynamic type, so a different
        // PrintException is reported as a mismatch with its message still checked.
        EXPECT_EQ(typeid(IncorrectXMLException), typeid(e));
        const std::string reason = desctest::reasonOf(e.getMessage());
        const std::string separator = " ---- ";
        // The reason may carry the message of a cause after the separator. Without a separator,
        // cut is npos: substr(0, npos) yields the whole reason and the cause is taken as empty.
        const size_t cut = reason.find(separator);
        EXPECT_EQ(input.reason, reason.substr(0, cut));
        EXPECT_EQ(input.cause,
                  cut == std::string::npos ? "" : desctest::reasonOf(reason.substr(cut + separator.size())));
    }
    EXPECT_FALSE(parser.getRoot());
    // For the KeineKomponente row an object is created and then rejected because it is no element.
    // The count returns to zero only if the rejected object is deleted.
    EXPECT_EQ(0, desctest::KeineKomponente::liveInstances);
}

// Registers the class for the tag x and uses the tag at once, so a row fails whether the class is
// refused at registration or when the element is created.
std::string registering(const std::string& className) {
    return "<vemoprint><registrierklasse klassenname=\"" + className + "\" elementname=\"x\"/><x/></vemoprint>";
}

// Tag names are case-sensitive, so Feld and VEMOPRINT fail like any unknown tag. An empty
// indexgroesse is treated like a missing one. The unresolved IDREF is the one row whose reason is
// not the general parse error.
INSTANTIATE_TEST_SUITE_P(
    Table, XDParserBadInput,
    ::testing::Values(
        BadInput{"malformed", NO_FACTORY, "<vemoprint><feld></vemoprint>", PARSE_ERROR, ""},
        BadInput{"no xml", NO_FACTORY, "kein xml", PARSE_ERROR, ""}, BadInput{"empty", NO_FACTORY, "", PARSE_ERROR, ""},
        BadInput{"unregistered tag", NO_FACTORY, "<vemoprint><unbekannt/></vemoprint>", PARSE_ERROR,
                 "Unable to find Objekt for tag: unbekannt"},
        BadInput{"capital letter", NO_FACTORY, "<vemoprint><Feld/></vemoprint>", PARSE_ERROR,
                 "Unable to find Objekt for tag: Feld"},
        BadInput{"capital root", NO_FACTORY, "<VEMOPRINT/>", PARSE_ERROR, "Unable to find Objekt for tag: VEMOPRINT"},
        BadInput{"idref without id", NO_FACTORY, "<vemoprint><feld IDREF=\"fehlt\"/><vorlage ID=\"da\"/></vemoprint>",
                 "XML fragment contains IDREFs with no related IDs", ""},
        BadInput{"indexierterblock without indexgroesse", NO_FACTORY,
                 "<vemoprint><indexierterblock name=\"i\"/></vemoprint>", PARSE_ERROR,
                 "Parameter >indexgroesse< wurde nicht gesetzt!"},
        BadInput{"indexierterblock with empty indexgroesse", NO_FACTORY,
                 "<vemoprint><indexierterblock indexgroesse=\"\"/></vemoprint>", PARSE_ERROR,
                 "Parameter >indexgroesse< wurde nicht gesetzt!"},
        BadInput{"registered tag before its registration", TEST_FACTORY,
                 "<vemoprint><x/><registrierklasse klassenname=\"TestPlatzierbar\" elementname=\"x\"/></vemoprint>",
                 PARSE_ERROR, "Unable to find Objekt for tag: x"},
        BadInput{"registered class unknown", TEST_FACTORY, registering("GibtEsNicht"), PARSE_ERROR,
                 "Unable to find allocator for class: AllocatorGibtEsNicht"},
        BadInput{"registered class no element", TEST_FACTORY, registering("KeineKomponente"), PARSE_ERROR,
                 "Allocation of object failed for tag name: x"},
        BadInput{"registered class allocates null", TEST_FACTORY, registering("Leer"), PARSE_ERROR,
                 "Allocation of object failed for tag name: x"},
        BadInput{"registration without object factory", NO_FACTORY, registering("TestPlatzierbar"), PARSE_ERROR,
                 "Allocation of object failed for tag name: x"},
        BadInput{"external entity", NO_FACTORY,
                 "<!DOCTYPE vemoprint [<!ENTITY ext SYSTEM \"file:///etc/hostname\">]>"
                 "<vemoprint><textvariable varname=\"x\">&ext;</textvariable></vemoprint>",
                 PARSE_ERROR, "Externe Entitaet wird nicht geladen: file:///etc/hostname"},
        BadInput{"entity bomb", NO_FACTORY, entityBomb(), PARSE_ERROR, ""}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
        // Test names may hold only letters, digits and underscores, so "no xml" becomes "no_xml".
        // The cast is needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.title; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(XDParserDocuments, RegisteredTagIsUnknownInTheNextDocument) {
    desctest::ScopedTestObjectFactory factory;
    XDParser first;
    first.parseString(
        "<vemoprint><registrierklasse klassenname=\"TestPlatzierbar\" elementname=\"x\"/><x/></vemoprint>",
        VEMOPRINT_XML_ENCODING_DEFAULT);
    // The registration element stays in the tree next to the element it made possible, hence two
    // children.
    ASSERT_EQ(2u, first.getRoot()->getChildren().size());
    // The object factory is still installed and the first parser still alive, so the failure shows
    // that the registration itself is limited to one document.
    XDParser second;
    try {
        second.parseString("<vemoprint><x/></vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
        FAIL() << "the registration reached another document";
    } catch (const IncorrectXMLException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Unable to find Objekt for tag: x"));
    }
}

// Page descriptions are ISO-8859-15: umlauts and the euro sign come back as
// the same bytes, in text content and in attributes.
TEST(XDParserDocuments, Iso885915BytesSurviveTheParse) {
    const std::string umlauts = "\344\366\374\304\326\334\337 \244 100";
    XDParser parser;
    parser.parseString("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><textvariable varname=\"" + umlauts +
                           "\">" + umlauts + "</textvariable></vemoprint>",
                       VEMOPRINT_XML_ENCODING_DEFAULT);
    // front() is the textvariable, the sole child of the root; the pointer is valid as long as the
    // parser keeps its tree.
    XDTextvariable* variable = dynamic_cast<XDTextvariable*>(parser.getRoot()->getChildren().front().get());
    ASSERT_NE(nullptr, variable);
    EXPECT_EQ(umlauts, variable->getTextVar());
    EXPECT_EQ(umlauts, variable->getVarname());
}

TEST(XDParserDocuments, Utf8TextNamedByTheCallerBecomesIso885915) {
    XDParser parser;
    // The document has no XML declaration, so the encoding argument decides. The two-byte a umlaut
    // becomes \344 and the three-byte euro sign becomes \244, one byte each.
    parser.parseString("<vemoprint><textvariable varname=\"v\">\303\244 \342\202\254</textvariable></vemoprint>",
                       "UTF-8");
    XDTextvariable* variable = dynamic_cast<XDTextvariable*>(parser.getRoot()->getChildren().front().get());
    ASSERT_NE(nullptr, variable);
    EXPECT_EQ("\344 \244", variable->getTextVar());
}

} // namespace


TEST(XDParserDocuments, NestingDepthIsBounded) {
    XDParser parser;
    // nested() counts the root as the first level, so with the limit of 256 this is the root and
    // 255 blocks, which still parses. One more level is refused, and here the reason stands in the
    // outer message without a cause.
    parser.parseString(desctest::nested(XDParser::MAX_ELEMENT_DEPTH, true), VEMOPRINT_XML_ENCODING_DEFAULT);
    EXPECT_NE(nullptr, parser.getConfigurationRoot());
    try {
        parser.parseString(desctest::nested(XDParser::MAX_ELEMENT_DEPTH + 1, true), VEMOPRINT_XML_ENCODING_DEFAULT);
        FAIL() << "no exception";
    } catch (const IncorrectXMLException& e) {
        EXPECT_EQ("Seitenbeschreibung ist tiefer als 256 Ebenen verschachtelt - Abbruch",
                  desctest::reasonOf(e.getMessage()));
    }
}

// Very deep documents, complete or broken off, are refused without exhausting the stack.
TEST(XDParserDocuments, VeryDeepDocumentsFailCleanly) {
    // The document that breaks off has no closing tags at all, so it is malformed as well as too
    // deep. Both forms must end in the same exception type and leave no root.
    for (bool closed : {true, false}) {
        XDParser parser;
        EXPECT_THROW(parser.parseString(desctest::nested(100000, closed), VEMOPRINT_XML_ENCODING_DEFAULT),
                     IncorrectXMLException);
        EXPECT_FALSE(parser.getRoot());
    }
}

// Outside a parse there is no reader to register with.
TEST(XDParserDocuments, RegistrationNeedsTheParsingReader) {
    // The element is built by hand, so no parser has given it a reader. Registration happens in
    // setParameters; both attributes are present, which leaves the missing reader as the cause.
    // With no parse around it, the IllegalStateException arrives unwrapped.
    XDRegisterTagClass registration(XD_TAG_NAME_registerclass);
    XMLConfigObject::parameter_map_t attributes;
    attributes["klassenname"] = "TestPlatzierbar";
    attributes["elementname"] = "x";
    try {
        registration.setParameters(attributes);
        FAIL() << "no exception";
    } catch (const IllegalStateException& e) {
        EXPECT_EQ("No XMLConfig instance given!", desctest::reasonOf(e.getMessage()));
    }
}
