// Template instances, the typed index maps and the template context.
#include "formatting/templates/TemplateTestSupport.h"

#include "description/xml/XDTagNames.h"
#include "formatting/templates/indexed/FormatTemplateDataItem.h"
#include "formatting/templates/indexed/FormatTemplateGroupIndexed.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGeneric.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexedMap.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "formatting/templates/indexed/FormatTemplateInstanceStatic.h"
#include "formatting/templates/indexed/FormatTemplateInstanceStaticIndexed.h"
#include "formatting/templates/indexed/IntIndexMap.h"
#include "formatting/templates/indexed/StringIndexMap.h"
#include "formatting/templates/indexed/UnsignedIndexMap.h"
#include "util/IllegalArgumentException.h"
#include "util/UnsupportedOperationException.h"

#include <gtest/gtest.h>

#include <list>
#include <sstream>

using namespace templatetest;
using indexed::FormatTemplateInstanceAbstract;
using indexed::FormatTemplateInstanceGroupAbstract;
using indexed::_index_key_value_t;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance_ptr;

BaseIntrusivePtr<FormatTemplateIndexFeature> feature(const char* name, vemo_print_basic_type_id_t type) {
    return BaseIntrusivePtr<FormatTemplateIndexFeature>(new FormatTemplateIndexFeature(name, type));
}

// Shows the kind of each key along with its value: an int 3 gives 3, an unsigned 3 gives 3u and a
// string 3 gives '3'. No key gives an empty piece, so text is empty only before the first one and
// the commas fall right. A map without keys gives an empty text.
std::string keyList(indexed::TypedIndexMap& map) {
    std::list<_index_key_value_t> keys;
    map.getKeys(keys);
    std::string text;
    for (const _index_key_value_t& key : keys) {
        text += (text.empty() ? "" : ",");
        switch (key.type) {
        case VEMO_PRINT_BASIC_TYPE_INT: text += std::to_string(key.intValue); break;
        case VEMO_PRINT_BASIC_TYPE_UNSIGNED: text += std::to_string(key.unsignedValue) + "u"; break;
        default: text += "'" + key.stringValue + "'"; break;
        }
    }
    return text;
}

// Carries an id and no template, which is enough for filing. Two leaves with the same id remain
// distinct objects, so the tests compare pointers to see which one was kept.
instance_ptr leaf(const std::string& id) {
    return instance_ptr(new indexed::FormatTemplateInstanceStatic(id, nullptr));
}

} // namespace

// Items are filed out of order and must come back sorted by value. Numbers sort numerically, so 2
// precedes 10, while strings sort by character: '10' precedes '2' because 1 is less than 2, 'B'
// precedes 'ab' because capitals come before small letters, and 'ab' precedes 'abc' as its prefix.
TEST(TypedIndexMap, ListsFiledValuesInKeyOrder) {
    struct Case {
        const char* what;
        BaseIntrusivePtr<indexed::TypedIndexMap> map;
        std::vector<BaseIntrusivePtr<AbstractDataItem> > items;
        const char* keys;
    };
    const char* const P = "p";
    std::vector<Case> cases = {
        {"int", new IntIndexMap(feature(P, VEMO_PRINT_BASIC_TYPE_INT)),
         {ItemBuilder("a").withInt(P, 10).build(), ItemBuilder("b").withInt(P, 2).build(),
          ItemBuilder("c").withInt(P, -7).build()},
         "-7,2,10"},
        {"unsigned", new UnsignedIndexMap(feature(P, VEMO_PRINT_BASIC_TYPE_UNSIGNED)),
         {ItemBuilder("a").withUnsigned(P, 10).build(), ItemBuilder("b").withUnsigned(P, 2).build()},
         "2u,10u"},
        {"string", new StringIndexMap(feature(P, VEMO_PRINT_BASIC_TYPE_STRING)),
         {ItemBuilder("a").withString(P, "10").build(), ItemBuilder("b").withString(P, "7").build(),
          ItemBuilder("c").withString(P, "2").build(), ItemBuilder("d").withString(P, "abc").build(),
          ItemBuilder("e").withString(P, "ab").build(), ItemBuilder("f").withString(P, "B").build()},
         "'10','2','7','B','ab','abc'"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ("", keyList(*c.map));
        for (BaseIntrusivePtr<AbstractDataItem>& i : c.items) {
            // The instance takes its id from the item, but the key comes from the item's property
            // p alone.
            c.map->addInstance(leaf(i->getId()->toString()), i);
        }
        EXPECT_EQ(c.keys, keyList(*c.map));
    }
}

TEST(TypedIndexMap, FilesPerValueAndViewsReadThem) {
    BaseIntrusivePtr<IntIndexMap> map(new IntIndexMap(feature("p", VEMO_PRINT_BASIC_TYPE_INT)));
    BaseIntrusivePtr<AbstractDataItem> first = ItemBuilder("A").withInt("p", 3).build();
    BaseIntrusivePtr<AbstractDataItem> second = ItemBuilder("B").withInt("p", 3).build();
    BaseIntrusivePtr<AbstractDataItem> other = ItemBuilder("C").withInt("p", 1).build();
    // Three instances share one id, so only their addresses tell which of them a lookup returned.
    instance_ptr x1 = leaf("x"), x2 = leaf("x"), x3 = leaf("x");
    ScopedLogCapture capture(Level::Warn);
    map->addInstance(x1, first);
    map->addInstance(x2, second); // same id, same value: the second stays
    map->addInstance(x3, other);  // same id, other value: kept apart
    EXPECT_TRUE(hasLine(capture.sink(), Level::Warn,
                        "Ein Element mit ID=\"B\" existiert bereits im Index - vorhandenes Element wird ueberschrieben!"));
    instance_ptr found;
    // The item passed to a lookup only supplies the index value. Asking with the first item, whose
    // value is 3, therefore returns the instance filed with the second one, which has the same
    // value.
    ASSERT_TRUE(map->getInstance("x", first, found));
    EXPECT_EQ(x2.get(), found.get());
    ASSERT_TRUE(map->getInstance("x", other, found));
    EXPECT_EQ(x3.get(), found.get());
    EXPECT_EQ("1,3", keyList(*map));

    // A view of a value without instances lists nothing new.
    _index_key_value_t five;
    five.intValue = 5;
    five.type = VEMO_PRINT_BASIC_TYPE_INT;
    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> view;
    // A view is handed out for a value the map does not know, so success here does not mean that
    // the value has instances. Asking must not create the key either, or the list would read 1,3,5
    // and an empty copy would be rendered for 5.
    ASSERT_TRUE(map->getInstances("blk", nullptr, five, view));
    EXPECT_FALSE(view->getInstance("x", found));
    EXPECT_EQ("1,3", keyList(*map));

    // A view files through the map, by the item's own value.
    _index_key_value_t three;
    three.intValue = 3;
    three.type = VEMO_PRINT_BASIC_TYPE_INT;
    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> threes;
    map->getInstances("blk", nullptr, three, threes);
    instance_ptr y = leaf("y");
    // The view stands for 3, but the item has the value 1, and the item decides. The instance y is
    // filed under 1, so the view for 3 does not find it while a lookup through the map with the
    // same item does.
    threes->addInstance(y, other);
    EXPECT_FALSE(threes->getInstance("y", found));
    ASSERT_TRUE(map->getInstance("y", other, found));
    // A view answers with the id of the block it was requested for, and it keeps the key and
    // feature it was made with.
    EXPECT_EQ("blk", threes->getId());
    FormatTemplateInstanceGroupIndexedMap* asView = dynamic_cast<FormatTemplateInstanceGroupIndexedMap*>(threes.get());
    ASSERT_NE(nullptr, asView);
    EXPECT_EQ(3, asView->getIndexKey().intValue);
    EXPECT_EQ("p", asView->getIndexFeature()->getName());
    EXPECT_EQ(FormatTemplateInstanceAbstract::INSTANCE_TYPE_GROUP, asView->type);
}

TEST(TypedIndexMap, ItemWithoutThePropertyIsNotFiled) {
    BaseIntrusivePtr<StringIndexMap> map(new StringIndexMap(feature("land", VEMO_PRINT_BASIC_TYPE_STRING)));
    // The property is there under the right name but holds an int. The string map does not convert
    // it, and treats the item as if the property were missing.
    BaseIntrusivePtr<AbstractDataItem> wrongType = ItemBuilder("Z").withInt("land", 1).build();
    ScopedLogCapture capture(Level::Warn);
    map->addInstance(leaf("z"), wrongType);
    EXPECT_TRUE(hasLine(capture.sink(), Level::Warn,
                        "Gegebenes Feld mit id=\"Z\" enthaelt nicht die Eigenschaft \"land\" - wird ignoriert! "));
    instance_ptr found;
    // The lookup reads the value from the item too, so an item that could not be filed cannot be
    // used to search either.
    EXPECT_FALSE(map->getInstance("z", wrongType, found));
    EXPECT_EQ("", keyList(*map));
}

TEST(FormatTemplateInstanceGroupIndexed, PicksTheMapByFeatureTypeAndRefusesLookupById) {
    // The numbers are the property types: 1 is string, 2 is int and 3 is unsigned. Each comparison
    // is an equality of two truth values, so for every type it demands the matching map class and
    // rules out the other two.
    for (int type : {1, 2, 3}) {
        indexed::FormatTemplateInstanceGroupIndexed block("b", nullptr,
                                                          feature("p", static_cast<vemo_print_basic_type_id_t>(type)));
        indexed::TypedIndexMap* map = block.getTypedIndexMap().get();
        EXPECT_EQ(type == 1, dynamic_cast<StringIndexMap*>(map) != nullptr);
        EXPECT_EQ(type == 2, dynamic_cast<IntIndexMap*>(map) != nullptr);
        EXPECT_EQ(type == 3, dynamic_cast<UnsignedIndexMap*>(map) != nullptr);
    }
    try {
        // The constructor itself throws, so no block with an unsupported index type ever comes
        // into being.
        indexed::FormatTemplateInstanceGroupIndexed bad("b", nullptr, feature("p", VEMO_PRINT_BASIC_TYPE_INVALID));
        FAIL() << "type 0 is refused";
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Der Property-Typ 0 wird nicht unterstuetzt"));
    }

    BaseIntrusivePtr<indexed::FormatTemplateInstanceGroupIndexed> block(
        new indexed::FormatTemplateInstanceGroupIndexed("b", nullptr, feature("p", VEMO_PRINT_BASIC_TYPE_INT)));
    instance_ptr found;
    // An id alone is ambiguous in an indexed block, since the same id may be filed once per index
    // value. The lookup throws instead of picking one; callers first fetch the group of a value
    // and search in there.
    EXPECT_THROW(block->getInstance("x", found), UnsupportedOperationException);

    BaseIntrusivePtr<AbstractDataItem> without = item("ohne");
    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> view;
    ScopedLogCapture capture(Level::Error);
    // Unlike the lookup by id, an item without the index property is an ordinary failure: the
    // result is false, the view stays empty and an error is logged.
    EXPECT_FALSE(block->getIndexMap(without, view));
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Kann auf Basis des Datums mit ID=\"ohne\" den Index mit Namen=\"p\" nicht berechnen - wird "
                        "ignoriert."));

    BaseIntrusivePtr<AbstractDataItem> two = ItemBuilder("zwei").withInt("p", 2).build();
    // Filing through the block reaches its typed map, which is why the dump lists the key with
    // type 2 and value 2.
    block->addInstance(leaf("x"), two);
    std::ostringstream dump;
    block->dump(dump);
    EXPECT_NE(std::string::npos, dump.str().find("FormatTemplateInstanceGroupIndexed"));
    EXPECT_NE(std::string::npos, dump.str().find("**Dump of Keys:**Dump of class: _index_key_info_t "));
    EXPECT_NE(std::string::npos, dump.str().find("Type ID=2, Value=\"2\"\n"));
}

TEST(FormatTemplateInstances, AddingAndVariableAssignmentsByKind) {
    PageDescription page(document("<feld ID=\"f\"/>"));
    // The element is a raw pointer into the tree that page holds. Since page is declared first, it
    // is destroyed after the template and the instances built on that element.
    XDBase* element = page.root->getChildrenByTagname<XDBase>(XD_TAG_NAME_laufdaten).front();
    BaseIntrusivePtr<indexed::FormatTemplateAbstract> templ(new indexed::FormatTemplateDataItem(element));

    indexed::FormatTemplateInstanceField field("f", templ.get(), item("f"));
    // A field can have no children and says so with an exception, whereas the three kinds below
    // ignore the call without a word.
    EXPECT_THROW(field.addInstance(leaf("x"), item("x")), UnsupportedOperationException);

    // Nothing happens when static, indexed static and generic instances get children.
    BaseIntrusivePtr<SimplyTypedMap> none(new SimplyTypedMap());
    indexed::FormatTemplateInstanceStatic plain("s", templ.get());
    indexed::FormatTemplateInstanceStaticIndexed indexedStatic("s", templ.get(), none);
    // The generic instance stores the type number it is given, here 6, instead of having one fixed
    // by its class.
    indexed::FormatTemplateInstanceGeneric generic(static_cast<FormatTemplateInstanceAbstract::instance_type_t>(6), "g",
                                                   templ.get());
    plain.addInstance(leaf("x"), item("x"));
    indexedStatic.addInstance(leaf("x"), item("x"));
    generic.addInstance(leaf("x"), item("x"));
    EXPECT_EQ(6, static_cast<int>(generic.type));

    // The template's variables count only with an entry; an indexed static
    // instance hands over its own, also when empty.
    BaseIntrusivePtr<SimplyTypedMap> out;
    // The return value tells whether there are entries, not whether out was set. The plain
    // instance returns false and leaves out empty; the indexed one also returns false, yet out
    // then points to its own empty map.
    EXPECT_FALSE(plain.getVariableAssignments(out));
    EXPECT_TRUE(out.isNull());
    EXPECT_FALSE(indexedStatic.getVariableAssignments(out));
    EXPECT_EQ(none.get(), out.get());
    BaseIntrusivePtr<SimplyTypedMap> set(new SimplyTypedMap());
    set->setStringVariable("a", "1");
    templ->addVariableAssignments(set);
    // Without the reset, out would still hold the map of the indexed instance, and a call that
    // sets nothing could go unnoticed.
    out.reset();
    EXPECT_TRUE(plain.getVariableAssignments(out));
    // Both pointers are the same object, so a write through the result changes the variables of
    // the template and of all instances that share it.
    EXPECT_EQ(templ->getVariableAssignments().get(), out.get());

    // A group replaces a child of the same id, with a WARN.
    indexed::FormatTemplateInstanceMap map("m", templ.get());
    // The items play no part in a plain map: a and b differ, but both instances have the id k, and
    // that alone makes them collide.
    instance_ptr first = leaf("k"), second = leaf("k"), found;
    ScopedLogCapture capture(Level::Warn);
    map.addInstance(first, item("a"));
    map.addInstance(second, item("b"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Warn,
                        "Instanz mit ID=\"k\" bereits in der Menge vorhanden - wird ueberschrieben"));
    ASSERT_TRUE(map.getInstance("k", found));
    EXPECT_EQ(second.get(), found.get());
}

// Top-level instances follow a stricter rule than the children of a group: a second instance with
// the same id is refused by an exception and the first one stays, where a group would warn and
// keep the later one.
TEST(FormatTemplateContext, RefusesADuplicateTopLevelId) {
    indexed::FormatTemplateContext context;
    instance_ptr first = leaf("a");
    context.addInstance(first);
    try {
        context.addInstance(leaf("a"));
        FAIL() << "duplicate id";
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Instanz mit id=a existiert bereits."));
    }
    instance_ptr found;
    ASSERT_TRUE(context.getInstance("a", found));
    EXPECT_EQ(first.get(), found.get());
    // The pointer is filled beforehand to show that a failed lookup leaves it alone; only the
    // return value reports the miss.
    instance_ptr untouched = leaf("u");
    EXPECT_FALSE(context.getInstance("b", untouched));
    EXPECT_EQ("u", untouched->getId());
    EXPECT_EQ(0u, context.getIndexStack()->getSize());
}
