// Templates, index stack and indexed variables.
#include "formatting/templates/TemplateTestSupport.h"

#include "description/xml/XDBase.h"
#include "description/xml/XDTagNames.h"
#include "formatting/templates/indexed/FormatTemplateDataItem.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateIndexStack.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateStaticContentIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace templatetest;
using indexed::FormatTemplateAbstract;
using indexed::_index_key_t;
using indexed::_index_key_value_t;

namespace {

XDBase* firstChild(XDBase* parent) { return parent->getChildrenPtr<XDBase>().front(); }

XDBase* laufdaten(PageDescription& page) { return page.root->getChildrenByTagname<XDBase>(XD_TAG_NAME_laufdaten).front(); }

_index_key_t mziKey(int value) {
    _index_key_value_t v;
    v.intValue = value;
    v.type = VEMO_PRINT_BASIC_TYPE_INT;
    return _index_key_t("property.feld.mzi", v);
}

} // namespace

TEST(FormatTemplate, IdFormatAndVariableAssignments) {
    PageDescription page(document("<feld ID=\"f\" name=\"x\" vorlageRef=\"v1\"/>"));
    BaseIntrusivePtr<FormatTemplateAbstract> field(new indexed::FormatTemplateDataItem(firstChild(laufdaten(page))));
    std::string id = "unchanged";
    EXPECT_FALSE(field->hasId());
    EXPECT_FALSE(field->getId(id));
    EXPECT_EQ("unchanged", id);
    field->setId("");
    EXPECT_TRUE(field->hasId());
    EXPECT_TRUE(field->getId(id));
    EXPECT_EQ("", id);
    EXPECT_TRUE(field->hasFormatId());
    EXPECT_EQ("v1", field->getFormatId());

    // The root element is not formattable.
    BaseIntrusivePtr<FormatTemplateAbstract> root(new indexed::FormatTemplateGroup(laufdaten(page)));
    EXPECT_FALSE(root->hasFormatId());
    EXPECT_EQ("", root->getFormatId());

    // A later value of the same name wins; an empty map adds nothing.
    ASSERT_TRUE(field->getVariableAssignments());
    BaseIntrusivePtr<SimplyTypedMap> first(new SimplyTypedMap());
    first->setStringVariable("a", "1");
    BaseIntrusivePtr<SimplyTypedMap> second(new SimplyTypedMap());
    second->setStringVariable("a", "2");
    BaseIntrusivePtr<SimplyTypedMap> empty(new SimplyTypedMap());
    field->addVariableAssignments(first);
    field->addVariableAssignments(second);
    field->addVariableAssignments(empty);
    std::string value;
    EXPECT_TRUE(field->getVariableAssignments()->getStringVariable("a", value));
    EXPECT_EQ("2", value);
    EXPECT_EQ(1u, field->getVariableAssignments()->getSize());
}

TEST(FormatTemplate, DumpShowsElementAndKind) {
    PageDescription page(document("<feld ID=\"f\" name=\"x\"/>"));
    BaseIntrusivePtr<FormatTemplateAbstract> field(new indexed::FormatTemplateDataItem(firstChild(laufdaten(page))));
    std::ostringstream out;
    field->dump(out);
    EXPECT_EQ("XD-Tagname: feld\nXD-TagId: 9\nXD-Name: x\nType-Id: 1 (Data Item)\n", out.str());
    EXPECT_STREQ("Indizierte statischer Inhalt", FormatTemplateAbstract::getTypeWord(5));
    EXPECT_STREQ("Generisch", FormatTemplateAbstract::getTypeWord(6));
    EXPECT_STREQ("unbekannt", FormatTemplateAbstract::getTypeWord(7));
}

TEST(FormatTemplate, StrategiesPointBackToTheirTemplateAndChildrenKeepOrder) {
    PageDescription page(document("<block ID=\"b\"/>"));
    BaseIntrusivePtr<indexed::FormatTemplateGroup> group(new indexed::FormatTemplateGroup(firstChild(laufdaten(page))));
    BaseIntrusivePtr<indexed::FormatTemplateUpdateStrategySet> update(new indexed::FormatTemplateUpdateStrategySet());
    group->setUpdateStrategy(update);
    EXPECT_EQ(group.get(), update->getAssociatedTemplate());
    EXPECT_EQ(update.get(), group->getUpdateStrategy().get());

    indexed::FormatTemplateGroup::child_iterator_impl_t* raw = nullptr;
    group->getAllChildren(&raw);
    BaseIntrusivePtr<indexed::FormatTemplateGroup::child_iterator_t> none(raw);
    EXPECT_FALSE(none->hasNext());

    BaseIntrusivePtr<FormatTemplateAbstract> a(new indexed::FormatTemplateDataItem(group->getXMLConfigObject()));
    BaseIntrusivePtr<FormatTemplateAbstract> b(new indexed::FormatTemplateDataItem(group->getXMLConfigObject()));
    group->addChild(a);
    group->addChild(b);
    a->setParent(group);
    EXPECT_EQ(group.get(), a->getParent());
    group->getAllChildren(&raw);
    BaseIntrusivePtr<indexed::FormatTemplateGroup::child_iterator_t> children(raw);
    group.reset(); // the iterator keeps the group alive
    ASSERT_TRUE(children->hasNext());
    EXPECT_EQ(a.get(), children->getNext().get());
    EXPECT_EQ(b.get(), children->getNext().get());
    EXPECT_FALSE(children->hasNext());
}

TEST(FormatTemplateIndexStack, OneEntryPerNameFoundByName) {
    indexed::FormatTemplateIndexStack stack;
    _index_key_t key = mziKey(3);
    stack.addIndex(key);
    _index_key_value_t other;
    other.stringValue = "DE";
    other.type = VEMO_PRINT_BASIC_TYPE_STRING;
    _index_key_t land("land", other);
    stack.addIndex(land);

    _index_key_t again = mziKey(4);
    try {
        stack.addIndex(again);
        FAIL() << "nesting a feature in itself is refused";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos,
                  e.getMessage().find("Index mit Namen=\"property.feld.mzi\" wird verschachtelt verwendet - Abbruch"));
    }
    _index_key_t found;
    ASSERT_TRUE(stack.getIndex("property.feld.mzi", found));
    EXPECT_EQ(3, found.value.intValue);
    EXPECT_FALSE(stack.getIndex("gibtsnicht", found));
    EXPECT_EQ(3, found.value.intValue);

    stack.removeIndex("property.feld.mzi");
    stack.addIndex(again);
    ASSERT_TRUE(stack.getIndex("property.feld.mzi", found));
    EXPECT_EQ(4, found.value.intValue);
    EXPECT_TRUE(stack.getIndex("land", found));
    EXPECT_EQ("DE", found.value.stringValue);
}

TEST(IndexKey, CopyTakesOnlyTheMemberOfItsType) {
    _index_key_value_t value;
    value.type = VEMO_PRINT_BASIC_TYPE_UNSIGNED;
    value.unsignedValue = 7;
    value.intValue = 99;
    value.stringValue = "rest";
    _index_key_t key("n", value);
    _index_key_t copy(key);
    EXPECT_EQ("n", copy.name);
    EXPECT_EQ(VEMO_PRINT_BASIC_TYPE_UNSIGNED, copy.value.type);
    EXPECT_EQ(7u, copy.value.unsignedValue);
    EXPECT_EQ(0, copy.value.intValue);
    EXPECT_EQ("", copy.value.stringValue);

    std::ostringstream fresh;
    _index_key_value_t().dump(fresh);
    EXPECT_NE(std::string::npos, fresh.str().find("**Type ID=0, Value=\"**UNKNOWN TYPE**\"\n"));
}

TEST(FormatTemplateStaticContentIndexed, TakesIntFeaturesAndReadsTheIndexChildren) {
    PageDescription page(document("<statischerinhaltmzi ID=\"s\">"
                                  "<index wert=\"1\"><variable varname=\"t\" varstringwert=\"eins\"/></index>"
                                  "<index wert=\"2\"><variable varname=\"t\" varstringwert=\"zwei\"/></index>"
                                  "</statischerinhaltmzi>"));
    BaseIntrusivePtr<indexed::FormatTemplateStaticContentIndexed> content(
        new indexed::FormatTemplateStaticContentIndexed(firstChild(laufdaten(page))));
    _index_key_t two = mziKey(2);
    BaseIntrusivePtr<SimplyTypedMap> variables;
    EXPECT_FALSE(content->getIndexedVariableAssignments(two, variables)); // no feature yet

    BaseIntrusivePtr<FormatTemplateIndexFeature> text(new FormatTemplateIndexFeature("land", VEMO_PRINT_BASIC_TYPE_STRING));
    try {
        content->setIndexFeature(text);
        FAIL() << "only int features";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Gegenwaertig werden nur per INT indexierte, statische "
                                                         "Inhalte unterstuetzt. Gegebene Typ-ID: 1 - Abbruch"));
    }
    EXPECT_TRUE(content->getIndexFeature().isNull());

    BaseIntrusivePtr<FormatTemplateIndexFeature> mzi(new FormatTemplateIndexFeature("property.feld.mzi", VEMO_PRINT_BASIC_TYPE_INT));
    EXPECT_TRUE(content->setIndexFeature(mzi));
    ASSERT_TRUE(content->getIndexedVariableAssignments(two, variables));
    std::string value;
    EXPECT_TRUE(variables->getStringVariable("t", value));
    EXPECT_EQ("zwei", value);
    _index_key_t three = mziKey(3);
    BaseIntrusivePtr<SimplyTypedMap> untouched;
    EXPECT_FALSE(content->getIndexedVariableAssignments(three, untouched));
    EXPECT_TRUE(untouched.isNull());
}
