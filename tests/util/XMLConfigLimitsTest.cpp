// Hostile documents through XMLConfig alone: each is refused while it is read
// (or parses, where it is harmless). Time and peak memory are the benchmark's.
#include "util/IncorrectXMLException.h"
#include "util/XMLConfig.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>

#include <cctype>
#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// A minimal element: the attribute "wert" and the text body end up in the members whose addresses
// the constructor registers.
class Node : public XMLConfigObject {
public:
    explicit Node(const std::string& tag) : XMLConfigObject(tag) {
        addAttributeParameter("wert", PARAMETER_TYPE_STRING, &wert, nullptr);
        addTextBody(&text, nullptr);
    }
    static XMLConfigObject* allocate(std::string& tag, void*) { return new Node(tag); }
    std::string wert;
    std::string text;
};

// One entity of entityBytes characters, used uses times in text or in an attribute.
std::string quadratic(size_t entityBytes, int uses, bool inAttribute) {
    // With 100000 characters and 9000 uses, references of 27000 characters stand for 900 million,
    // while the document itself stays near 127000.
    std::string references;
    for (int i = 0; i < uses; ++i) {
        references += "&e;";
    }
    const std::string body = inAttribute ? "<a wert=\"" + references + "\"/>" : "<a>" + references + "</a>";
    return "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"" + std::string(entityBytes, 'x') + "\">]>" + body;
}

// Each entity from l1 to l9 repeats the one before it ten times, so the single reference to l9
// stands for 10^9 times "lol", three thousand million characters.
std::string billionLaughs() {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        xml += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) {
            xml += "&l" + std::to_string(i - 1) + ";";
        }
        xml += "\">";
    }
    return xml + "]><a>&l9;</a>";
}

// With closed set to false the end tags are missing; the depth limit has to be met while reading,
// before the unfinished document can be reported.
std::string nested(int levels, bool closed) {
    std::string xml;
    for (int i = 0; i < levels; ++i) {
        xml += "<a>";
    }
    if (closed) {
        for (int i = 0; i < levels; ++i) {
            xml += "</a>";
        }
    }
    return xml;
}

const char* const PARSE_ERROR = "Ausnahmefehler beim Parsen der XML!";
const char* const TEXT_LIMIT =
    "Text und Attributwerte der XML uebersteigen die Dokumentgroesse um mehr als 1048576 Zeichen - Abbruch";
// Ends before the figure that follows, since the test compares only the start of the reason.
const char* const MEMORY_LIMIT = "Entitaetenexpansion uebersteigt den Speicherrahmen des XML-Parsers von";
const char* const DEPTH_LIMIT = "Seitenbeschreibung ist tiefer als 256 Ebenen verschachtelt - Abbruch";

struct Hostile {
    const char* title;
    std::string xml;
    const char* reason; // the start of the refusal's reason; null: the document parses
};

class XMLConfigHostileDocument : public ::testing::TestWithParam<Hostile> {};

TEST_P(XMLConfigHostileDocument, EndsAsExpected) {
    const Hostile& input = GetParam();
    ScopedLogCapture capture(Level::Fatal);
    XMLConfig reader;
    reader.registerClass("a", &Node::allocate, 1, nullptr);
    // Reaching the return without an exception is part of the check: a harmless expansion must
    // parse.
    if (input.reason == nullptr) {
        EXPECT_TRUE(reader.parseString(input.xml, "ISO-8859-15"));
        return;
    }
    try {
        reader.parseString(input.xml, "ISO-8859-15");
        FAIL() << "accepted";
    } catch (const IncorrectXMLException& e) {
        const std::string message = e.getMessage();
        const std::string reason = message.substr(message.find("Grund: ") + 7);
        EXPECT_EQ(0u, reason.find(input.reason)) << reason;
        // A refusal is also logged as Fatal, not only thrown.
        EXPECT_FALSE(capture.sink().records().empty());
    }
}

// The rows stand on both sides of the limits. 1000 characters used 1100 times give 1100000, more
// than the document of about 4400 characters plus 1048576, while 900 uses give 900000 and pass.
// The six million characters of the large document are part of the document itself, so they do not
// exceed its size. The same 9000 uses meet the text limit as text and the memory limit as an
// attribute.
INSTANTIATE_TEST_SUITE_P(
    Table, XMLConfigHostileDocument,
    ::testing::Values(Hostile{"quadratic text", quadratic(100000, 9000, false), TEXT_LIMIT},
                      Hostile{"quadratic attribute", quadratic(100000, 9000, true), MEMORY_LIMIT},
                      Hostile{"text just past the limit", quadratic(1000, 1100, false), TEXT_LIMIT},
                      Hostile{"attribute just past the limit", quadratic(1000, 1100, true), TEXT_LIMIT},
                      Hostile{"expansion within the limit", quadratic(1000, 900, false), nullptr},
                      Hostile{"attribute expansion within the limit", quadratic(1000, 900, true), nullptr},
                      Hostile{"large document without entities",
                              "<a wert=\"" + std::string(3000000, 'w') + "\">" + std::string(3000000, 't') + "</a>",
                              nullptr},
                      Hostile{"billion laughs", billionLaughs(), PARSE_ERROR},
                      Hostile{"256 levels", nested(256, true), nullptr},
                      Hostile{"257 levels", nested(257, true), DEPTH_LIMIT},
                      Hostile{"100000 levels", nested(100000, true), DEPTH_LIMIT},
                      Hostile{"100000 levels unclosed", nested(100000, false), DEPTH_LIMIT}),
    [](const ::testing::TestParamInfo<Hostile>& info) {
        std::string name;
        for (const char* c = info.param.title; *c != '\0'; ++c) {
            // Test names may not contain blanks, so "256 levels" becomes "256_levels". The cast is
            // needed because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// A source handed in directly is measured as a whole: the same limits hold.
TEST(XMLConfigInputSource, LimitsHoldForASourceOfUnknownSize) {
    for (bool hostile : {false, true}) {
        const std::string xml = hostile ? quadratic(1000, 1100, false) : quadratic(1000, 900, false);
        XMLConfig reader;
        reader.registerClass("a", &Node::allocate, 1, nullptr);
        // The last argument false leaves the bytes with xml, which is declared first and so
        // outlives the source.
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "quelle", false);
        if (!hostile) {
            XMLConfig::object_ptr_t root = reader.parseInputSource(source);
            ASSERT_TRUE(root);
            // 900 uses of 1000 characters arrive in full.
            EXPECT_EQ(900000u, dynamic_cast<Node*>(root.get())->text.size());
            continue;
        }
        try {
            reader.parseInputSource(source);
            FAIL() << "accepted";
        } catch (const IncorrectXMLException& e) {
            EXPECT_NE(std::string::npos, e.getMessage().find(TEXT_LIMIT));
        }
    }
}

// A tree of any depth, however it was built, is released without recursion.
TEST(XMLConfigObjectRelease, DeepChainIsReleasedIteratively) {
    XMLConfigObject::xmlconfig_object_ptr_t root(new Node("a"));
    // After each round only the parent holds the child, so this raw pointer stays valid as long as
    // root is held.
    XMLConfigObject* tail = root.get();
    for (int i = 0; i < 300000; ++i) {
        XMLConfigObject::xmlconfig_object_ptr_t child(new Node("a"));
        tail->addChild(child);
        tail = child.get();
    }
    // Releases 300001 nodes in one go; a destructor that calls itself through the children would
    // need stack for every level.
    root.reset();
}

// A subtree held elsewhere outlives the release of its parent.
TEST(XMLConfigObjectRelease, SubtreeHeldElsewhereSurvives) {
    XMLConfigObject::xmlconfig_object_ptr_t root(new Node("a"));
    XMLConfigObject::xmlconfig_object_ptr_t kept(new Node("b"));
    XMLConfigObject::xmlconfig_object_ptr_t grandchild(new Node("c"));
    root->addChild(kept);
    kept->addChild(grandchild);
    // From here on only kept holds the grandchild.
    grandchild.reset();
    // Taking the tree apart has to stop at kept, which has another holder; otherwise its child
    // would be lost.
    root.reset();
    ASSERT_EQ(1u, kept->getChildren().size());
    EXPECT_EQ("c", kept->getChildren().front()->getTagname());
}

} // namespace
