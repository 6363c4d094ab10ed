/*
 * Checks that trees built by a parse stay usable however they are taken apart, and that encoding
 * declarations and a renamed ID attribute are handled alike for varied input. Items count
 * themselves in g_live, so a test can drop a tree, one child or a parameter map in a chosen order
 * and compare the counter with what should still exist. Trees come from a helper whose reader is
 * gone by the time the test sees them. The last test uses a reader that exposes its handler, to
 * change the ID name in the middle of a document.
 */
#include "util/XMLConfig.h"
#include "util/XMLConfigObjectArena.h"
#include "util/XMLConfigSAXHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Nothing resets this between tests, so an Item that outlives its test would upset the counts of
// the next one in the same process.
int g_live = 0;

class Item : public XMLConfigObject {
public:
    explicit Item(const std::string& tag) : XMLConfigObject(tag) {
        ++g_live;
        addAttributeParameter("name", PARAMETER_TYPE_STRING, &name, &nameSet);
        addAttributeParameter("an", PARAMETER_TYPE_BOOL, &an, &anSet);
        addTextBody(&text, &textSet);
    }
    ~Item() override { --g_live; }
    static XMLConfigObject* allocate(std::string& tag, void*) { return new Item(tag); }

    std::string name;
    bool nameSet = false;
    bool an = false;
    bool anSet = false;
    std::string text;
    bool textSet = false;
};

// The reader dies on return, so the tree handed back must not depend on it. A tag other than r, a
// or b has no class here and makes the parse fail.
XMLConfig::object_ptr_t parse(const std::string& xml, const std::string& encoding = "ISO-8859-15") {
    XMLConfig reader;
    for (const char* tag : {"r", "a", "b"}) {
        reader.registerClass(tag, &Item::allocate, 1, nullptr);
    }
    return reader.parseString(xml, encoding);
}

// A count of 2 gives r with two a elements, each holding one b, so a parse of n children makes 2n
// + 1 Items.
std::string manyChildren(int count) {
    std::string xml = "<r>";
    for (int i = 0; i < count; ++i) {
        xml += "<a name='n" + std::to_string(i) + "'><b>Text " + std::to_string(i) + "</b></a>";
    }
    return xml + "</r>";
}

// The index must be below the number of children, as the list is walked without a check.
Item* child(const XMLConfig::object_ptr_t& parent, size_t index) {
    XMLConfigObject::xmlconfig_object_list_t& children = parent->getChildren();
    auto it = children.begin();
    std::advance(it, static_cast<long>(index));
    return dynamic_cast<Item*>(it->get());
}

TEST(XMLConfigObjectArenaTest, PartsOfATreeOutliveTheRestAndTheReader) {
    XMLConfig::object_ptr_t kept;
    {
        XMLConfig::object_ptr_t root = parse(manyChildren(5000)); // several blocks
        ASSERT_EQ(5000u, root->getChildren().size());
        // Of 10001 Items only the last a, and the b it owns, may survive the end of this block.
        kept = root->getChildren().back();
    }
    EXPECT_EQ(2, g_live); // the kept element and its child
    Item* item = dynamic_cast<Item*>(kept.get());
    ASSERT_NE(nullptr, item);
    EXPECT_EQ("n4999", item->name);
    EXPECT_EQ("Text 4999", dynamic_cast<Item*>(kept->getChildren().front().get())->text);
    kept.reset();
    EXPECT_EQ(0, g_live);
}

// A parameter map taken out of its tree keeps the parse's memory alive, and
// nodes added after the parse (from the heap) mix with it.
TEST(XMLConfigObjectArenaTest, ParameterMapsOutliveTheirTree) {
    XMLConfigObject::parameter_map_t taken;
    {
        XMLConfig::object_ptr_t root = parse(manyChildren(3000));
        Item* last = child(root, 2999);
        ASSERT_NE(nullptr, last);
        last->getParameters()["spaeter"] = std::string(100, 'x');
        taken = std::move(last->getParameters());
    }
    EXPECT_EQ(0, g_live);
    ASSERT_EQ(2u, taken.size());
    EXPECT_EQ("n2999", taken["name"]);
    EXPECT_EQ(std::string(100, 'x'), taken["spaeter"]);
    // This entry was made by the parse, so it is removed after the tree it belonged to has gone.
    taken.erase("name");
    EXPECT_EQ(1u, taken.size());
}

TEST(XMLConfigObjectArenaTest, EarlierTreeReleasedFirstAndObjectsMadeOutsideAParse) {
    XMLConfig::object_ptr_t first = parse(manyChildren(2000));
    XMLConfig::object_ptr_t second = parse(manyChildren(10));
    first.reset();
    // One r, ten a and ten b of the second tree; the 4001 Items of the first are gone.
    EXPECT_EQ(21, g_live);
    // Outside a parse an object comes from the heap, also while trees of parses live.
    std::unique_ptr<Item> alone(new Item("x"));
    XMLConfig::object_ptr_t shared(new Item("y"));
    second.reset();
    EXPECT_EQ(2, g_live);
    alone.reset();
    shared.reset();
    EXPECT_EQ(0, g_live);
}

TEST(XMLConfigObjectArenaTest, ReadingIsTheSameWithAndWithoutConvertingTheDeclaration) {
    // Declarations kept as they are, rewritten, added, and after leading blanks.
    const char* const documents[] = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r><a name='\344' an='JA '>\244 x</a></r>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><a name='\344' an='JA '>\244 x</a></r>",
        "<?xml version=\"1.0\"?><r><a name='\344' an='JA '>\244 x</a></r>",
        "<r><a name='\344' an='JA '>\244 x</a></r>",
        "  <?xml version='1.0' encoding='ISO-8859-15'?><r><a name='\344' an='JA '>\244 x</a></r>",
    };
    // The second document declares UTF-8 although its bytes \344 and \244 are not valid there, so
    // it reads only if the encoding given to the parse wins over the declaration.
    for (const char* xml : documents) {
        SCOPED_TRACE(xml);
        XMLConfig::object_ptr_t root = parse(xml);
        Item* a = child(root, 0);
        ASSERT_NE(nullptr, a);
        EXPECT_EQ("\344", a->name);
        EXPECT_TRUE(a->anSet);
        EXPECT_TRUE(a->an);
        EXPECT_EQ("\244 x", a->text);
    }
}

// Hands out its handler, so that an element may rename the ID attribute.
class Renaming : public XMLConfig {
public:
    // The shared pointer returned here owns the handler; handler_ only points to it and is good
    // for no longer than that.
    boost::shared_ptr<xercesc::DefaultHandler> createDefaultHandler() override {
        boost::shared_ptr<xercesc::DefaultHandler> handler = XMLConfig::createDefaultHandler();
        handler_ = dynamic_cast<XMLConfigSAXHandler*>(handler.get());
        return handler;
    }
    XMLConfigSAXHandler* handler_ = nullptr;
};

Renaming* g_renaming = nullptr;

XMLConfigObject* allocateRenaming(std::string& tag, void*) {
    std::string key = "KEY"; // compared with the upper-cased attribute name
    g_renaming->handler_->setAttributeNameForID(key);
    return new Item(tag);
}

TEST(XMLConfigObjectArenaTest, RenamedIdAttributeHoldsForNamesSeenBefore) {
    // The handler converts each name once; a new ID name must still apply to it.
    Renaming reader;
    // An allocator is a plain function, so it reaches the reader through this global, which must
    // be set before the parse because allocateRenaming uses it unchecked.
    g_renaming = &reader;
    reader.registerClass("r", &Item::allocate, 1, nullptr);
    reader.registerClass("a", &Item::allocate, 2, nullptr);
    reader.registerClass("s", &allocateRenaming, 3, nullptr);
    // The s element switches the ID name between the two a elements: the first takes i1 from id
    // and keeps key as a parameter, the second takes k2 from key and keeps id.
    XMLConfig::object_ptr_t root = reader.parseString("<r><a key='k1' id='i1'/><s/><a key='k2' id='i2'/></r>", "");
    g_renaming = nullptr;
    EXPECT_EQ("i1", root->getChildren().front()->getId());
    EXPECT_EQ("k1", root->getChildren().front()->getParameterAsString("key", ""));
    EXPECT_EQ("k2", root->getChildren().back()->getId());
    EXPECT_EQ("i2", root->getChildren().back()->getParameterAsString("id", ""));
}

} // namespace
