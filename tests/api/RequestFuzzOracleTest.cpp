// The request fuzz oracle on stored printouts and on made-up bytes: it passes
// the sample's PDF and dump and rejects wrong printouts that today's code
// answered 0 for (tests/data/fuzz/oracle/: a non-finite row spacing before the
// continued explanation, and an upper-case PDF configuration type whose
// printout holds no value; that page description's dump is byte for byte the
// sample's, muster.dump.xml).
#include "RequestFuzzOracle.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vemo::test::pdfinhalt::contentFault;
using vemo::test::pdfinhalt::pagesFault;

std::string fixture(const std::string& name) {
    const std::string bytes = sample::lies(std::string(VEMO_TEST_DATA_DIR) + "/fuzz/oracle/" + name);
    EXPECT_FALSE(bytes.empty()) << name << " is missing";
    return bytes;
}

class XercesScope {
public:
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
};

TEST(RequestFuzzOracle, PassesTheSamplesPrintout) {
    XercesScope xerces;
    const std::string pdf = fixture("muster.pdf");
    const std::string dump = fixture("muster.dump.xml");
    const requestfuzz::CaseMarks marks = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    EXPECT_EQ("", requestfuzz::pdfFault(pdf));
    EXPECT_EQ("", requestfuzz::dumpFault(dump));
    EXPECT_EQ("", requestfuzz::printoutFault(pdf, dump, false, marks, fixture("../fuzz_request/muster_est.xml")));
}

TEST(RequestFuzzOracle, RejectsANonFiniteNumberInAContentStream) {
    const std::string pdf = fixture("nicht_endlich.pdf");
    ASSERT_NE(std::string::npos, pdf.find(" .(-*,( Td")) << "the fixture no longer shows the fault";
    const std::string fault = requestfuzz::pdfFault(pdf);
    EXPECT_NE(std::string::npos, fault.find("page 2: the malformed number \".\"")) << fault;
}

TEST(RequestFuzzOracle, RejectsAPdfWithoutValuesUnlessTheRequestWarned) {
    const std::string pdf = fixture("ohne_werte.pdf");
    const std::string dump = fixture("muster.dump.xml");
    const std::string pageDescription = fixture("ohne_werte.xml");
    const requestfuzz::CaseMarks marks = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    EXPECT_EQ("", requestfuzz::pdfFault(pdf)); // sound bytes: only the value check sees it
    EXPECT_NE("", requestfuzz::printoutFault(pdf, dump, false, marks, pageDescription));
    EXPECT_EQ("", requestfuzz::printoutFault(pdf, dump, true, marks, pageDescription));
}

TEST(RequestFuzzOracle, ContentStreamsOfThePagesAreReadThroughTheCrossReferenceTable) {
    const std::string pdf = fixture("muster.pdf");
    std::vector<std::string> streams;
    std::string error;
    ASSERT_TRUE(vemo::test::pdfinhalt::PdfFile(pdf).pageContents(streams, error)) << error;
    EXPECT_EQ(8u, streams.size());
    EXPECT_EQ(0u, streams[0].find("1 0 0 1 0 841.89001 cm"));

    struct Broken {
        const char* what;
        std::string bytes;
        const char* fault;
    };
    const size_t xref = pdf.rfind("\nxref") + 1;
    std::string longer = pdf;
    longer.replace(longer.find("/Length 6 0 R"), 13, "/Length 99999");
    std::string shorter = pdf;
    shorter.replace(shorter.find("/Length 6 0 R"), 13, "/Length 10   ");
    std::string moved = pdf;
    moved.replace(moved.find("\n5 0 obj"), 8, "\n7 0 obj");
    std::string compressed = pdf;
    compressed.replace(compressed.find("/Length 6 0 R"), 13, "/Filter /Flat");
    std::string noSection = pdf;
    noSection.replace(xref, 7, "xref\nab");
    const std::vector<Broken> cases = {
        {"cut before its cross-reference table", pdf.substr(0, xref), "no startxref"},
        {"a cross-reference table without a section", noSection, "a cross-reference section that does not fit"},
        {"a compressed content stream", compressed, "object 5 is a compressed stream"},
        {"a content stream not where the table says", moved, "object 5 does not start at its cross-reference offset"},
        {"a length beyond the file", longer, "has no length that fits the file"},
        {"a length short of endstream", shorter, "no endstream after its length"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        const std::string fault = pagesFault(broken.bytes);
        EXPECT_NE(std::string::npos, fault.find(broken.fault)) << fault;
    }
}

TEST(RequestFuzzOracle, ContentStreamTokens) {
    struct Case {
        const char* stream;
        const char* fault; // empty: sound
    };
    const std::vector<Case> cases = {
        {"1 0 0 1 0 841.89001 cm q 1 w 56.69291 -28.34646 496.06299 -62.36221 re S Q", ""},
        {"BT /F1 9 Tf 0 0 0 rg 62.36 -127.5 Td (Erika \\(1\\)) Tj ET", ""},
        {"BT [(a) -250 (b)] TJ 12 TL T* (c) ' 1 2 (d) \" ET", ""},
        {"[3 1] 0 d 0.5 g 1 G 0 0 0 1 k 0 0 0 1 K 2 J 1 j 10 M 1 i", ""},
        {"1 2 m 3 4 l 1 2 3 4 5 6 c 1 2 3 4 v 1 2 3 4 y h f* B b* n W* EMC", ""},
        {"% a comment\n.5 +1 Td -.25 1. Td <4142 43> Tj /P <</MCID 0>> BDC 0.2 0.3 0.4 scn", ""},
        {"56.69291 .(-*,( Td", "the malformed number \".\""},
        {"1e5 0 Td", "the malformed number \"1e5\""},
        {"- 0 Td", "the malformed number \"-\""},
        {"1..5 0 Td", "the malformed number \"1..5\""},
        {"nan 0 Td", "the unknown operator \"nan\""},
        {"0 inf Td", "the unknown operator \"inf\""},
        {"1 2 3 Td", "operator Td has 3 operands, not 2"},
        {"1 w 2 3 4 re", "operator re has 3 operands, not 4"},
        {"(x) 0 Td", "operator Td has the operand \"(x)\" where a number belongs"},
        {"9 /F1 Tf", "operator Tf has the operand \"9\" where a name belongs"},
        {"[(a)] 0 d", "operator d has the array element \"(a)\" where a number belongs"},
        {"[1 /N] TJ", "operator TJ has the array element \"/N\" where a number belongs"},
        {"1 0 0 rg 5", "1 operands without an operator at the end"},
        {"BT (abc Tj ET", "a string that does not end"},
        {"<41G2> Tj", "a hex string with a non-hex byte"},
        {"(a) Tj <4142", "a hex string that does not end"},
        {"] 1 w", "a ']' without '['"},
        {">> 1 w", "a '>>' without '<<'"},
        {"> 1 w", "a lone '>'"},
        {"{ 1 w", "a stray '{'"},
        {"[1 2 0", "an array or dictionary that does not end"},
        {"/P <</MCID 0", "an array or dictionary that does not end"},
        {"[1 [2]] 0 d", "is neither number, string nor name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stream);
        const std::string fault = contentFault(c.stream);
        if (*c.fault == '\0') {
            EXPECT_EQ("", fault);
        } else {
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << fault;
        }
    }
}

TEST(RequestFuzzOracle, CaseMarksAreValuesThatStandForTheCaseAlone) {
    const requestfuzz::CaseMarks sample = requestfuzz::caseMarks(VEMO_SAMPLE_CASE);
    const requestfuzz::CaseMarks fuzz = requestfuzz::caseMarks(std::string(VEMO_TEST_DATA_DIR) +
                                                                "/fuzz/fall/est2023_fuzzfall.txt");
    const auto has = [](const requestfuzz::CaseMarks& marks, const std::string& value) {
        for (const std::string& mark : marks.values) {
            if (mark == value) {
                return true;
            }
        }
        return false;
    };
    struct Case {
        const requestfuzz::CaseMarks* marks;
        const char* value;
        bool mark;
    };
    const std::vector<Case> cases = {
        {&sample, "Erika", true},
        {&sample, "Mustermann", true},
        {&sample, "Hamburg", false},  // also in the tax office's name
        {&sample, "58420", false},    // a number field, printed as 58.420
        {&sample, "22301", false},    // digits only
        {&sample, "Max", false},      // too short
        {&fuzz, "Ottilie", true},
        {&fuzz, "Wendelin", true},         // 0x1A dropped
        {&fuzz, "QuendelbachZwirn", true}, // NUL dropped
        {&fuzz, "Kiel", true},
        {&fuzz, "Fenja}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.mark, has(*c.marks, c.value));
    }
    EXPECT_EQ("", sample.canary);
    EXPECT_EQ("Kanarienvogel7q3", fuzz.canary);
}

TEST(RequestFuzzOracle, PrintoutChecks) {
    requestfuzz::CaseMarks marks;
    marks.values = {"Ottilie", "Wendelin"};
    marks.canary = "Kanarie";
    const std::string pdf = "%PDF-1.3 (Ottilie) Tj";
    const std::string dump = "<x><variable name=\"feld.wert\" type=\"std::string\">Ottilie</variable>"
                             "<variable name=\"pruefung.kanarie\" type=\"std::string\">Kanarie</variable></x>";
    const std::string namesOnly = "<x><variable name=\"export.steuernamen\" type=\"std::string\">Ottilie</variable></x>";
    struct Case {
        const char* what;
        std::string pdf;
        std::string dump;
        bool warned;
        std::string pageDescription;
        const char* fault; // empty: right
    };
    const std::vector<Case> cases = {
        {"values in both", pdf, dump, false, "", ""},
        {"no value in the PDF", "%PDF-1.3 (Vorname) Tj", dump, false, "", "the PDF none"},
        {"no value in the PDF, with a warning", "%PDF-1.3 (Vorname) Tj", dump, true, "", ""},
        {"the dump's value outside a field", "%PDF-1.3", namesOnly, false, "", ""},
        {"the PDF's only value from the page description", pdf,
         "<variable name=\"feld.wert\" type=\"std::string\">Wendelin</variable>", false, "<x a=\"Ottilie\"/>",
         "the PDF none"},
        {"the canary in the PDF", pdf + " (Kanarie) Tj", dump, true, "", "the PDF holds the canary"},
        {"the canary in a field", pdf,
         dump + "<variable name=\"feld.wert\" type=\"std::string\">Kanarie</variable>", false, "",
         "outside its variable"},
        {"the canary within its variable's text", pdf,
         "<variable name=\"pruefung.kanarie\" type=\"std::string\">x Kanarie</variable>", false, "",
         "outside its variable"},
        {"the canary as an attribute", pdf, "<v name=\"Kanarie\"/>", false, "", "outside its variable"},
        {"the canary's text from the page description", pdf + " (Kanarie) Tj", dump, false, "<x a=\"Kanarie\"/>",
         ""},
        {"the canary asked for by the page description", pdf + " (Kanarie) Tj", dump, false,
         "<x a=\"${pruefung.kanarie}\"/>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = requestfuzz::printoutFault(c.pdf, c.dump, c.warned, marks, c.pageDescription);
        if (*c.fault == '\0') {
            EXPECT_EQ("", fault);
        } else {
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << fault;
        }
    }
}

} // namespace
