/*
 * Checks the conversion of UTF-16 text to ISO-8859-15 bytes and the rewriting of the encoding in
 * an XML declaration. The first two tests walk tables of input and expected result. The last one
 * joins both halves: it declares the encoding of a Latin-9 text, lets Xerces parse it and converts
 * the reported characters back through StrX.
 */
#include "vemo/xml/XmlUtils.h"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <memory>
#include <string>
#include <vector>

using vemo::xml::StrX;
using vemo::xml::XmlUtils;

TEST(StrX, MapsToIso885915) {
    struct Case {
        std::vector<XMLCh> utf16;
        std::string latin9;
    } cases[] = {
        {{'A', 'b', '1'}, "Ab1"},
        {{0x20AC}, "\244"},                                    // euro sign
        {{0xE4, 0xF6, 0xFC, 0xDF, 0xC4}, "\344\366\374\337\304"}, // umlauts, sharp s
        {{0xA0, 0xFF}, "\240\377"},                            // no-break space, y diaeresis
        {{0x160, 0x161, 0x17D, 0x17E, 0x152, 0x153, 0x178}, "\246\250\264\270\274\275\276"},
        {{0xA4, 0xA6, 0xBD}, "???"}, // Latin-1 signs that ISO-8859-15 replaced
        {{0x0100, 0x2013}, "??"},
        {{0xD83D, 0xDE00, 'x'}, "?x"}, // a surrogate pair is one character
        {{0xDC00, 'y'}, "?y"},         // lone low surrogate
    };
    for (const Case& c : cases) {
        std::vector<XMLCh> text(c.utf16);
        // StrX gets a bare pointer and no length, so the text has to end with a zero unit.
        text.push_back(0);
        EXPECT_EQ(StrX(text.data()).toLatin9(), c.latin9);
    }
    EXPECT_EQ(StrX(nullptr).toLatin9(), "");
}

// An existing encoding is replaced inside its quotes, with quote style and spacing kept. A missing
// one goes between version and standalone, the order XML demands. White space before the
// declaration is dropped, because a declaration may stand only at the very start.
// "<?xml-stylesheet" merely begins like a declaration, so a new one is put before it.
TEST(ConvertXmlEncoding, AddsOrReplacesTheDeclaration) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<a/>", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<a/>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a/>"},
        {"<?xml version='1.0' encoding = 'utf-8' standalone='yes'?><a/>",
         "<?xml version='1.0' encoding = 'ISO-8859-15' standalone='yes'?><a/>"},
        {"<?xml version=\"1.0\" standalone=\"yes\"?><a/>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" standalone=\"yes\"?><a/>"},
        {"\n  <?xml version=\"1.0\"?><a/>", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a/>"},
        {"<?xml-stylesheet href=\"x\"?><a/>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<?xml-stylesheet href=\"x\"?><a/>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlUtils::convertXmlEncoding("ISO-8859-15", c.in, "ISO-8859-15"), c.out) << c.in;
    // The own encoding is used only without a text encoding.
    EXPECT_EQ(XmlUtils::convertXmlEncoding("ISO-8859-15", "<a/>", ""),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<a/>");
    // The text encoding wins over the own one: "X" does not appear in the result.
    EXPECT_EQ(XmlUtils::convertXmlEncoding("X", "<a/>", "UTF-8"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>");
    // A name that cannot be an encoding leaves the text alone.
    EXPECT_EQ(XmlUtils::convertXmlEncoding("", "<a/>", "\"><b"), "<a/>");
}

namespace {

class TextCollector : public xercesc::DefaultHandler {
public:
    // SAX may deliver one text in several pieces and without a closing zero, so the piece is
    // copied, terminated and appended.
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        std::vector<XMLCh> copy(chars, chars + length);
        copy.push_back(0);
        text += StrX(copy.data()).toLatin9();
    }
    // The inherited handler would throw here; the flag lets the test report the failure as an
    // expectation.
    void fatalError(const xercesc::SAXParseException&) override { failed = true; }
    std::string text;
    bool failed = false;
};

} // namespace

// High bytes of ISO-8859-15 reach the parser unharmed once the text names
// its encoding, and come back as the same bytes.
TEST(ConvertXmlEncoding, ParserReadsIso885915Text) {
    xercesc::XMLPlatformUtils::Initialize();
    {
        std::string xml = XmlUtils::convertXmlEncoding("ISO-8859-15", "<a>J\374dische \244 5</a>", "ISO-8859-15");
        // Reader and source live in this inner block so that they are destroyed before Terminate()
        // takes the platform down.
        std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        TextCollector handler;
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "test");
        reader->parse(source);
        EXPECT_FALSE(handler.failed);
        EXPECT_EQ(handler.text, "J\374dische \244 5");
    }
    xercesc::XMLPlatformUtils::Terminate();
}
