// Building the template tree from a page description.
#include "formatting/templates/TemplateTestSupport.h"

#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyGeneric.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContent.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContentIndexed.h"
#include "formatting/templates/indexed/FormatTemplateStaticContentIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyNone.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyStaticContent.h"
#include "formatting/templates/strategy/select/SelectStrategyStaticBlock.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

using namespace templatetest;
using indexed::FormatTemplateAbstract;
using indexed::FormatTemplateGroup;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef BaseIntrusivePtr<FormatTemplateAbstract> template_ptr;

std::vector<template_ptr> childrenOf(const template_ptr& templ) {
    FormatTemplateGroup* group = dynamic_cast<FormatTemplateGroup*>(templ.get());
    if (group == nullptr) {
        return {};
    }
    return std::vector<template_ptr>(group->getChildren().begin(), group->getChildren().end());
}

std::string idOf(const template_ptr& templ) {
    std::string id;
    templ->getId(id);
    return id;
}

// The ids of the root's children, comma separated.
std::string childIds(const template_ptr& templ) {
    std::string text;
    for (const template_ptr& child : childrenOf(templ)) {
        text += (text.empty() ? "" : ",") + idOf(child);
    }
    return text;
}

struct Built {
    explicit Built(const std::string& xml, const char* prefix = nullptr)
        : page(xml), tree(new indexed::FormatTemplateTreeIndexed()) {
        if (prefix != nullptr) {
            BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
            parameters->setStringVariable("idGenerierungPrefix", prefix);
            tree->setParameters(parameters);
        }
        tree->createTemplateTree(page.root);
        tree->getRootTemplate(root);
    }
    FormattingFactoryScope factory;
    PageDescription page;
    BaseIntrusivePtr<indexed::FormatTemplateTreeIndexed> tree;
    template_ptr root;
};

} // namespace

TEST(FormatTemplateTreeIndexed, EveryRunDataElementGetsItsKindAndStrategies) {
    struct Row {
        const char* xml;
        int typeId;
        const std::type_info& update;
        const std::type_info& select;
        const char* debugLine;
    };
    namespace s = indexed;
    const Row rows[] = {
        {"<block ID=\"x\"/>", 2, typeid(s::FormatTemplateUpdateStrategySet), typeid(s::FormatTemplateSelectStrategySet),
         "Generiere Templategruppe fuer block: x"},
        {"<mehrspaltenbereich ID=\"x\"/>", 2, typeid(s::FormatTemplateUpdateStrategySet),
         typeid(s::FormatTemplateSelectStrategySet), "Generiere Templategruppe fuer mehrspaltenbereich: x"},
        {"<mehrfachangabe ID=\"x\"/>", 2, typeid(s::FormatTemplateUpdateStrategySet),
         typeid(s::FormatTemplateSelectStrategySet), "Generiere Templategruppe fuer mehrfachangabe: x"},
        {"<statischerblock ID=\"x\"/>", 2, typeid(s::FormatTemplateUpdateStrategySet),
         typeid(vemo::print::formatting::templates::strategy::select::SelectStrategyStaticBlock),
         "Generiere Templategruppe fuer statischerblock: x"},
        {"<aufzaehlung ID=\"x\"/>", 2, typeid(s::FormatTemplateUpdateStrategySet),
         typeid(vemo::print::formatting::templates::strategy::select::SelectStrategyStaticBlock),
         "Generiere Templategruppe fuer aufzaehlung: x"},
        {"<vorlagentrigger ID=\"x\"/>", 2, typeid(s::FormatTemplateUpdateStrategyNone),
         typeid(s::FormatTemplateSelectStrategyGeneric<FormatTemplateGroup>), "Generiere Template fuer vorlagentrigger: x"},
        {"<indexierterblock ID=\"x\" indexgroesse=\"land\"/>", 3, typeid(s::FormatTemplateUpdateStrategyIndexed),
         typeid(s::FormatTemplateSelectStrategyIndexed), "Generiere indexierte Templategruppe fuer indexierterblock: x"},
        {"<vordruck ID=\"x\"/>", 3, typeid(s::FormatTemplateUpdateStrategyIndexed),
         typeid(s::FormatTemplateSelectStrategyIndexed), "Generiere indexierte Templategruppe fuer indexierterblock: x"},
        {"<feld ID=\"x\"/>", 1, typeid(s::FormatTemplateUpdateStrategyField), typeid(s::FormatTemplateSelectStrategyField),
         "Generiere Template fuer feld: x"},
        {"<angabe ID=\"x\"/>", 1, typeid(s::FormatTemplateUpdateStrategyField), typeid(s::FormatTemplateSelectStrategyField),
         "Generiere Template fuer angabe: x"},
        {"<feldmenge ID=\"fm\" ids=\"x\"/>", 1, typeid(s::FormatTemplateUpdateStrategyField),
         typeid(s::FormatTemplateSelectStrategyField), "Generiere Template fuer feldmenge: fm"},
        {"<statischerinhalt ID=\"x\"/>", 4, typeid(s::FormatTemplateUpdateStrategyStaticContent),
         typeid(s::FormatTemplateSelectStrategyStaticContent), "Generiere Template fuer statischerinhalt: x"},
        {"<ueberschrift ID=\"x\" varname=\"u\">Kopf</ueberschrift>", 4, typeid(s::FormatTemplateUpdateStrategyStaticContent),
         typeid(s::FormatTemplateSelectStrategyStaticContent), "Generiere Template fuer ueberschrift: x"},
        {"<text ID=\"x\" varname=\"t\">Zeile</text>", 4, typeid(s::FormatTemplateUpdateStrategyStaticContent),
         typeid(s::FormatTemplateSelectStrategyStaticContent), "Generiere Template fuer text: x"},
        {"<statischerinhaltmzi ID=\"x\"/>", 5, typeid(s::FormatTemplateUpdateStrategyStaticContent),
         typeid(s::FormatTemplateSelectStrategyStaticContentIndexed), "Generiere indexiertes Templates fuer statischerinhaltmzi: x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xml);
        ScopedLogCapture capture(Level::Debug);
        Built built(document(row.xml));
        ASSERT_TRUE(built.root);
        EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Generiere Templategruppe fuer laufdaten: wurzel"));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, row.debugLine));
        std::vector<template_ptr> children = childrenOf(built.root);
        ASSERT_EQ(1u, children.size());
        const template_ptr& child = children.front();
        EXPECT_EQ(row.typeId, static_cast<int>(child->getTypeId()));
        EXPECT_EQ("x", idOf(child));
        EXPECT_EQ(built.root.get(), child->getParent());
        ASSERT_TRUE(child->getUpdateStrategy());
        ASSERT_TRUE(child->getSelectStrategy());
        EXPECT_TRUE(typeid(*child->getUpdateStrategy()) == row.update);
        EXPECT_TRUE(typeid(*child->getSelectStrategy()) == row.select);
        EXPECT_EQ(child.get(), child->getUpdateStrategy()->getAssociatedTemplate());
        EXPECT_EQ(child.get(), child->getSelectStrategy()->getAssociatedTemplate());
        EXPECT_EQ(row.typeId == 1 ? 1u : 0u, built.tree->getTemplatesById().size());
    }
}

TEST(FormatTemplateTreeIndexed, IndexFeaturesFromIndexSize) {
    struct Row {
        const char* xml;
        const char* name;
        int type;
    };
    const Row rows[] = {
        {"<mzi ID=\"x\"/>", "property.feld.mzi", 2},
        {"<vordruck ID=\"x\"/>", "property.feld.vordruck", 3},
        {"<indexierterblock ID=\"x\" indexgroesse=\"land\"/>", "land", 1},
        {"<indexierterblock ID=\"x\" indexgroesse=\"land{Q}\"/>", "land", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xml);
        Built built(document(row.xml));
        template_ptr block = childrenOf(built.root).at(0);
        auto* update = dynamic_cast<indexed::FormatTemplateUpdateStrategyIndexed*>(block->getUpdateStrategy().get());
        auto* select = dynamic_cast<indexed::FormatTemplateSelectStrategyIndexed*>(block->getSelectStrategy().get());
        ASSERT_TRUE(update != nullptr && select != nullptr && update->getIndexFeature());
        EXPECT_EQ(row.name, update->getIndexFeature()->getName());
        EXPECT_EQ(row.type, static_cast<int>(update->getIndexFeature()->getType()));
        EXPECT_EQ(update->getIndexFeature().get(), select->getIndexFeature().get());
    }

    // Indexed static content is always indexed by the int "property.feld.mzi".
    Built mzi(document("<statischerinhaltmzi ID=\"x\" indexgroesse=\"land\"/>"));
    auto* content = dynamic_cast<indexed::FormatTemplateStaticContentIndexed*>(childrenOf(mzi.root).at(0).get());
    ASSERT_NE(nullptr, content);
    EXPECT_EQ("property.feld.mzi", content->getIndexFeature()->getName());
    EXPECT_EQ(2, static_cast<int>(content->getIndexFeature()->getType()));
}

TEST(FormatTemplateTreeIndexed, NamedStrategyClassesOfIndexedBlocks) {
    // A Set update strategy has no feature; the default select strategy gets one of its own.
    {
        Built built(document("<indexierterblock ID=\"x\" indexgroesse=\"land\" "
                             "updatestrategie=\"FormatTemplateUpdateStrategySet\"><feld ID=\"f\"/></indexierterblock>"));
        template_ptr block = childrenOf(built.root).at(0);
        EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateUpdateStrategySet*>(block->getUpdateStrategy().get()));
        auto* select = dynamic_cast<indexed::FormatTemplateSelectStrategyIndexed*>(block->getSelectStrategy().get());
        ASSERT_TRUE(select != nullptr && select->getIndexFeature());
        EXPECT_EQ("land", select->getIndexFeature()->getName());
    }
    // A known class of the wrong kind leaves the block and its top-level group out.
    {
        ScopedLogCapture capture(Level::Error);
        Built built(document("<block ID=\"oben\"><indexierterblock ID=\"x\" indexgroesse=\"land\" "
                             "selectstrategie=\"FormatTemplateUpdateStrategySet\"><feld ID=\"f\"/></indexierterblock>"
                             "</block><block ID=\"daneben\"/>"));
        EXPECT_EQ("daneben", childIds(built.root));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                            "Element mit Tag-ID >34< und Tagname >indexierterblock< kann nicht vollstaendig "
                            "konfiguriert werden - Element wird ignoriert"));
    }
    // An unknown class ends the building.
    {
        FormattingFactoryScope factory;
        PageDescription page(document("<indexierterblock ID=\"x\" indexgroesse=\"land\" selectstrategie=\"Unbekannt\"/>"));
        indexed::FormatTemplateTreeIndexed tree;
        try {
            tree.createTemplateTree(page.root);
            FAIL() << "unknown strategy class";
        } catch (const IllegalArgumentException& e) {
            EXPECT_NE(std::string::npos, e.getMessage().find("Unable to find allocator for class: AllocatorUnbekannt"));
        }
        template_ptr root;
        EXPECT_FALSE(tree.getRootTemplate(root));
    }
}

TEST(FormatTemplateTreeIndexed, FieldSetsMakeOneFieldPerIdAtTheirPlace) {
    Built built(document("<feld ID=\"vorher\"/><feldmenge vorlageRef=\"v\" ids=\" a ,b\t,, c\n,  \">"
                         "<variable varname=\"gemeinsam\" varstringwert=\"ja\"/></feldmenge><feld ID=\"nachher\"/>"));
    EXPECT_EQ("vorher,a,b,c,VEMOPRINT_GENERATED@0,nachher", childIds(built.root));
    for (const template_ptr& field : childrenOf(built.root)) {
        std::string value;
        const bool inSet = idOf(field) != "vorher" && idOf(field) != "nachher";
        EXPECT_EQ(inSet, field->getVariableAssignments()->getStringVariable("gemeinsam", value)) << idOf(field);
        EXPECT_EQ(inSet, field->hasFormatId()) << idOf(field);
        EXPECT_EQ(built.root.get(), field->getParent());
    }
    EXPECT_EQ(6u, built.tree->getTemplatesById().size());
    BaseIntrusivePtr<DataItemId> id(new vemo::print::data::DataItemIdString("c"));
    template_ptr found;
    ASSERT_TRUE(built.tree->getTemplateForId(id, found));
    EXPECT_EQ("c", idOf(found));
    BaseIntrusivePtr<DataItemId> missing(new vemo::print::data::DataItemIdString("zz"));
    EXPECT_FALSE(built.tree->getTemplateForId(missing, found));
    EXPECT_TRUE(found.isNull());
}

TEST(FormatTemplateTreeIndexed, GeneratedIdsFollowDocumentOrder) {
    const std::string xml = document("<block><feld/><statischerinhalt/></block><block ID=\"eigen\"><text varname=\"t\">x</text></block>");
    for (const char* prefix : {static_cast<const char*>(nullptr), "ID-"}) {
        SCOPED_TRACE(prefix == nullptr ? "default" : prefix);
        Built built(xml, prefix);
        const std::string p = prefix == nullptr ? "VEMOPRINT_GENERATED@" : prefix;
        EXPECT_EQ(p + "0,eigen", childIds(built.root));
        EXPECT_EQ(p + "1," + p + "2", childIds(childrenOf(built.root).at(0)));
        EXPECT_EQ(p + "3", childIds(childrenOf(built.root).at(1)));
        EXPECT_EQ(p, built.tree->getIdPrefix());
    }
    // A non-string prefix is refused and the default stays.
    indexed::FormatTemplateTreeIndexed tree;
    BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
    parameters->setIntVariable("idGenerierungPrefix", 3);
    EXPECT_THROW(tree.setParameters(parameters), IllegalArgumentException);
    EXPECT_EQ("VEMOPRINT_GENERATED@", tree.getIdPrefix());
}

TEST(FormatTemplateTreeIndexed, FaultyElementsAreLeftOutWithTheirTopLevelGroup) {
    ScopedLogCapture capture(Level::Debug);
    Built built(document("<feld ID=\"doppelt\"/>"
                         "<block ID=\"kaputt\"><block ID=\"innen\"><feld ID=\"unten\"/><index wert=\"1\"/></block></block>"
                         "<block ID=\"heil\"><variable varname=\"farbe\" varstringwert=\"rot\"/><feld ID=\"doppelt\"/></block>"));
    EXPECT_EQ("doppelt,heil", childIds(built.root));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Element >index< unbekannt oder ungueltig an aktueller Stelle im Laufdatenbereich - Element "
                        "wird ignoriert"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Feld mit id=[doppelt] existiert mehrfach in der Seitenbeschreibung. Nur das erste Vorkommen "
                        "wird gedruckt."));
    // The first "doppelt" keeps the id; the second stands in its group.
    template_ptr heil = childrenOf(built.root).at(1);
    EXPECT_EQ("doppelt", childIds(heil));
    EXPECT_EQ(childrenOf(built.root).at(0).get(), built.tree->getTemplatesById().at("doppelt").get());
    // A "variable" child makes no template but a variable of its block.
    std::string farbe;
    EXPECT_TRUE(heil->getVariableAssignments()->getStringVariable("farbe", farbe));
    EXPECT_EQ("rot", farbe);
    // The groups left out live on with the tree for their field "unten".
    EXPECT_EQ(2u, built.tree->getDiscardedGroupCount());
    template_ptr unten = built.tree->getTemplatesById().at("unten");
    ASSERT_NE(nullptr, unten->getParent());
    EXPECT_EQ("innen", idOf(template_ptr(unten->getParent())));
}

TEST(FormatTemplateTreeIndexed, OnlyTheFirstDirectLaufdatenIsBuilt) {
    FormattingFactoryScope factory;
    PageDescription page("<vemoprint><fixierungen/><laufdaten ID=\"eins\"><feld ID=\"a\"/></laufdaten>"
                         "<laufdaten ID=\"zwei\"><feld ID=\"b\"/></laufdaten></vemoprint>");
    indexed::FormatTemplateTreeIndexed tree;
    tree.createTemplateTree(page.root);
    template_ptr root;
    ASSERT_TRUE(tree.getRootTemplate(root));
    EXPECT_EQ("eins", idOf(root));
    EXPECT_EQ("a", childIds(root));
    EXPECT_FALSE(root->hasFormatId());

    // A second build replaces the root but keeps the field map: its fields are duplicates.
    {
        ScopedLogCapture duplicates(Level::Error);
        template_ptr firstA = tree.getTemplatesById().at("a");
        tree.createTemplateTree(page.root);
        template_ptr second;
        ASSERT_TRUE(tree.getRootTemplate(second));
        EXPECT_NE(root.get(), second.get());
        EXPECT_EQ(firstA.get(), tree.getTemplatesById().at("a").get());
        EXPECT_TRUE(duplicates.sink().contains(Level::Error, "Feld mit id=[a] existiert mehrfach"));
    }
    // Empty running data: a root group without children.
    {
        PageDescription bare(document(""));
        indexed::FormatTemplateTreeIndexed other;
        other.createTemplateTree(bare.root);
        template_ptr emptyRoot;
        ASSERT_TRUE(other.getRootTemplate(emptyRoot));
        EXPECT_EQ(2, static_cast<int>(emptyRoot->getTypeId()));
        EXPECT_TRUE(childrenOf(emptyRoot).empty());
    }

    ScopedLogCapture capture(Level::Debug);
    PageDescription none("<vemoprint><fixierungen/></vemoprint>");
    indexed::FormatTemplateTreeIndexed empty;
    empty.createTemplateTree(none.root);
    EXPECT_FALSE(empty.getRootTemplate(root));
    EXPECT_TRUE(root.isNull());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "No page descriptions for dynamic content (laufdaten) available"));

    RunState run;
    try {
        empty.prepareDataAssignment(run.state);
        FAIL() << "no tree";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Inkonsistenter Zustand - Template-Baum nicht vorhanden - Abbruch"));
    }
    for (int call = 0; call < 2; ++call) {
        try {
            call == 0 ? tree.assignDataItem(item("a")) : tree.finalizeDataAssignment();
            FAIL() << "not prepared";
        } catch (const IllegalStateException& e) {
            EXPECT_NE(std::string::npos, e.getMessage().find("Inkonsistenter Zustand - Instanz zur Datenzuordnung nicht "
                                                             "initialisiert - Abbruch"));
        }
    }
}
