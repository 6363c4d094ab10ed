/*
 * Checks the channel that writes a static and a dynamic node tree as an indented XML dump, without
 * an engine around it. A channel gets its parameters first, then prepareOutput, addStaticOutput,
 * addDynamicOutput and finalizeOutput in this order; dump() makes these calls against a target in
 * memory. The tests compare bytes, ask xmllint or parse the dump back with Xerces, and vary flags,
 * variable names and data. Later ones cover refused writes, the dump file used when no writer is
 * given, and the registration in the object factory.
 */
#include "output/support/OutputTestSupport.h"

#include "output/dump/OutputChannelDump.h"
#include "output/dump/OutputChannelDumpInit.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/OutputChannelException.h"

#include <vemo/exception/VemoException.h>
#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>

#include "support/LogLineSupport.h"

#include <vemo/xml/XmlUtils.h>

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::output::OutputWriter;
using vemo::print::output::OutputWriterVEmOBuffer;
using vemo::print::output::xml::OutputChannelDump;
using vemo::xml::StrX;

namespace {

// The closing line break belongs to the declaration, so expected texts can go on with "<xmldump>"
// directly.
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n";

typedef std::vector<std::pair<std::string, std::string> > parameters_t;

// The parameters have to be in place before prepareOutput, which is where a parameter of the wrong
// type comes to light.
BaseIntrusivePtr<OutputChannelDump> channelWith(const parameters_t& parameters) {
    BaseIntrusivePtr<OutputChannelDump> channel(new OutputChannelDump());
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    for (size_t i = 0; i < parameters.size(); ++i) {
        map->setStringVariable(parameters[i].first, parameters[i].second);
    }
    channel->setParameters(map);
    return channel;
}

// The four calls of one request over the two roots.
std::string dump(OutputChannelDump& channel, OutputNode* staticRoot, OutputNode* dynamicRoot) {
    MemoryTarget target;
    vemo::util::VemoTypedMap typedParameters;
    std::string name = "xml";
    // The calls answer 1 on success; the file tests further down see 2 for a file name that is
    // refused.
    EXPECT_EQ(1, channel.prepareOutput(name, target.writer, typedParameters));
    // Either root may be null, which gives an empty section element.
    EXPECT_EQ(1, channel.addStaticOutput(staticRoot));
    EXPECT_EQ(1, channel.addDynamicOutput(dynamicRoot));
    EXPECT_EQ(1, channel.finalizeOutput());
    // The indent level is back at -1 after the finish. A part that raised it without lowering it
    // again would show here, even if the text looked right.
    EXPECT_EQ(-1, channel.getIndent());
    return target.text();
}

// The example of the dump format: a fixation under the static root, a
// complex node with a complex child under the dynamic root.
struct ExampleTree {
    // The nodes get plain pointers to these formats and do not own them. As members declared
    // before the roots, the formats are destroyed after them.
    boost::shared_ptr<XDVorlage> f1 = vorlage("F1");
    boost::shared_ptr<XDVorlage> v2 = vorlage("V2");
    Node staticRoot = nodeOf(OutputNode::CONTAINER_BEGIN_NODE, 1);
    Node dynamicRoot = nodeOf(OutputNode::CONTAINER_BEGIN_NODE, 1);
    ExampleTree() {
        BaseIntrusivePtr<FormatContext> c7 = contextOf("fix", 7);
        c7->variables->setStringVariable("a", "x");
        c7->variables->setIntVariable("n", 5);
        Node fixation = nodeOver(c7, OutputNode::FIXATION_NODE);
        fixation->setFormatInfo(f1.get());
        staticRoot->children.push_back(fixation);

        BaseIntrusivePtr<FormatContext> c9 = contextOf("feld", 9);
        c9->variables->setUnsignedVariable("u", 3);
        Node complex = nodeOver(c9, OutputNode::COMPLEX);
        complex->setFormatInfo(v2.get());
        // This inner node has neither a format nor variables, so its dump shows no vorlage element
        // and a context with nothing in it.
        complex->children.push_back(nodeOf(OutputNode::COMPLEX, 10));
        dynamicRoot->children.push_back(complex);
    }
};

// Each level is indented by four blanks. A node's own data stands inside its node element, and
// child nodes follow after that element, not within it. The two roots appear as container elements
// without a context, although they have one with id 1.
const char* const EXAMPLE_DUMP =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
    "<xmldump>\n"
    "    <staticOutput>\n"
    "        <container>\n"
    "            <fixation>\n"
    "                <node>\n"
    "                    <vorlage ref=\"F1\"/>\n"
    "                    <context id=\"7\">\n"
    "                        <variable name=\"a\" type=\"std::string\">x</variable>\n"
    "                        <variable name=\"n\" type=\"int\">5</variable>\n"
    "                    </context>\n"
    "                </node>\n"
    "            </fixation>\n"
    "        </container>\n"
    "    </staticOutput>\n"
    "    <dynamicOutput>\n"
    "        <container>\n"
    "            <complexNode>\n"
    "                <node>\n"
    "                    <vorlage ref=\"V2\"/>\n"
    "                    <context id=\"9\">\n"
    "                        <variable name=\"u\" type=\"unsigned\">3</variable>\n"
    "                    </context>\n"
    "                </node>\n"
    "                <complexNode>\n"
    "                    <node>\n"
    "                        <context id=\"10\">\n"
    "                        </context>\n"
    "                    </node>\n"
    "                </complexNode>\n"
    "            </complexNode>\n"
    "        </container>\n"
    "    </dynamicOutput>\n"
    "</xmldump>\n";

} // namespace

TEST(OutputChannelDump, WritesTheExampleTreeByteForByte) {
    ExampleTree tree;
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({});
    const std::string text = dump(*channel, tree.staticRoot.get(), tree.dynamicRoot.get());
    EXPECT_EQ(EXAMPLE_DUMP, text);
    ScratchDir dir;
    // The byte comparison alone would also pass if the expected text itself were malformed, so
    // xmllint looks at it as well.
    CommandResult lint = xmllintCheck(dir, text);
    EXPECT_EQ(0, lint.exitCode) << lint.output;
}

// The flag list may be parted by commas, blanks or semicolons, and the three cases use one kind
// each. Switching off containerBegin also removes the closing container tag, as the second case
// shows without naming containerEnd. The sections staticOutput and dynamicOutput stay even with
// everything in them switched off.
TEST(OutputChannelDump, DisabledElementsLeaveTheirPartsOut) {
    struct Case {
        const char* disabled;
        const char* expectedAfterDeclaration;
    };
    const Case cases[] = {
        {"fixations,complexNodes,containerBegin,containerEnd,contexts",
         "<xmldump>\n    <staticOutput>\n    </staticOutput>\n    <dynamicOutput>\n    </dynamicOutput>\n"
         "</xmldump>\n"},
        // Without containers the type elements stand one level shallower.
        {"containerBegin contexts",
         "<xmldump>\n    <staticOutput>\n        <fixation>\n            <node>\n"
         "                <vorlage ref=\"F1\"/>\n            </node>\n        </fixation>\n    </staticOutput>\n"
         "    <dynamicOutput>\n        <complexNode>\n            <node>\n                <vorlage ref=\"V2\"/>\n"
         "            </node>\n            <complexNode>\n                <node>\n                </node>\n"
         "            </complexNode>\n        </complexNode>\n    </dynamicOutput>\n</xmldump>\n"},
        // Nested complex nodes go with their parent.
        {"complexNodes;fixations;contexts",
         "<xmldump>\n    <staticOutput>\n        <container>\n        </container>\n    </staticOutput>\n"
         "    <dynamicOutput>\n        <container>\n        </container>\n    </dynamicOutput>\n</xmldump>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled);
        ExampleTree tree;
        BaseIntrusivePtr<OutputChannelDump> channel = channelWith({{"disableDumpElements", c.disabled}});
        EXPECT_EQ(DECLARATION + c.expectedAfterDeclaration,
                  dump(*channel, tree.staticRoot.get(), tree.dynamicRoot.get()));
    }
}

TEST(OutputChannelDump, UnsignedMaximumIsWrittenWithoutSign) {
    BaseIntrusivePtr<FormatContext> context = contextOf("gross", UINT_MAX);
    // Printed as a signed number the largest unsigned value would read -1. The context id and the
    // variable are checked apart, and INT_MIN makes sure that signed values keep their sign.
    context->variables->setUnsignedVariable("u", UINT_MAX);
    context->variables->setIntVariable("i", INT_MIN);
    Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    root->children.push_back(nodeOver(context, OutputNode::COMPLEX));
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({});
    const std::string text = dump(*channel, nullptr, root.get());
    EXPECT_NE(std::string::npos, text.find("<context id=\"4294967295\">")) << text;
    EXPECT_NE(std::string::npos, text.find("<variable name=\"u\" type=\"unsigned\">4294967295</variable>"));
    EXPECT_NE(std::string::npos, text.find("<variable name=\"i\" type=\"int\">-2147483648</variable>"));
    // A missing node gives an empty element.
    EXPECT_NE(std::string::npos, text.find("    <staticOutput>\n    </staticOutput>\n"));
}

// The order of the list sets the nesting: "teil" opens the outer element and "art" the inner one,
// and they close the other way round. The empty entry and "fehlt", which the context lacks, are
// skipped. The named elements replace complexNode for the tagged node, while its child without
// such variables keeps it.
TEST(OutputChannelDump, TagVariablesNameNestedElementsClosedInReverse) {
    BaseIntrusivePtr<FormatContext> context = contextOf("feld", 4);
    context->variables->setStringVariable("art", "Anlage");
    context->variables->setStringVariable("teil", "Zeile_\032" "1"); // a guard (LiteralText) names no element
    Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    Node tagged = nodeOver(context, OutputNode::COMPLEX);
    tagged->children.push_back(nodeOf(OutputNode::COMPLEX, 5));
    root->children.push_back(tagged);
    // Flags do not reach the tagged node; only the contexts flag still applies.
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith(
        {{"variablesAsOpeningTagnames", "teil,,fehlt,art"}, {"disableDumpElements", "contexts,containerBegin"}});
    EXPECT_EQ(DECLARATION +
                  "<xmldump>\n    <staticOutput>\n    </staticOutput>\n    <dynamicOutput>\n"
                  "        <Zeile_1>\n            <Anlage>\n                <node>\n                </node>\n"
                  "                <complexNode>\n                    <node>\n                    </node>\n"
                  "                </complexNode>\n            </Anlage>\n        </Zeile_1>\n"
                  "    </dynamicOutput>\n</xmldump>\n",
              dump(*channel, nullptr, root.get()));
}

TEST(OutputChannelDump, ContainersIgnoreTagVariablesAndWrongTypesThrow) {
    // The root has a variable "art" with a usable name, yet the dump shows the plain container
    // element.
    BaseIntrusivePtr<FormatContext> rootContext = contextOf("wurzel", 1);
    rootContext->variables->setStringVariable("art", "Wurzel");
    Node root = nodeOver(rootContext, OutputNode::CONTAINER_BEGIN_NODE);
    BaseIntrusivePtr<OutputChannelDump> channel =
        channelWith({{"variablesAsOpeningTagnames", "art"}, {"disableDumpElements", "contexts"}});
    EXPECT_EQ(DECLARATION + "<xmldump>\n    <staticOutput>\n        <container>\n        </container>\n"
                            "    </staticOutput>\n    <dynamicOutput>\n    </dynamicOutput>\n</xmldump>\n",
              dump(*channel, root.get(), nullptr));

    BaseIntrusivePtr<FormatContext> context = contextOf("feld", 2);
    // A tag variable has to be a string. The int is not converted to text but makes the call
    // throw.
    context->variables->setIntVariable("art", 3);
    Node wrong = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    wrong->children.push_back(nodeOver(context, OutputNode::COMPLEX));
    BaseIntrusivePtr<OutputChannelDump> second = channelWith({{"variablesAsOpeningTagnames", "art"}});
    MemoryTarget target;
    vemo::util::VemoTypedMap typedParameters;
    std::string name = "xml";
    // The calls are made one by one here, because the exception has to come from addDynamicOutput
    // and not from the preparation.
    ASSERT_EQ(1, second->prepareOutput(name, target.writer, typedParameters));
    EXPECT_THROW(second->addDynamicOutput(wrong.get()), IllegalArgumentException);
}

TEST(OutputChannelDump, MarkupInDataStaysWellFormed) {
    boost::shared_ptr<XDVorlage> format = vorlage("V\"<1>&");
    BaseIntrusivePtr<FormatContext> context = contextOf("feld", 3);
    context->variables->setStringVariable("wert", "<a&b>");
    // The length 10 takes in the literal's closing zero, so the value holds three control bytes
    // that XML 1.0 forbids: 0x01, 0x1F and 0x00. These are dropped, while the tab, 0x7F and the
    // euro byte 0244 stay.
    context->variables->setStringVariable("na\"me<", std::string("ctl\x01\x1f|\t\x7f\244", 10));
    context->variables->setStringVariable("tag", "1 kein Name");
    Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    Node complex = nodeOver(context, OutputNode::COMPLEX);
    complex->setFormatInfo(format.get());
    root->children.push_back(complex);
    ScopedLogCapture capture(Level::Warn);
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({{"variablesAsOpeningTagnames", "tag"}});
    const std::string text = dump(*channel, nullptr, root.get());
    // In text, "<", "&" and ">" are replaced; in the attribute values below, the double quote is
    // replaced too, as it would end the value.
    EXPECT_NE(std::string::npos, text.find("<variable name=\"wert\" type=\"std::string\">&lt;a&amp;b&gt;</variable>"));
    EXPECT_NE(std::string::npos, text.find(std::string("name=\"na&quot;me&lt;\" type=\"std::string\">ctl|\t\x7f\244<")));
    EXPECT_NE(std::string::npos, text.find("<vorlage ref=\"V&quot;&lt;1&gt;&amp;\"/>"));
    EXPECT_NE(std::string::npos, text.find("<complexNode>")); // the invalid name falls back to the type element
    // The warning gives the length of the value, 11 for "1 kein Name", in place of its text.
    EXPECT_TRUE(capture.sink().contains(Level::Warn, "Wert >[11 Zeichen]< der Variablen >tag< ist kein gueltiger"));
    ScratchDir dir;
    CommandResult lint = xmllintCheck(dir, text);
    EXPECT_EQ(0, lint.exitCode) << lint.output;
    // Reading the value back shows that it was escaped once: escaping twice would yield "&lt;"
    // here.
    CommandResult value = xpath(dir, text, "string(//variable[@name='wert'])");
    EXPECT_EQ("<a&b>\n", value.output);
}

namespace {

// The variables of a dump as an XML parser reads them back: name, value.
class VariableCollector : public xercesc::DefaultHandler {
public:
    // Opens a new entry for a variable and notes the reference of a vorlage element. Other
    // elements are passed over.
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const xercesc::Attributes& attributes) override {
        const std::string element = StrX(localname).toLatin9();
        if (element == "variable") {
            variables.emplace_back(attribute(attributes, "name"), std::string());
            inVariable = true;
        } else if (element == "vorlage") {
            refs.push_back(attribute(attributes, "ref"));
        }
    }
    // Any closing tag ends the collecting. This is enough because a variable contains text and no
    // further elements.
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { inVariable = false; }
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        // The flag keeps out the line breaks and indentation between the elements. A variable's
        // text may arrive in several pieces, so it is added to the last entry.
        if (inVariable) {
            std::vector<XMLCh> copy(chars, chars + length);
            copy.push_back(0);
            variables.back().second += StrX(copy.data()).toLatin9();
        }
    }
    // Replaces the inherited behaviour of throwing, so that the test can check the flag after the
    // parse.
    void fatalError(const xercesc::SAXParseException&) override { failed = true; }

    std::vector<std::pair<std::string, std::string> > variables;
    std::vector<std::string> refs;
    bool inVariable = false;
    bool failed = false;

private:
    static std::string attribute(const xercesc::Attributes& attributes, const char* name) {
        // transcode() allocates the string, so it has to be released by hand. The value found
        // belongs to the attributes and stays valid after the release.
        XMLCh* wanted = xercesc::XMLString::transcode(name);
        const XMLCh* value = attributes.getValue(wanted);
        xercesc::XMLString::release(&wanted);
        // A missing attribute reads as an empty string.
        return value != nullptr ? StrX(value).toLatin9() : std::string();
    }
};

// The inner block destroys reader and source before Terminate(), and the handler, owned by the
// caller, keeps the result.
void parseBack(const std::string& xml, VariableCollector& handler) {
    xercesc::XMLPlatformUtils::Initialize();
    {
        std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "dump");
        reader->parse(source);
    }
    xercesc::XMLPlatformUtils::Terminate();
}

} // namespace

// Line ends, carriage returns and tabs come back from a reader as they were:
// in text and in attribute values.
TEST(OutputChannelDump, WhiteSpaceReadsBackByteForByte) {
    // An XML reader turns CR LF and a lone CR in text into LF, and it turns tabs and line breaks
    // in attribute values into blanks. A character reference escapes both. The dump therefore
    // writes CR as a reference in either place, but LF and tab only in attributes.
    const std::vector<std::pair<std::string, std::string> > variables = {
        {"crlf", "Zeile 1\r\nZeile 2\r"},
        {"lf\nim\tNamen\r", "a\tb\nc"},
        {"nur\rcr", "\r"},
        {"tab", "\t \t"},
    };
    const std::string ref = "V\t1\n2\r3";
    boost::shared_ptr<XDVorlage> format = vorlage(ref);
    BaseIntrusivePtr<FormatContext> context = contextOf("feld", 3);
    for (const auto& v : variables) {
        context->variables->setStringVariable(v.first, v.second);
    }
    Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    Node complex = nodeOver(context, OutputNode::COMPLEX);
    complex->setFormatInfo(format.get());
    root->children.push_back(complex);
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({});
    const std::string text = dump(*channel, nullptr, root.get());
    // "\r\n" becomes "&#13;" and a real line break, so a reader restores both bytes.
    EXPECT_NE(std::string::npos, text.find(">Zeile 1&#13;\nZeile 2&#13;</variable>")) << text;
    EXPECT_NE(std::string::npos, text.find("name=\"lf&#10;im&#9;Namen&#13;\" type=\"std::string\">a\tb\nc<"));
    EXPECT_NE(std::string::npos, text.find("<vorlage ref=\"V&#9;1&#10;2&#13;3\"/>"));
    ScratchDir dir;
    CommandResult lint = xmllintCheck(dir, text);
    EXPECT_EQ(0, lint.exitCode) << lint.output;

    VariableCollector collected;
    parseBack(text, collected);
    EXPECT_FALSE(collected.failed);
    std::vector<std::pair<std::string, std::string> > expected(variables);
    // Sorting the copy keeps the test independent of the order in which the list above is written.
    std::sort(expected.begin(), expected.end()); // the context's name order
    EXPECT_EQ(expected, collected.variables);
    EXPECT_EQ(std::vector<std::string>{ref}, collected.refs);
}

// A tag variable's value names an element up to 1,000 bytes; a longer one,
// or one that is no name, gets the type element, and its warning names the
// variable and the length, never the value.
TEST(OutputChannelDump, LongOrInvalidTagValuesGetTheTypeElement) {
    struct Case {
        std::string value;
        bool named;
    };
    const std::string marker = "Name8d21Marke";
    // With the marker's 13 bytes the first value is exactly 1000 bytes long and the second 1001,
    // so the two sit on either side of the limit. The third is far beyond it, and the last is
    // short but contains a blank, control bytes and markup.
    const Case cases[] = {
        {marker + std::string(1000 - marker.size(), 'a'), true},
        {marker + std::string(1001 - marker.size(), 'a'), false},
        {marker + std::string(60000, 'b'), false},
        {marker + " \r\x01<x>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.size());
        BaseIntrusivePtr<FormatContext> context = contextOf("feld", 2);
        context->variables->setStringVariable("tag", c.value);
        Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
        root->children.push_back(nodeOver(context, OutputNode::COMPLEX));
        BaseIntrusivePtr<OutputChannelDump> channel =
            channelWith({{"variablesAsOpeningTagnames", "tag"}, {"disableDumpElements", "contexts"}});
        ScopedLogCapture capture(Level::Info);
        const std::string text = dump(*channel, nullptr, root.get());
        // One of the two elements appears, never both: the value as a name or the type element in
        // its stead.
        EXPECT_EQ(c.named, text.find("<" + c.value + ">") != std::string::npos);
        EXPECT_EQ(!c.named, text.find("<complexNode>") != std::string::npos);
        const std::string warning = "Wert >[" + std::to_string(c.value.size()) +
                                    " Zeichen]< der Variablen >tag< ist kein gueltiger XML-Elementname";
        // A usable value gives no warning, an unusable one gives exactly one.
        EXPECT_EQ(c.named ? 0u : 1u, capture.sink().count(Level::Warn, warning));
        // The marker is the start of each value, so its absence shows that not even a shortened
        // value was logged.
        EXPECT_EQ(0u, vemo::test::countWithText(capture.sink(), marker));
        ScratchDir dir;
        CommandResult lint = xmllintCheck(dir, text);
        // Cut to 500 characters, since the tool may quote element names of a thousand bytes in its
        // messages.
        EXPECT_EQ(0, lint.exitCode) << lint.output.substr(0, 500);
    }
}

// The names are ISO-8859-15 bytes: 0344 is a letter, 0327 the multiplication sign, which no name
// may contain, and 0267 the middle dot, which is allowed after the first character. A digit or
// hyphen may not come first. The colon is refused although XML permits it, as a reader aware of
// namespaces would take "a" for a prefix.
TEST(OutputChannelDump, ValidXmlNames) {
    const std::pair<const char*, bool> cases[] = {
        {"Anlage", true}, {"_a-1.b", true}, {"\344rger", true}, {"", false}, {"1a", false}, {"-a", false},
        {"a b", false},   {"a:b", false},    {"a<b", false},      {"\327", false}, {"a\267b", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, OutputChannelDump::isXmlName(c.first)) << c.first;
    }
}

TEST(OutputChannelDump, PublicVariablesAndUnknownNodes) {
    BaseIntrusivePtr<FormatContext> context = contextOf("feld", 8);
    context->variables->setStringVariable("feld.wert", "1");
    context->variables->setStringVariable("geheim", "2");
    Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    // A type the channel does not know is logged as an error and skipped; the sibling after it is
    // still written.
    root->children.push_back(nodeOf(7));
    root->children.push_back(nodeOver(context, OutputNode::COMPLEX));
    ScopedLogCapture capture(Level::Debug);
    // With this list set, a variable has to be named in it to reach the dump, so "geheim" is left
    // out. The empty entry and the unknown "nichtda" do no harm.
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({{"public.variables.list", "feld.wert,,nichtda"}});
    const std::string text = dump(*channel, nullptr, root.get());
    EXPECT_NE(std::string::npos, text.find("feld.wert"));
    EXPECT_EQ(std::string::npos, text.find("geheim"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Unbekannter Ausgabeknotentyp mit Typ-ID=7. Wird ignoriert."));
    EXPECT_TRUE(capture.sink().contains(Level::Info, "Public Variable: feld.wert"));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "ENTER: OutputChannelDump::prepareOutput"));
    EXPECT_EQ(1u, capture.sink().count(Level::Debug, "LEAVE: OutputChannelDump::finalizeOutput"));
}

TEST(OutputChannelDump, ParameterOfAnotherTypeFailsThePreparation) {
    BaseIntrusivePtr<OutputChannelDump> channel(new OutputChannelDump());
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setIntVariable("disableDumpElements", 1);
    // Setting the map goes through without complaint; the wrong type is noticed when prepareOutput
    // reads the flag as a string.
    channel->setParameters(map);
    MemoryTarget target;
    vemo::util::VemoTypedMap typedParameters;
    std::string name = "xml";
    EXPECT_THROW(channel->prepareOutput(name, target.writer, typedParameters), IllegalArgumentException);
}

namespace {

// Accepts a number of writes, then answers -1, or throws the host exception.
class RefusingBuffer : public vemo::util::VEmOBuffer {
public:
    RefusingBuffer(int accepted, bool throwing) : m_accepted(accepted), m_throwing(throwing) {}
    // This override hides the base class's other overloads of write, which the using-declaration
    // below makes visible again.
    long write(const unsigned char* data, unsigned long offset, unsigned long length) override {
        ++calls;
        // The counter drops with each call: with 3 accepted writes, calls one to three see 3, 2
        // and 1 and go through, and the fourth sees 0 and is refused.
        if (m_accepted-- > 0) {
            return VEmOBuffer::write(data, offset, length);
        }
        if (m_throwing) {
            throw vemo::exception::VemoException("Puffer voll", 17);
        }
        return -1;
    }
    using VEmOBuffer::write;
    int calls = 0;

private:
    int m_accepted;
    bool m_throwing;
};

} // namespace

TEST(OutputChannelDump, ARefusedWriteStopsTheDumpAndFailsTheFinish) {
    for (bool throwing : {false, true}) {
        SCOPED_TRACE(throwing ? "throws" : "answers -1");
        ExampleTree tree;
        // The three accepted writes are the declaration, the xmldump tag and the staticOutput tag,
        // which is what the buffer holds at the end. The refusal thus falls into the static part.
        RefusingBuffer buffer(3, throwing);
        BaseIntrusivePtr<OutputWriter> writer(new OutputWriterVEmOBuffer(&buffer));
        BaseIntrusivePtr<OutputChannelDump> channel = channelWith({});
        vemo::util::VemoTypedMap typedParameters;
        std::string name = "xml";
        ScopedLogCapture capture(Level::Error);
        EXPECT_EQ(1, channel->prepareOutput(name, writer, typedParameters));
        // The refused write happens in here, yet the call still answers 1, and so does the next
        // one. The channel remembers the failure and reports it at the finish.
        EXPECT_EQ(1, channel->addStaticOutput(tree.staticRoot.get()));
        EXPECT_EQ(1, channel->addDynamicOutput(tree.dynamicRoot.get()));
        try {
            channel->finalizeOutput();
            ADD_FAILURE() << "no exception";
        } catch (const OutputChannelException& e) {
            // Both kinds of refusal end in the same exception with the same code; the buffer's own
            // exception and its code 17 do not get through.
            EXPECT_EQ(6, e.getErrorCode());
        }
        EXPECT_EQ(4, buffer.calls); // nothing after the refused write
        // Logged once, although the dump had many more lines to write after the refusal.
        EXPECT_EQ(1u, capture.sink().count(Level::Error, "XML-Dump wird abgebrochen"));
        EXPECT_EQ(DECLARATION + "<xmldump>\n    <staticOutput>\n", buffer.toString());
    }
}

// A writer that has no buffer is treated differently from no writer at all: the latter leads to a
// dump file, this one to an exception that leaves prepareOutput as it is.
TEST(OutputChannelDump, AWriterWithoutBufferThrowsItsOwnException) {
    BaseIntrusivePtr<OutputWriter> writer(new OutputWriterVEmOBuffer(nullptr));
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({});
    vemo::util::VemoTypedMap typedParameters;
    std::string name = "xml";
    try {
        channel->prepareOutput(name, writer, typedParameters);
        ADD_FAILURE() << "no exception";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Datensenke ist NULL"));
    }
}

class OutputChannelDumpFile : public ::testing::Test {
protected:
    int prepare(OutputChannelDump& channel) {
        vemo::util::VemoTypedMap typedParameters;
        std::string name = "xml";
        // The empty writer pointer is what makes the channel open a file.
        return channel.prepareOutput(name, BaseIntrusivePtr<OutputWriter>(), typedParameters);
    }
    ScratchDir dir;
};

TEST_F(OutputChannelDumpFile, WithoutWriterTheDumpGoesToAnOwnerOnlyFile) {
    WorkingDirScope inside(dir.path());
    // The file name is relative to the current directory, so the test may not go on outside its
    // scratch directory.
    ASSERT_TRUE(inside.entered());
    ExampleTree tree;
    ScopedLogCapture capture(Level::Info);
    {
        // The block destroys the channel before the file is read.
        BaseIntrusivePtr<OutputChannelDump> channel = channelWith({});
        ASSERT_EQ(1, prepare(*channel));
        channel->addStaticOutput(tree.staticRoot.get());
        channel->addDynamicOutput(tree.dynamicRoot.get());
        EXPECT_EQ(1, channel->finalizeOutput());
    }
    EXPECT_EQ(EXAMPLE_DUMP, readFile(dir.file("dump.xml")));
    struct stat info;
    ASSERT_EQ(0, ::stat(dir.file("dump.xml").c_str(), &info));
    // Read and write for the owner and nothing for group and others, since a dump holds the field
    // values.
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    EXPECT_TRUE(capture.sink().contains(Level::Info, "Dump-Dateiname=<dump.xml>"));
    EXPECT_TRUE(capture.sink().contains(Level::Info, "Datei erstellt: dump.xml"));

    // A configured name; an existing file is truncated.
    dir.write("eigen.xml", std::string(5000, 'x'));
    // The 5000 bytes written before are longer than the new dump, so anything left of them would
    // show after its end. This channel is still alive when the file is read, so finalizeOutput has
    // to have written everything out by then.
    BaseIntrusivePtr<OutputChannelDump> channel = channelWith({{"filename", "eigen.xml"}});
    ASSERT_EQ(1, prepare(*channel));
    channel->addStaticOutput(nullptr);
    channel->addDynamicOutput(nullptr);
    EXPECT_EQ(1, channel->finalizeOutput());
    EXPECT_EQ(DECLARATION + "<xmldump>\n    <staticOutput>\n    </staticOutput>\n    <dynamicOutput>\n"
                            "    </dynamicOutput>\n</xmldump>\n",
              readFile(dir.file("eigen.xml")));
}

TEST_F(OutputChannelDumpFile, NamesOutsideTheCurrentDirectoryAndLinksAreRefused) {
    WorkingDirScope inside(dir.path());
    ASSERT_TRUE(inside.entered());
    dir.write("ziel.txt", "bleibt");
    // A symbolic and a hard link to the same file cover the two ways in which a plain name can
    // lead to foreign content.
    ASSERT_EQ(0, ::symlink("ziel.txt", dir.file("link.xml").c_str()));
    ASSERT_EQ(0, ::mkdir(dir.file("unter").c_str(), 0700));
    ASSERT_EQ(0, ::link(dir.file("ziel.txt").c_str(), dir.file("hart.xml").c_str()));
    // Refused are paths with a slash, the names "." and "..", an empty name, links, a directory
    // and names with control bytes, among them 0x7F and 0x85. An empty name does not fall back to
    // dump.xml, which is used when no name is set. The last name needs its length of 8, because
    // the zero byte would otherwise end it after "nul".
    const std::string refused[] = {"unter/dump.xml", "/tmp/dump.xml", "..", ".", "", "link.xml", "unter",
                                   "hart.xml", "zeile\n.xml", "tab\t.xml", "del\x7f.xml", "c1\x85.xml",
                                   std::string("nul\0.xml", 8)};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        ScopedLogCapture capture(Level::Error);
        BaseIntrusivePtr<OutputChannelDump> channel = channelWith({{"filename", name}});
        EXPECT_EQ(2, prepare(*channel));
        EXPECT_EQ(1u, capture.sink().records().size());
        EXPECT_EQ(1, channel->addStaticOutput(nullptr)); // nothing to write to, nothing breaks
        // The finish answers 2 again and does not throw, unlike after a refused write.
        EXPECT_EQ(2, channel->finalizeOutput());
    }
    // One check covers both links: writing through either would have changed this file.
    EXPECT_EQ("bleibt", readFile(dir.file("ziel.txt")));
    // The directory "unter" exists, so the file is missing because the name was refused and not
    // because its path could not be opened.
    EXPECT_FALSE(std::ifstream(dir.file("unter/dump.xml").c_str()).good());

    // The refusal shows control bytes (and backslashes) escaped, on one line.
    const struct {
        std::string name;
        const char* shown;
    } escaped[] = {{"zeile\n.xml", "zeile\\x0A.xml"},
                   {"del\x7f.xml", "del\\x7F.xml"},
                   {"c1\x85.xml", "c1\\x85.xml"},
                   {std::string("nul\0.xml", 8), "nul\\x00.xml"},
                   {"a\\x0A\n", "a\\x5Cx0A\\x0A"}};
    // The backslash is escaped as well, so that names stay distinguishable: a typed "\x0A" is
    // shown as "\x5Cx0A", a real line break as "\x0A".
    for (const auto& c : escaped) {
        SCOPED_TRACE(c.shown);
        ScopedLogCapture capture(Level::Info);
        BaseIntrusivePtr<OutputChannelDump> channel = channelWith({{"filename", c.name}});
        EXPECT_EQ(2, prepare(*channel));
        EXPECT_TRUE(capture.sink().contains(Level::Error, std::string(">") + c.shown + "<"));
        EXPECT_TRUE(capture.sink().contains(Level::Info, std::string("Dump-Dateiname=<") + c.shown + ">"));
        for (const auto& record : capture.sink().records()) {
            // The length 4 brings the zero byte into the set; without it the string would end
            // before it.
            EXPECT_EQ(std::string::npos, record.line.find_first_of(std::string("\n\x7f\x85\0", 4)))
                << record.line;
        }
    }
    EXPECT_FALSE(std::ifstream(dir.file("zeile\n.xml").c_str()).good());
}

TEST(OutputChannelDumpInit, RegistersTheAllocatorInTheGlobalFactory) {
    // The global factory is set aside and put back at the end, because other tests in the same
    // process use it.
    ObjectFactory* previous = objectFactory;
    objectFactory = nullptr;
    vemo::print::output::xml::output_channel_dump_init(); // no factory: nothing
    objectFactory = new ObjectFactory("Allocator");
    vemo::print::output::xml::output_channel_dump_init();
    BaseIntrusivePtr<BaseObject> made(objectFactory->allocateObjectForClassname("OutputChannelDump"));
    // The factory hands out a base object, so the cast shows that the registered allocator makes
    // this very class.
    OutputChannelDump* channel = dynamic_cast<OutputChannelDump*>(made.get());
    ASSERT_NE(nullptr, channel);
    EXPECT_EQ("**unbekannt**", channel->getName());
    EXPECT_EQ(0, channel->getTypeCode());
    vemo::print::output::xml::output_channel_dump_finalize();
    // Releases the channel while the factory that made it still exists.
    made.reset();
    delete objectFactory;
    objectFactory = previous;
}
