/*
 * Pins down how an XMLConfigObject turns string parameters into typed members, and how it handles
 * children, references and dumps. Most tests build a Bound, whose constructor registers member
 * addresses under attribute names, then call setParameters and look at the members and their set
 * flags. The int and double tests also capture the error log, since a refused value leaves the
 * default in place and is reported there instead of being thrown. The double tests hold the
 * results against strtod in the C locale, whatever numeric locale the process uses.
 */
#include "support/LocaleSupport.h"
#include "util/IllegalStateException.h"
#include "util/XMLConfigObject.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <random>
#include <sstream>
#include <stdlib.h>
#include <vector>

namespace {

// The flags start as true and the values as recognisable defaults, so a test can tell a flag that
// was cleared from one never touched, and a default that was kept from a value that was written.
class Bound : public XMLConfigObject {
public:
    Bound() : XMLConfigObject("bound") {
        addAttributeParameter("s", PARAMETER_TYPE_STRING, &s, &sSet);
        addAttributeParameter("i", PARAMETER_TYPE_INT, &i, &iSet);
        addAttributeParameter("b", PARAMETER_TYPE_BOOL, &b, &bSet);
        addAttributeParameter("d", PARAMETER_TYPE_DOUBLE, &d, &dSet);
        // A second target for the same attribute, without a flag, since the flag pointer may be
        // null.
        addAttributeParameter("s", PARAMETER_TYPE_STRING, &s2, nullptr);
    }
    std::string s = "default";
    bool sSet = true;
    int i = -1;
    bool iSet = true;
    bool b = false;
    bool bSet = true;
    double d = -1.0;
    bool dSet = true;
    std::string s2;
};

TEST(XMLConfigObjectTest, BindingConvertsPresentValues) {
    // The expected values show where the types differ. An empty string leaves s at its default and
    // unset, while an empty i or a blank d is a set 0. Numbers stop at the first character that
    // does not fit: "12abc" gives 12 and "1,5" gives 1.0. "nein" is a set false, not a missing
    // value. The largest int and the largest double stand for "absent", so they leave the default
    // and a cleared flag even when written out.
    struct Case {
        XMLConfigObject::parameter_map_t attributes;
        std::string s;
        bool sSet;
        int i;
        bool iSet;
        bool b;
        bool bSet;
        double d;
        bool dSet;
    } const cases[] = {
        {{}, "default", false, -1, false, false, false, -1.0, false},
        {{{"s", "text"}, {"i", "12abc"}, {"b", "ja"}, {"d", "2.5"}}, "text", true, 12, true, true, true, 2.5, true},
        {{{"s", ""}, {"i", "abc"}, {"b", "nein"}, {"d", "1,5"}}, "default", false, -1, false, false, true, 1.0, true},
        {{{"i", "2147483647"}, {"d", "1.7976931348623157e308"}}, "default", false, -1, false, false, false, -1.0,
         false},
        {{{"i", " -7"}, {"d", "x"}}, "default", false, -7, true, false, false, -1.0, false},
        {{{"s", ""}, {"i", ""}, {"d", " "}}, "default", false, 0, true, false, false, 0.0, true},
    };
    // The index is streamed into each check because the cases carry no name of their own.
    for (size_t n = 0; n < sizeof(cases) / sizeof(cases[0]); ++n) {
        const Case& c = cases[n];
        Bound object;
        object.setParameters(c.attributes);
        EXPECT_EQ(c.s, object.s) << n;
        EXPECT_EQ(c.sSet, object.sSet) << n;
        EXPECT_EQ(c.i, object.i) << n;
        EXPECT_EQ(c.iSet, object.iSet) << n;
        EXPECT_EQ(c.b, object.b) << n;
        EXPECT_EQ(c.bSet, object.bSet) << n;
        EXPECT_EQ(c.d, object.d) << n;
        EXPECT_EQ(c.dSet, object.dSet) << n;
    }
}

TEST(XMLConfigObjectTest, DuplicateBindingsFillBothAndUnboundStay) {
    Bound object;
    object.setParameters({{"s", "x"}, {"frei", "wert"}});
    EXPECT_EQ("x", object.s);
    EXPECT_EQ("x", object.s2);
    EXPECT_EQ("wert", object.getParameterAsString("frei", ""));
    EXPECT_EQ(1u, object.getParameters().count("frei"));
    EXPECT_EQ("", object.getParameterAsString("fehlt", "anders"));
    EXPECT_EQ(5, object.getParameterAsInt("fehlt", 5));
    EXPECT_EQ(0.5, object.getParameterAsDouble("fehlt", 0.5));
    // Starts as true so that the check below proves the getter wrote false.
    bool found = true;
    EXPECT_FALSE(object.getParameterAsBool("fehlt", found));
    EXPECT_FALSE(found);
}

TEST(XMLConfigObjectTest, SettingAgainKeepsValueButClearsFlag) {
    Bound object;
    object.setParameters({{"i", "3"}});
    // A missing attribute clears the flag but leaves the member alone, so i keeps the 3 of the
    // first call and does not return to -1. Code that sets parameters twice must look at the flag,
    // not at the value.
    object.setParameters({});
    EXPECT_EQ(3, object.i);
    EXPECT_FALSE(object.iSet);
}

class BadBinding : public XMLConfigObject {
public:
    BadBinding() : XMLConfigObject("bad") {
        addAttributeParameter("a", PARAMETER_TYPE_INT, &before, &beforeSet);
        // No parameter type has the value 9. The entry stands between two valid ones to show how
        // far the evaluation gets.
        addAttributeParameter("x", static_cast<parameter_type_t>(9), &before, nullptr);
        addAttributeParameter("c", PARAMETER_TYPE_INT, &after, &afterSet);
    }
    int before = 0;
    bool beforeSet = false;
    int after = 0;
    bool afterSet = false;
};

TEST(XMLConfigObjectTest, UnknownBindingTypeThrowsWhenEvaluated) {
    // Building the object succeeds although the bad type is already registered; only setParameters
    // looks at it.
    BadBinding object;
    try {
        object.setParameters({{"a", "1"}, {"c", "2"}});
        FAIL() << "no exception";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Grund: Unsupported parameter type: 9"));
    }
    // Bindings are worked through in the order they were added: a is written before the throw, and
    // c after it is not reached.
    EXPECT_EQ(1, object.before);
    EXPECT_FALSE(object.afterSet);
}

TEST(XMLConfigObjectTest, TextBodyOnlyWithTarget) {
    XMLConfigObject plain("p");
    // There is no target yet, so this text is dropped and not kept for the target added below;
    // body ends up as "da" alone.
    plain.setText("verloren");
    std::string body;
    bool set = false;
    plain.addTextBody(&body, &set);
    plain.setText("da");
    EXPECT_EQ("da", body);
    EXPECT_TRUE(set);
}

TEST(XMLConfigObjectTest, ChildSearchesFilterByTagAndClass) {
    XMLConfigObject root("root");
    boost::shared_ptr<XMLConfigObject> a(new Bound());
    a->setTagname("x");
    boost::shared_ptr<XMLConfigObject> b(new XMLConfigObject("x"));
    boost::shared_ptr<XMLConfigObject> c(new Bound());
    c->setTagname("y");
    root.addChild(a);
    root.addChild(b);
    root.addChild(c);
    // Both a and b carry the tag x, but b is a plain XMLConfigObject and no Bound, so the search
    // leaves it out. The same search for the base class finds both.
    std::list<Bound*> xs = root.getChildrenByTagname<Bound>("x");
    ASSERT_EQ(1u, xs.size());
    EXPECT_EQ(a.get(), xs.front());
    EXPECT_EQ(2u, root.getChildrenByTagname<XMLConfigObject>("x").size());
    // The result follows the order of the children and not that of the names, and naming y twice
    // does not list c twice.
    std::list<Bound*> both = root.getChildrenByTagnames<Bound>({"y", "x", "y"});
    ASSERT_EQ(2u, both.size());
    EXPECT_EQ(a.get(), both.front());
    EXPECT_EQ(c.get(), both.back());
    EXPECT_EQ(2u, root.getChildrenPtr<Bound>().size());
    XMLConfigObject leaf("leaf");
    EXPECT_TRUE(leaf.getChildrenByTagname<XMLConfigObject>("x").empty());
}

TEST(XMLConfigObjectTest, DumpOfLeafHasFourLinesAndTreeIsIndented) {
    XMLConfigObject leaf("blatt");
    std::ostringstream out;
    leaf.dump(out, &leaf, 0);
    EXPECT_EQ("XMLConfigObject::dump\nblatt\n\tParameters:\n\tReferences:\n", out.str());

    boost::shared_ptr<XMLConfigObject> root(new XMLConfigObject("wurzel"));
    boost::shared_ptr<XMLConfigObject> child(new XMLConfigObject("kind"));
    child->setParameters({{"p", "v"}});
    // The child refers back to its own parent. The dump prints a reference by its tag name only,
    // so this circle does not make it run forever.
    child->addReference(root);
    root->addChild(child);
    std::ostringstream tree;
    root->dump(tree, root.get(), 0);
    // Each level adds one tab to every line of the child, and the reference sits one tab deeper
    // than its heading.
    EXPECT_EQ("XMLConfigObject::dump\nwurzel\n\tParameters:\n\tReferences:\n"
              "\tXMLConfigObject::dump\n\tkind\n\t\tParameters:\n\t\tparam = p, value=v\n\t\tReferences:\n"
              "\t\t\twurzel\n",
              tree.str());
}

TEST(XMLConfigObjectTest, DumpAttributeMapShowsSetValues) {
    Bound object;
    object.setParameters({{"i", "4"}});
    std::ostringstream out;
    object.dumpAttributeMap(out);
    const std::string text = out.str();
    EXPECT_EQ(0u, text.find("Dump of attribute map for element with tagname: bound\n\tDump of attribute registry:\n"));
    // The dump prints member addresses, which change from run to run, so the expected line is put
    // together from this object's own pointers.
    std::ostringstream intLine;
    intLine << "\tname:**i**\ttype:2\ttarget value ptr:" << static_cast<void*>(&object.i)
            << "\ttarget is set ptr:" << static_cast<void*>(&object.iSet) << "\tvalue is set: 1\tcurrent value:**4**\n";
    EXPECT_NE(std::string::npos, text.find(intLine.str())) << text;
    EXPECT_NE(std::string::npos, text.find("\tname:**s**\ttype:1\t"));
    // An unset binding ends its line after the 0, with no current value behind it.
    EXPECT_NE(std::string::npos, text.find("\tvalue is set: 0\n"));
}

TEST(XMLConfigObjectTest, ReferencesDoNotOwn) {
    boost::shared_ptr<XMLConfigObject> holder(new XMLConfigObject("h"));
    {
        boost::shared_ptr<XMLConfigObject> target(new XMLConfigObject("t"));
        holder->addReference(target);
        ASSERT_EQ(1u, holder->getReferences().size());
        EXPECT_EQ(target, holder->getReferences().front());
    }
    // The target's last owner went with the block, and the list leaves the dead reference out
    // instead of returning a null entry.
    EXPECT_TRUE(holder->getReferences().empty());
}

// Beginnings of the two error lines, shared by the int and the double test: one for numbers too
// large to hold, one for text that is no number.
const char* const AUSSERHALB = "Zahlenwert ausserhalb des Wertebereichs";
const char* const KEINE_ZAHL = "Keine Zahl";

// Digits outside the int range and texts without a digit are refused (error
// line, default kept); what stored page descriptions rely on reads as atoi
// reads it.
TEST(XMLConfigObjectTest, IntAttributesAreRangeChecked) {
    // A null refusal means that no error line may appear. The row for 2147483647 is neither set
    // nor refused, because that number stands for an absent value. The smallest int is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    struct Case {
        const char* text;
        int value;
        bool set;
        const char* refusal;
    } const cases[] = {
        {"99999999999999999999", -1, false, AUSSERHALB},
        {"4294967297", -1, false, AUSSERHALB},
        {"2147483648", -1, false, AUSSERHALB},
        {"-2147483649", -1, false, AUSSERHALB},
        {"-99999999999999999999x", -1, false, AUSSERHALB},
        {"-2147483648", -2147483647 - 1, true, nullptr},
        {"2147483646", 2147483646, true, nullptr},
        {"2147483647", -1, false, nullptr}, // the absent value itself
        {"00000000000000000000042", 42, true, nullptr},
        {" \t+12 Punkte", 12, true, nullptr},
        {"-0", 0, true, nullptr},
        {"-", -1, false, KEINE_ZAHL},
        {"zwoelf", -1, false, KEINE_ZAHL},
        {"abc", -1, false, KEINE_ZAHL},
        {"", 0, true, nullptr}, // empty or blank: a set 0, as atoi reads it
        {"  ", 0, true, nullptr},
        {" \t\n", 0, true, nullptr},
        {"+-1", -1, false, KEINE_ZAHL},
        {"x12", -1, false, KEINE_ZAHL},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the counts below cover one setParameters call.
        vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Error);
        Bound object;
        object.setParameters({{"i", c.text}});
        EXPECT_EQ(c.value, object.i) << c.text;
        EXPECT_EQ(c.set, object.iSet) << c.text;
        const std::string line =
            c.refusal != nullptr ? std::string(c.refusal) + ": i=\"" + c.text + "\" - wird ignoriert" : "";
        EXPECT_EQ(c.refusal != nullptr ? 1u : 0u, capture.sink().count(vemo::logger::Level::Error, ""))
            << c.text;
        if (c.refusal != nullptr) {
            EXPECT_EQ(1u, capture.sink().count(vemo::logger::Level::Error, line)) << c.text;
        }
        // Leaves out 2147483647, the one row that is neither refused nor set. For a refused text
        // the getter must fall back to the 7 passed in, just as the binding falls back to its
        // default; for " \t+12 Punkte" it returns 12.
        if (c.refusal != nullptr || c.set) {
            EXPECT_EQ(c.refusal != nullptr ? 7 : c.value, object.getParameterAsInt("i", 7)) << c.text;
        }
    }
}

// A double that reads as no finite number is refused like an int out of
// range; finite extremes and underflow still read as strtod reads them.
TEST(XMLConfigObjectTest, DoubleAttributesMustBeFinite) {
    // A 1 with 399 zeros, about 1e399, so the range check is also met by plain digits without an
    // exponent. The largest double is near 1.8e308.
    const std::string vierhundert = "1" + std::string(399, '0');
    // 0x1p1024 is the first power of two above the double range. 1e-400 is too small rather than
    // too large and is accepted, and "2.5mm" shows that trailing text is no reason to refuse.
    struct Case {
        std::string text;
        const char* refusal;
    } const cases[] = {
        {"nan", KEINE_ZAHL},        {"-NaN", KEINE_ZAHL},        {"nan(0x1)", KEINE_ZAHL},
        {"inf", AUSSERHALB},        {"-inf", AUSSERHALB},        {"Infinity", AUSSERHALB},
        {"1e309", AUSSERHALB},      {"-1e400", AUSSERHALB},      {vierhundert, AUSSERHALB},
        {"0x1p1024", AUSSERHALB},   {"1e308", nullptr},          {"-1e308", nullptr},
        {"1e-400", nullptr},        {"abc", KEINE_ZAHL},         {"2.5mm", nullptr},
        {"-", KEINE_ZAHL},          {"e5", KEINE_ZAHL},          {"", nullptr},
        {" \t", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Error);
        Bound object;
        object.setParameters({{"d", c.text}});
        if (c.refusal != nullptr) {
            EXPECT_FALSE(object.dSet);
            // The value Bound starts with, so a refused text wrote nothing.
            EXPECT_EQ(-1.0, object.d);
            const std::string line = std::string(c.refusal) + ": d=\"" + c.text + "\" - wird ignoriert";
            EXPECT_EQ(1u, capture.sink().count(vemo::logger::Level::Error, line));
            EXPECT_EQ(0.5, object.getParameterAsDouble("d", 0.5));
        } else {
            EXPECT_TRUE(object.dSet);
            EXPECT_TRUE(std::isfinite(object.d));
            if (c.text.find_first_not_of(" \t") == std::string::npos) {
                EXPECT_EQ(0.0, object.d);
            }
            EXPECT_EQ(0u, capture.sink().count(vemo::logger::Level::Error, ""));
        }
    }
}

// A host that set a German LC_NUMERIC must not turn "0.5" into 0.
TEST(XMLConfigObjectTest, DoublesIgnoreTheNumericLocale) {
    const std::string locale = vemo::test::commaDecimalLocale();
    // Without a locale that uses a decimal comma the test fails instead of passing without having
    // checked anything.
    ASSERT_FALSE(locale.empty());
    vemo::test::ScopedNumericLocale german(locale);
    ASSERT_TRUE(german.active());
    Bound object;
    object.setParameters({{"d", "0.5"}});
    EXPECT_EQ(0.5, object.d);
    // The blank in front is skipped and "mm" ends the number: -1.25 times 100 is -125.
    object.setParameters({{"d", " -1.25e2mm"}});
    EXPECT_EQ(-125.0, object.d);
    // Even where the locale writes decimals with a comma, the comma ends the number, so 1.0
    // remains.
    object.setParameters({{"d", "1,5"}});
    EXPECT_EQ(1.0, object.d);
    EXPECT_EQ(0.5, object.getParameterAsDouble("x", 0.5));
}

// Every text reads as strtod reads it in the "C" locale, to the bit: short
// plain decimals take a shorter way there.
TEST(XMLConfigObjectTest, DoublesReadAsStrtodReads) {
    // Chosen around the limits of exact conversion: 15 and 16 digits, 15 and 16 decimals, and
    // 9007199254740993, which is 2^53 + 1 and has no exact double, so it must be rounded
    // correctly.
    std::vector<std::string> texts = {"0", "-0", "+7", "5.", ".5", "0.1", "0.3", "-2.675", "3.141592653589793",
                                      "123456789012345", "1234567890123456", "9007199254740993",
                                      "0.000000000000001", "0.0000000000000001", "1e3", "0x10", " 1.5", "1.5 ",
                                      "1.5.2", "--1", "inf", "12abc", "."};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int n = 0; n < 20000; ++n) {
        std::string text = n % 2 == 0 ? "" : "-";
        const int digits = 1 + static_cast<int>(random() % 17);
        // Ranges from 0 to digits. With three digits, point 0 gives ".407", 1 gives "4.07", and 3
        // gives "407" without a point, as the loop ends before reaching it.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    // strtod_l takes this locale object, so the expected value does not depend on the locale of
    // the process.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(static_cast<locale_t>(0), cLocale);
    for (const std::string& text : texts) {
        Bound object;
        object.setParameters({{"d", text}});
        char* end = nullptr;
        const double expected = strtod_l(text.c_str(), &end, cLocale);
        // An unmoved end pointer means strtod found no number, as in "--1" or "."; "inf" is caught
        // by the first condition.
        if (!std::isfinite(expected) || end == text.c_str()) {
            EXPECT_FALSE(object.dSet) << text; // refused, see DoubleAttributesMustBeFinite
            continue;
        }
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
        EXPECT_EQ(0, std::memcmp(&expected, &object.d, sizeof(double))) << text;
    }
    freelocale(cLocale);
}

} // namespace
