/*
 * Runs whole XML strings through XMLConfig and checks the object tree, the exceptions and the log
 * lines that come out. The fixture registers Element for a few tags and parses with a reader that
 * is gone on return; tests that need their own allocator, a user datum or the reader afterwards
 * set one up themselves. Elements count themselves, and the fixture expects none to be left after
 * each test, so every test is also a check of ownership. Failures are compared by the reason text
 * of IncorrectXMLException, which carries the message of an inner exception where there was one.
 */
#include "util/IllegalStateException.h"
#include "util/IncorrectXMLException.h"
#include "util/XMLConfig.h"
#include "util/XMLConfigSAXHandler.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

int g_liveElements = 0;

class Element : public XMLConfigObject {
public:
    explicit Element(const std::string& tag) : XMLConfigObject(tag) {
        ++g_liveElements;
        addAttributeParameter("name", PARAMETER_TYPE_STRING, &name, &nameSet);
        addAttributeParameter("zahl", PARAMETER_TYPE_INT, &zahl, &zahlSet);
        addAttributeParameter("an", PARAMETER_TYPE_BOOL, &an, &anSet);
        addTextBody(&text, &textSet);
    }
    ~Element() override { --g_liveElements; }
    static XMLConfigObject* allocate(std::string& tag, void* /*userDatum*/) { return new Element(tag); }

    std::string name;
    bool nameSet = false;
    int zahl = -1;
    bool zahlSet = false;
    bool an = false;
    bool anSet = false;
    std::string text;
    bool textSet = false;
};

// Stands for an allocator that fails by returning null, which the reader must report and not use.
XMLConfigObject* allocateNothing(std::string&, void*) {
    return nullptr;
}

class BadElement : public XMLConfigObject {
public:
    // Type 7 is unknown, but nothing happens until the parameters are set, so the exception arises
    // in the middle of a parse.
    BadElement() : XMLConfigObject("bad") { addAttributeParameter("x", static_cast<parameter_type_t>(7), &x, nullptr); }
    static XMLConfigObject* allocate(std::string&, void*) { return new BadElement(); }
    int x = 0;
};

// TearDown runs after the locals of the test body are destroyed, so trees still held there at its
// end do not count as leaks.
class XMLConfigTest : public ::testing::Test {
protected:
    void SetUp() override { g_liveElements = 0; }
    void TearDown() override { EXPECT_EQ(0, g_liveElements) << "objects leaked or kept alive"; }

    // Tag ids follow the position in the list, starting at 1: with the default tags a is 1 and c
    // is 3. A tag left out of the list has no class, and the parse then fails.
    XMLConfig::object_ptr_t parse(const std::string& xml, std::vector<std::string> tags = {"a", "b", "c", "d"}) {
        XMLConfig reader;
        unsigned id = 1;
        for (const std::string& tag : tags) {
            reader.registerClass(tag, &Element::allocate, id++, nullptr);
        }
        return reader.parseString(xml, "ISO-8859-15");
    }

    // Needs an index below the number of children; the result is null if the child is not an
    // Element.
    static Element* child(const XMLConfig::object_ptr_t& parent, size_t index) {
        XMLConfigObject::xmlconfig_object_list_t& children = parent->getChildren();
        auto it = children.begin();
        std::advance(it, index);
        return dynamic_cast<Element*>(it->get());
    }

    // Reason of the IncorrectXMLException thrown by parse(xml).
    std::string failureOf(const std::string& xml, std::vector<std::string> tags = {"a", "b", "c", "d"}) {
        try {
            parse(xml, tags);
        } catch (const IncorrectXMLException& e) {
            const std::string message = e.getMessage();
            // Keeps what follows the first "Grund: ", whose length is 7. The message of an inner
            // exception has its own "Grund: " further on, and that stays in the result.
            return message.substr(message.find("Grund: ") + 7);
        }
        // Equals none of the expected reasons, so a parse that wrongly succeeds shows up in the
        // comparison.
        return "<no exception>";
    }
};

TEST_F(XMLConfigTest, BuildsTreeInDocumentOrderWithTagIds) {
    XMLConfig::object_ptr_t root = parse("<a><b name='eins'/><c><d/></c><b name='zwei'/></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ("a", root->getTagname());
    EXPECT_EQ(1u, root->getTagId());
    // Three and not four, because d belongs to c.
    ASSERT_EQ(3u, root->getChildren().size());
    EXPECT_EQ("eins", child(root, 0)->name);
    EXPECT_EQ("c", child(root, 1)->getTagname());
    EXPECT_EQ(3u, child(root, 1)->getTagId());
    EXPECT_EQ("zwei", child(root, 2)->name);
    EXPECT_EQ(1u, child(root, 1)->getChildren().size());
}

TEST_F(XMLConfigTest, AttributesBindWithTypesAndFlags) {
    XMLConfig::object_ptr_t root = parse("<a name='' zahl='42' an='true' frei='x'/>");
    Element* a = dynamic_cast<Element*>(root.get());
    ASSERT_NE(nullptr, a);
    EXPECT_FALSE(a->nameSet); // empty string attribute counts as absent
    EXPECT_EQ("", a->name);
    EXPECT_TRUE(a->zahlSet);
    EXPECT_EQ(42, a->zahl);
    EXPECT_TRUE(a->anSet);
    EXPECT_TRUE(a->an);
    EXPECT_EQ("x", a->getParameterAsString("frei", ""));
    EXPECT_EQ(4u, a->getParameters().size()); // the empty "name" stays a raw parameter
}

TEST_F(XMLConfigTest, IdAndIdrefInAnyCaseAreNotParameters) {
    XMLConfig::object_ptr_t root =
        parse("<a><b id='x1' name='ziel'/><c IdRef='x1'/><d iDrEf='x2'/><b Id='x2'/><c ID='x3' IDREF='x1'/></a>");
    // The children by index: 0 is b with x1, 1 refers to x1, 2 refers to x2, 3 is b with x2, and 4
    // has x3 and refers to x1.
    Element* target = child(root, 0);
    EXPECT_EQ("x1", target->getId());
    // Only name is left, as the id was taken out of the parameters.
    EXPECT_EQ(1u, target->getParameters().size());
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(child(root, i)->getParameters().empty()) << i;
    }
    ASSERT_EQ(1u, child(root, 1)->getReferences().size());
    EXPECT_EQ(target, child(root, 1)->getReferences().front().get());
    // forward reference
    ASSERT_EQ(1u, child(root, 2)->getReferences().size());
    EXPECT_EQ(child(root, 3), child(root, 2)->getReferences().front().get());
    EXPECT_EQ(target, child(root, 4)->getReferences().front().get());
    EXPECT_EQ("x3", child(root, 4)->getId());
}

TEST_F(XMLConfigTest, DuplicateIdKeepsFirstTarget) {
    ScopedLogCapture capture(Level::Debug);
    XMLConfig::object_ptr_t root = parse("<a><b ID='d' name='erst'/><b ID='d' name='zweit'/><c IDREF='d'/></a>");
    // The second b still reports the id as its own; only the lookup for references stays with the
    // first.
    EXPECT_EQ("d", child(root, 1)->getId());
    ASSERT_EQ(1u, child(root, 2)->getReferences().size());
    EXPECT_EQ(child(root, 0), child(root, 2)->getReferences().front().get());
    EXPECT_TRUE(capture.sink().contains(Level::Debug,
                                        "Tried to register an object for an id=d but this id is already in use"));
}

TEST_F(XMLConfigTest, MissingIdrefTargetThrows) {
    // The XML is well formed, yet one reference without a target makes the whole parse fail.
    EXPECT_EQ("XML fragment contains IDREFs with no related IDs", failureOf("<a><b IDREF='nirgends'/></a>"));
}

TEST_F(XMLConfigTest, ReferenceToAncestorDoesNotKeepTreeAlive) {
    {
        // The root owns b, b owns c, and c points back to the root. If references owned their
        // targets, this circle would keep all three elements alive after the block.
        XMLConfig::object_ptr_t root = parse("<a ID='wurzel'><b><c IDREF='wurzel'/></b></a>");
        Element* c = dynamic_cast<Element*>(root->getChildren().front()->getChildren().front().get());
        ASSERT_NE(nullptr, c);
        ASSERT_EQ(1u, c->getReferences().size());
        EXPECT_EQ(root, c->getReferences().front());
        EXPECT_EQ(3, g_liveElements);
    }
    EXPECT_EQ(0, g_liveElements); // TearDown checks again; LSan checks the rest
}

TEST_F(XMLConfigTest, TextIsTrimmedPerRunAndJoined) {
    // Each run of text between tags is trimmed by itself and then appended, so " x " and " y "
    // around b give "xy" with no blank between them. A run of blanks alone adds nothing and leaves
    // the flag unset. Entities and character references are resolved within the run: &#66; is B
    // and &#x44; is D.
    struct Case {
        const char* xml;
        const char* text;
        bool set;
    } const cases[] = {
        {"<a>  a  b  </a>", "a  b", true},
        {"<a>x<b/>y</a>", "xy", true},
        {"<a> x <b/> y </a>", "xy", true},
        {"<a> \n\t </a>", "", false},
        {"<a>Gewinn &amp; Verlust</a>", "Gewinn & Verlust", true},
        {"<a>  &lt;tag&gt;  </a>", "<tag>", true},
        {"<a>A&#66;C &#x44;</a>", "ABC D", true},
    };
    for (const Case& c : cases) {
        XMLConfig::object_ptr_t root = parse(c.xml);
        Element* a = dynamic_cast<Element*>(root.get());
        EXPECT_EQ(c.text, a->text) << c.xml;
        EXPECT_EQ(c.set, a->textSet) << c.xml;
    }
    XMLConfig::object_ptr_t root = parse("<a><![CDATA[ roh & ]]> text</a>");
    // CDATA and the text next to it form one run. Only the outer blanks go; the two in the middle
    // are the last one of the CDATA section and the first one after it.
    EXPECT_EQ("roh &  text", dynamic_cast<Element*>(root.get())->text);
}

TEST_F(XMLConfigTest, ChildTextDoesNotLeakIntoParent) {
    XMLConfig::object_ptr_t root = parse("<a>vor<b>innen</b>nach</a>");
    // The text of a goes on after b has ended, so the text collected for an open parent must
    // survive its children.
    EXPECT_EQ("vornach", dynamic_cast<Element*>(root.get())->text);
    EXPECT_EQ("innen", child(root, 0)->text);
}

TEST_F(XMLConfigTest, Iso885915BytesRoundTrip) {
    // attribute "M\374ller \244" (u umlaut, euro), text "Gr\366\337e" (o umlaut, sharp s)
    const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
                            "<a name=\"M\374ller \244\">Gr\366\337e \244</a>";
    // The strings in the tree are expected in ISO-8859-15, the encoding of the input, so the bytes
    // must come back unchanged.
    XMLConfig::object_ptr_t root = parse(xml);
    Element* a = dynamic_cast<Element*>(root.get());
    EXPECT_EQ("M\374ller \244", a->name);
    EXPECT_EQ("Gr\366\337e \244", a->text);
}

TEST_F(XMLConfigTest, MalformedXmlThrowsIncorrectXml) {
    ScopedLogCapture capture(Level::Fatal);
    // A wrong end tag, an empty document and a missing end tag all give this bare reason, with no
    // inner exception behind it.
    EXPECT_EQ("Ausnahmefehler beim Parsen der XML!", failureOf("<a><b></a>"));
    EXPECT_FALSE(capture.sink().records().empty());
    EXPECT_EQ("Ausnahmefehler beim Parsen der XML!", failureOf(""));
    EXPECT_EQ("Ausnahmefehler beim Parsen der XML!", failureOf("<a>"));
}

TEST_F(XMLConfigTest, FailuresInsideParseCarryTheirCause) {
    // The tag x is not registered. The comparison stops after 69 characters, right behind the file
    // name, so it does not depend on the rest of the inner message.
    EXPECT_EQ("Ausnahmefehler beim Parsen der XML! ---- Exception in: XMLConfig.cpp:" ,
              failureOf("<a><x/></a>").substr(0, 69));
    // The outer x is named, although the b inside it is registered.
    const std::string unknown = failureOf("<a><x><b/></x></a>");
    EXPECT_NE(std::string::npos, unknown.find("Grund: Unable to find Objekt for tag: x")) << unknown;

    XMLConfig reader;
    reader.registerClass("a", &allocateNothing, 1, nullptr);
    reader.registerClass("bad", &BadElement::allocate, 2, nullptr);
    try {
        reader.parseString("<a/>", "ISO-8859-15");
        FAIL();
    } catch (const IncorrectXMLException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Allocation of object failed for tag name: a"));
    }
    XMLConfig second;
    second.registerClass("bad", &BadElement::allocate, 2, nullptr);
    try {
        second.parseString("<bad x='1'/>", "ISO-8859-15");
        FAIL();
    } catch (const IncorrectXMLException& e) {
        // The exception from the binding reaches the caller as an IncorrectXMLException, with the
        // original text kept inside it.
        EXPECT_NE(std::string::npos, e.getMessage().find("Unsupported parameter type: 7"));
    }
}

TEST_F(XMLConfigTest, ExternalEntityIsRefused) {
    const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                            "<a>&e;</a>";
    const std::string reason = failureOf(xml);
    // The reason has an inner part, so the refusal is an exception raised during the parse and not
    // a plain syntax error.
    EXPECT_EQ(0u, reason.find("Ausnahmefehler beim Parsen der XML! ---- ")) << reason;
    EXPECT_NE(std::string::npos, reason.find("Externe Entitaet wird nicht geladen: file:///etc/passwd")) << reason;
    // The password file has a line starting with "root:", so finding that text would mean the file
    // had been read.
    EXPECT_EQ(std::string::npos, reason.find("root:"));
    // declared but unused: harmless
    XMLConfig::object_ptr_t root =
        parse("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>ok</a>");
    EXPECT_EQ("ok", dynamic_cast<Element*>(root.get())->text);
}

TEST_F(XMLConfigTest, ExternalDtdIsNotLoaded) {
    // Nothing exists at this path, so the parse can succeed only if the DTD is not needed.
    XMLConfig::object_ptr_t root =
        parse("<?xml version=\"1.0\"?><!DOCTYPE a SYSTEM \"file:///nonexistent/x.dtd\"><a name='n'/>");
    EXPECT_EQ("n", dynamic_cast<Element*>(root.get())->name);
}

TEST_F(XMLConfigTest, InternalEntitiesWorkAndBombFailsFast) {
    XMLConfig::object_ptr_t root =
        parse("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY firma \"Muster &amp; Co\">]><a>&firma;</a>");
    EXPECT_EQ("Muster & Co", dynamic_cast<Element*>(root.get())->text);

    // Each entity holds ten of the one before it: l1 is 10 times "lol", l2 is 100 times. Written
    // out, l9 would be 10^9 copies or 3 * 10^9 characters, so the parse has to give up early.
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        bomb += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) {
            bomb += "&l" + std::to_string(i - 1) + ";";
        }
        bomb += "\">";
    }
    bomb += "]><a>&l9;</a>";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ("Ausnahmefehler beim Parsen der XML!", failureOf(bomb));
    // The bound is generous; it only has to tell an early stop from a full expansion. A steady
    // clock is not moved by changes to the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(XMLConfigTest, ManyPredefinedEntitiesAreNotLimited) {
    std::string xml = "<a>";
    // Predefined entities must not count towards the limit that stops the nested ones above, since
    // ordinary text may hold thousands of them.
    for (int i = 0; i < 20000; ++i) {
        xml += "&amp;";
    }
    xml += "</a>";
    XMLConfig::object_ptr_t root = parse(xml);
    EXPECT_EQ(std::string(20000, '&'), dynamic_cast<Element*>(root.get())->text);
}

TEST_F(XMLConfigTest, TagsRegisteredDuringParseApplyToFollowingElements) {
    struct Registrar {
        static XMLConfigObject* allocate(std::string& tag, void*) {
            Element* e = new Element(tag);
            return e;
        }
    };
    // The object's reader pointer is valid during the parse: register "spaet" when "reg" ends.
    class Reg : public Element {
    public:
        explicit Reg(const std::string& tag) : Element(tag) {}
        // The base call comes first so that the members are still filled; the registration is
        // added on top.
        void setParameters(parameter_map_t parameters) override {
            Element::setParameters(parameters);
            XMLConfig* reader = dynamic_cast<XMLConfig*>(getXMLConfigInstance());
            // In a failure this leaves only setParameters and not the test; "spaet" would then
            // stay unknown and the parse would fail.
            ASSERT_NE(nullptr, reader);
            reader->registerClass("spaet", &Registrar::allocate, 99, nullptr);
        }
        static XMLConfigObject* allocate(std::string& tag, void*) { return new Reg(tag); }
    };
    XMLConfig reader;
    reader.registerClass("a", &Element::allocate, 1, nullptr);
    reader.registerClass("reg", &Reg::allocate, 2, nullptr);
    XMLConfig::object_ptr_t root = reader.parseString("<a><reg/><spaet/></a>", "ISO-8859-15");
    ASSERT_EQ(2u, root->getChildren().size());
    // The id 99 was given during the parse, so the new class was already in use for the next
    // element.
    EXPECT_EQ(99u, root->getChildren().back()->getTagId());
}

TEST_F(XMLConfigTest, UserDatumReachesAllocator) {
    struct Capture {
        static XMLConfigObject* allocate(std::string& tag, void* userDatum) {
            *static_cast<int*>(userDatum) += 1;
            return new Element(tag);
        }
    };
    int calls = 0;
    XMLConfig reader;
    reader.registerClass("a", &Capture::allocate, 1, &calls);
    // Two a elements mean two calls of the allocator with the same pointer. The returned tree is
    // not kept, as only the counter matters.
    reader.parseString("<a><a/></a>", "ISO-8859-15");
    EXPECT_EQ(2, calls);
}

TEST_F(XMLConfigTest, SimpleDumpListsSiblingsInReverse) {
    XMLConfig reader;
    reader.registerClass("r", &Element::allocate, 1, nullptr);
    reader.registerClass("a", &Element::allocate, 2, nullptr);
    reader.registerClass("b", &Element::allocate, 3, nullptr);
    // The result is dropped, but simpleDump below still prints all three elements, so the reader
    // itself holds on to what it parsed last. They go when the reader does, before TearDown
    // counts.
    reader.parseString("<r><a/><b/></r>", "ISO-8859-15");
    ScopedLogCapture capture(Level::Info);
    reader.simpleDump();
    const auto& records = capture.sink().records();
    ASSERT_EQ(3u, records.size());
    // The parent comes first, then its children from last to first, one tab per level.
    EXPECT_NE(std::string::npos, records[0].line.find(" - r"));
    EXPECT_NE(std::string::npos, records[1].line.find(" - \tb"));
    EXPECT_NE(std::string::npos, records[2].line.find(" - \ta"));
}

TEST_F(XMLConfigTest, DebugLevelWritesTracesAndElementLines) {
    ScopedLogCapture capture(Level::Debug);
    parse("<a name='n'><b/></a>");
    const auto& sink = capture.sink();
    EXPECT_TRUE(sink.contains(Level::Debug, "ENTER: XMLConfig::parse"));
    EXPECT_TRUE(sink.contains(Level::Debug, "LEAVE: XMLConfig::parse"));
    // Two elements, a and b, so each handler method is entered or left twice.
    EXPECT_EQ(2u, sink.count(Level::Debug, "ENTER: XMLConfigSAXHandler::startElement"));
    EXPECT_EQ(2u, sink.count(Level::Debug, "LEAVE: XMLConfigSAXHandler::endElement"));
    EXPECT_TRUE(sink.contains(Level::Debug, "XMLConfigSAXHandler.cpp:"));
    EXPECT_TRUE(sink.contains(Level::Debug, " - Element erhalten: b"));
    EXPECT_TRUE(sink.contains(Level::Debug, " - Intepreting tag: a"));
    // A binding is traced even when its attribute is missing: b has no attributes and still adds
    // three lines.
    EXPECT_EQ(6u, sink.count(Level::Debug, " - Parsing parameter \"")); // three bindings, two elements
    EXPECT_TRUE(sink.contains(Level::Debug, "ENTER: PrintXMLUtil::XercesCHToInternalString"));
}

TEST_F(XMLConfigTest, IdAttributeNamesAreExportedAndCopiedPerHandler) {
    EXPECT_STREQ("ID", XMLConfigSAXHandler::ATTRIBUTE_NAME_ID);
    EXPECT_STREQ("IDREF", XMLConfigSAXHandler::ATTRIBUTE_NAME_IDREF);
    const char* saved = XMLConfigSAXHandler::ATTRIBUTE_NAME_ID;
    // This pointer is shared by the whole process. A handler copies it when it is created, so it
    // has to be changed before the parse and put back afterwards, or later tests would look for
    // "KEY".
    XMLConfigSAXHandler::ATTRIBUTE_NAME_ID = "KEY";
    XMLConfig::object_ptr_t root = parse("<a key='k1' id='frei'/>");
    XMLConfigSAXHandler::ATTRIBUTE_NAME_ID = saved;
    // The lower-case key matches "KEY", since names are compared without regard to case, and id
    // becomes an ordinary parameter.
    EXPECT_EQ("k1", root->getId());
    EXPECT_EQ("frei", root->getParameterAsString("id", ""));
}

} // namespace
