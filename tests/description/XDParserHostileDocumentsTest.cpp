// Hostile page descriptions, each with its outcome; time and peak memory of
// the refusals are measured by the benchmark.
#include "DescriptionTestDoubles.h"
#include "TestSupport.h"

#include "description/xml/XDIndex.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "util/IncorrectXMLException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// One entity of 100000 characters is referenced 9000 times. The document has about 127 KB (9000 *
// 3 for the references plus the entity), but expands to 900 million characters. The flag puts the
// references into an attribute value or into element text, which run into different limits in the
// table below.
std::string quadratic(bool inAttribute) {
    std::string references;
    for (int i = 0; i < 9000; ++i) {
        references += "&e;";
    }
    const std::string body = inAttribute ? "<variable varname=\"v\" varstringwert=\"" + references + "\"/>"
                                         : "<textvariable varname=\"v\">" + references + "</textvariable>";
    return "<?xml version=\"1.0\"?><!DOCTYPE vemoprint [<!ENTITY e \"" + std::string(100000, 'x') +
           "\">]><vemoprint>" + body + "</vemoprint>";
}

// Each entity from l1 to l9 refers ten times to the one before it, so &l9; stands for 10^9 times
// "lol", three billion characters, from a document of less than 1 KB.
std::string billionLaughs() {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE vemoprint [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        xml += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) {
            xml += "&l" + std::to_string(i - 1) + ";";
        }
        xml += "\">";
    }
    return xml + "]><vemoprint><textvariable varname=\"v\">&l9;</textvariable></vemoprint>";
}

struct Hostile {
    // Also the source of the test name, so titles must stay distinct once their blanks have become
    // underscores.
    const char* title;
    std::string xml;
    // The beginning of the expected message; what follows it is not compared.
    const char* reason;
};

const char* const TEXT_LIMIT = "Text und Attributwerte der XML uebersteigen die Dokumentgroesse";
const char* const MEMORY_LIMIT = "Entitaetenexpansion uebersteigt den Speicherrahmen des XML-Parsers";
const char* const DEPTH_LIMIT = "Seitenbeschreibung ist tiefer als 256 Ebenen verschachtelt - Abbruch";

class XDParserHostileDocument : public ::testing::TestWithParam<Hostile> {};

// A small valid document is parsed first so that there is a tree to lose. The refusal must then
// come as an IncorrectXMLException with the expected reason and leave the root in place; an
// exception of another type is not caught here and fails the test.
TEST_P(XDParserHostileDocument, IsRefusedAndTheParserKeepsItsTree) {
    const Hostile& input = GetParam();
    XDParser parser;
    parser.parseString("<vemoprint/>", VEMOPRINT_XML_ENCODING_DEFAULT);
    XMLConfigObject* before = parser.getRoot().get();
    try {
        parser.parseString(input.xml, VEMOPRINT_XML_ENCODING_DEFAULT);
        FAIL() << "accepted";
    } catch (const IncorrectXMLException& e) {
        // Position 0 demands that the reason opens the message; a match further in gives another
        // position and fails.
        EXPECT_EQ(0u, desctest::reasonOf(e.getMessage()).find(input.reason)) << e.getMessage();
    }
    // Only the addresses are compared, so the check does not touch the old root even if the parser
    // had dropped it.
    EXPECT_EQ(before, parser.getRoot().get());
}

// 257 levels is the smallest depth above the 256 that the message names. The unclosed variant must
// give the same depth message, so the limit has to take effect before the missing end tags are
// noticed.
INSTANTIATE_TEST_SUITE_P(
    Table, XDParserHostileDocument,
    ::testing::Values(Hostile{"quadratic text", quadratic(false), TEXT_LIMIT},
                      Hostile{"quadratic attribute", quadratic(true), MEMORY_LIMIT},
                      Hostile{"billion laughs", billionLaughs(), "Ausnahmefehler beim Parsen der XML!"},
                      Hostile{"257 levels", desctest::nested(257, true), DEPTH_LIMIT},
                      Hostile{"100000 levels", desctest::nested(100000, true), DEPTH_LIMIT},
                      Hostile{"100000 levels unclosed", desctest::nested(100000, false), DEPTH_LIMIT},
                      Hostile{"1000000 levels", desctest::nested(1000000, true), DEPTH_LIMIT}),
    [](const ::testing::TestParamInfo<Hostile>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "billion laughs"
        // becomes "billion_laughs". The cast is needed because isalnum is undefined for negative
        // char values.
        std::string name;
        for (const char* c = info.param.title; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// Numbers out of range are refused per attribute: an error line naming it,
// and the attribute counts as absent, so that its default holds.
TEST(XDParserNumbers, OutOfRangeNumbersAndNegativeTagIdsAreRefused) {
    desctest::ScopedTestObjectFactory factory;
    ScopedLogCapture capture(Level::Error);
    XDParser parser;
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits, so a wrapped number
    // would show up as 1 (or -1 for ypos) rather than as absent.
    parser.parseString("<vemoprint>"
                       "<registrierklasse klassenname=\"TestPlatzierbar\" elementname=\"p\" __tagid=\"-1\"/>"
                       "<registrierklasse klassenname=\"TestPlatzierbar\" elementname=\"q\" __tagid=\"4294967297\"/>"
                       "<registrierklasse klassenname=\"TestPlatzierbar\" elementname=\"r\" __tagid=\"+77 \"/>"
                       "<p xpos=\"99999999999999999999\" ypos=\"-4294967297\" breite=\"12mm\" hoehe=\"-3\"/><q/><r/>"
                       "<index wert=\"4294967297\"/><index wert=\"-2147483648\"/></vemoprint>",
                       VEMOPRINT_XML_ENCODING_DEFAULT);
    XMLConfigObject::xmlconfig_object_list_t children = parser.getRoot()->getChildren();
    // Three registrations, p, q, r and two index elements: the registrations stay in the tree as
    // children.
    ASSERT_EQ(8u, children.size());
    // Drops the registrations so that p comes first. The list is a copy, so the tree itself keeps
    // its children.
    children.erase(children.begin(), std::next(children.begin(), 3));

    desctest::TestPlatzierbar* p = dynamic_cast<desctest::TestPlatzierbar*>(children.front().get());
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0u, p->getTagId());
    EXPECT_FALSE(p->isXposSet());
    EXPECT_EQ(0, p->getXpos());
    EXPECT_FALSE(p->isYposSet());
    EXPECT_EQ(12, p->getBreite());
    EXPECT_EQ(-3, p->getHoehe()); // a sign in a signed attribute is fine
    children.pop_front();
    // The id of q is refused as out of range and stays 0; a wrapped value would be 1.
    EXPECT_EQ(0u, children.front()->getTagId());
    children.pop_front();
    // "+77 " counts as 77: neither the plus sign nor the trailing blank is an error.
    EXPECT_EQ(77u, children.front()->getTagId());
    children.pop_front();
    XDIndex* outOfRange = dynamic_cast<XDIndex*>(children.front().get());
    XDIndex* smallest = dynamic_cast<XDIndex*>(children.back().get());
    ASSERT_NE(nullptr, outOfRange);
    ASSERT_NE(nullptr, smallest);
    EXPECT_FALSE(outOfRange->isWertSet());
    EXPECT_TRUE(smallest->isWertSet());
    // Written as a difference because 2147483648 does not fit into an int, so negating it would
    // not give an int constant.
    EXPECT_EQ(-2147483647 - 1, smallest->getWert());

    const auto& sink = capture.sink();
    EXPECT_TRUE(sink.contains(Level::Error, "Ungueltige Tag-ID: __tagid=\"-1\" - wird ignoriert"));
    for (const char* line : {"__tagid=\"4294967297\"", "xpos=\"99999999999999999999\"", "ypos=\"-4294967297\"",
                             "wert=\"4294967297\""}) {
        EXPECT_TRUE(sink.contains(Level::Error, std::string("Zahlenwert ausserhalb des Wertebereichs: ") + line +
                                                    " - wird ignoriert"))
            << line;
    }
    // One line for the negative tag id and four for the numbers out of range. The total also shows
    // that "12mm", "-3", "+77 " and -2147483648 were read without an error line.
    EXPECT_EQ(5u, sink.records().size());
}

} // namespace
