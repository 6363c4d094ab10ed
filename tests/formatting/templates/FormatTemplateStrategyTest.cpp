// Select and update strategies given instances or templates they do not serve.
#include "formatting/templates/TemplateTestSupport.h"

#include "formatting/templates/indexed/FormatTemplateDataItem.h"
#include "formatting/templates/indexed/FormatTemplateEvaluationStrategy.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "formatting/templates/indexed/FormatTemplateInstanceStatic.h"
#include "formatting/templates/indexed/FormatTemplateInstanceStaticIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyGeneric.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContent.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContentIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyStaticContent.h"
#include "formatting/templates/strategy/select/SelectStrategyStaticBlock.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace templatetest;
using indexed::FormatTemplateAbstract;
using indexed::FormatTemplateInstanceAbstract;
using indexed::FormatTemplateSelectStrategy;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance_ptr;

// Counts the callbacks it receives.
class CountingEvaluation : public indexed::FormatTemplateEvaluationStrategy {
public:
    bool evaluateInstance(BaseIntrusivePtr<FormatEngineState>&, BaseIntrusivePtr<indexed::FormatTemplateContext>&,
                          instance_ptr&) override {
        ++leaves;
        return true;
    }
    bool evaluateGroupInstance(BaseIntrusivePtr<FormatEngineState>&, BaseIntrusivePtr<indexed::FormatTemplateContext>&,
                               instance_ptr&) override {
        ++groups;
        return true;
    }
    int leaves = 0;
    int groups = 0;
};

struct Fixture {
    Fixture() : page(document("<feld ID=\"f\"/>")), element(page.root->getChildrenPtr<XDBase>().back()),
                templ(new indexed::FormatTemplateDataItem(element)), context(new indexed::FormatTemplateContext()),
                evaluation(new CountingEvaluation()) {
        templ->setId("t");
    }
    PageDescription page;
    XDBase* element;
    BaseIntrusivePtr<FormatTemplateAbstract> templ;
    RunState run;
    BaseIntrusivePtr<indexed::FormatTemplateContext> context;
    BaseIntrusivePtr<CountingEvaluation> evaluation;

    bool evaluate(FormatTemplateSelectStrategy* strategy, instance_ptr instance) {
        BaseIntrusivePtr<FormatTemplateSelectStrategy> held(strategy);
        templ->setSelectStrategy(held);
        return held->evaluate(run.state, context, instance,
                              BaseIntrusivePtr<indexed::FormatTemplateEvaluationStrategy>(evaluation.get()));
    }
};

} // namespace

TEST(FormatTemplateSelectStrategies, InstancesOfTheWrongKind) {
    Fixture f;
    BaseIntrusivePtr<SimplyTypedMap> none(new SimplyTypedMap());
    const instance_ptr field(new indexed::FormatTemplateInstanceField("i", f.templ.get(), item("i")));
    const instance_ptr plain(new indexed::FormatTemplateInstanceStatic("i", f.templ.get()));
    const instance_ptr indexedStatic(new indexed::FormatTemplateInstanceStaticIndexed("i", f.templ.get(), none));
    const instance_ptr map(new indexed::FormatTemplateInstanceMap("i", f.templ.get()));
    struct Throwing {
        const char* what;
        std::function<FormatTemplateSelectStrategy*()> make;
        instance_ptr instance;
        const char* message;
    };
    const Throwing throwing[] = {
        {"field", [] { return new indexed::FormatTemplateSelectStrategyField(); }, plain,
         "Feld-Select-Strategie aufgerufen. Instanz ist jedoch kein Feld. TemplateId=\"t\", Instanz-ID=\"i\" - Abbruch"},
        {"static", [] { return new indexed::FormatTemplateSelectStrategyStaticContent(); }, field,
         "Statische-Select-Strategie aufgerufen. Instanz ist jedoch kein statisches Feld. TemplateId=\"t\", "
         "Instanz-ID=\"i\" - Abbruch"},
        {"indexed static", [] { return new indexed::FormatTemplateSelectStrategyStaticContentIndexed(); }, plain,
         "Statische-Indexierte-Select-Strategie aufgerufen. Instanz ist jedoch kein statisches Feld. "
         "TemplateId=\"t\", Instanz-ID=\"i\" - Abbruch"},
    };
    for (const Throwing& t : throwing) {
        SCOPED_TRACE(t.what);
        try {
            f.evaluate(t.make(), t.instance);
            FAIL() << "throws";
        } catch (const IllegalStateException& e) {
            EXPECT_NE(std::string::npos, e.getMessage().find(t.message));
        }
    }
    struct Skipping {
        const char* what;
        std::function<FormatTemplateSelectStrategy*()> make;
        instance_ptr instance;
        const char* line;
    };
    const Skipping skipping[] = {
        {"set", [] { return new indexed::FormatTemplateSelectStrategySet(); }, field,
         "Instanz mit ID=\"i\" ist KEIN Block - wird ignoriert"},
        {"static block", [] { return new vemo::print::formatting::templates::strategy::select::SelectStrategyStaticBlock(); },
         field, "Instanz mit ID=\"i\" ist KEIN Block - wird ignoriert"},
        {"indexed", [] { return new indexed::FormatTemplateSelectStrategyIndexed(); }, map,
         "Template mit ID=\"i\" ist KEIN indexierter Block - wird ignoriert"},
        {"generic group",
         [] {
             return new indexed::FormatTemplateSelectStrategyGeneric<indexed::FormatTemplateGroup>(
                 FormatTemplateInstanceAbstract::INSTANCE_TYPE_GROUP, "g", 2);
         },
         field, "Instanze mit ID=t ist keine generische Instanz- wird ignoriert"},
    };
    for (const Skipping& s : skipping) {
        SCOPED_TRACE(s.what);
        ScopedLogCapture capture(Level::Error);
        EXPECT_FALSE(f.evaluate(s.make(), s.instance));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error, s.line));
    }
    EXPECT_EQ(0, f.evaluation->leaves + f.evaluation->groups);

    // A generic strategy of an unknown evaluation type refuses to make or render.
    BaseIntrusivePtr<indexed::FormatTemplateSelectStrategyGeneric<indexed::FormatTemplateGroup> > generic(
        new indexed::FormatTemplateSelectStrategyGeneric<indexed::FormatTemplateGroup>(
            FormatTemplateInstanceAbstract::INSTANCE_TYPE_GROUP, "g", 3));
    instance_ptr out;
    EXPECT_THROW(generic->createInstance(out), IllegalArgumentException);
    EXPECT_THROW(f.evaluate(generic.get(), map), IllegalArgumentException);
}

TEST(FormatTemplateSelectStrategies, TemplatesWithoutIdYieldNothing) {
    Fixture f;
    BaseIntrusivePtr<FormatTemplateAbstract> anonymous(new indexed::FormatTemplateDataItem(f.element));
    struct Row {
        const char* what;
        FormatTemplateSelectStrategy* strategy;
        Level level;
        const char* line;
    };
    const Row rows[] = {
        {"set", new indexed::FormatTemplateSelectStrategySet(), Level::Fatal,
         "Fehlerhafte Seitenbeschreibung: In der Seitenbeschreibung existiert ein Template ohne ID - Template und "
         "zugehoerige Daten werden ignoriert!"},
        {"static block", new vemo::print::formatting::templates::strategy::select::SelectStrategyStaticBlock(),
         Level::Fatal,
         "Fehlerhafte Seitenbeschreibung: In der Seitenbeschreibung existiert ein Template ohne ID - Template und "
         "zugehoerige Daten werden ignoriert!"},
        {"static", new indexed::FormatTemplateSelectStrategyStaticContent(), Level::Fatal,
         "Statischer Inhalt OHNE ID - wird ignoriert "},
        {"indexed static", new indexed::FormatTemplateSelectStrategyStaticContentIndexed(), Level::Error,
         "Statischer Inhalt OHNE ID - wird ignoriert "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BaseIntrusivePtr<FormatTemplateSelectStrategy> held(row.strategy);
        anonymous->setSelectStrategy(held);
        ScopedLogCapture capture(Level::Debug);
        instance_ptr out;
        EXPECT_FALSE(held->getInstance(f.context, out));
        EXPECT_TRUE(out.isNull());
        EXPECT_TRUE(hasLine(capture.sink(), row.level, row.line));
    }
    // Indexed static content for a template of another kind.
    BaseIntrusivePtr<FormatTemplateSelectStrategy> wrongKind(new indexed::FormatTemplateSelectStrategyStaticContentIndexed());
    f.templ->setSelectStrategy(wrongKind);
    ScopedLogCapture capture(Level::Error);
    instance_ptr out;
    EXPECT_FALSE(wrongKind->getInstance(f.context, out));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Template mit ID=t ist kein statisch indexiertes Template - wird ignoriert"));
}

TEST(FormatTemplateUpdateStrategies, FindOrMakeTheirInstances) {
    Fixture f;
    BaseIntrusivePtr<indexed::FormatTemplateUpdateStrategySet> set(new indexed::FormatTemplateUpdateStrategySet());
    f.templ->setUpdateStrategy(set);
    BaseIntrusivePtr<indexed::FormatTemplateInstanceGroupAbstract> parent(new indexed::FormatTemplateInstanceMap("p", nullptr));
    instance_ptr first, second;
    EXPECT_TRUE(set->getInstance(f.context, parent, item("a"), first));
    EXPECT_TRUE(set->getInstance(f.context, parent, item("b"), second));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_NE(nullptr, dynamic_cast<indexed::FormatTemplateInstanceMap*>(first.get()));

    // Another kind under the indexed block's id.
    BaseIntrusivePtr<indexed::FormatTemplateUpdateStrategyIndexed> strategy(new indexed::FormatTemplateUpdateStrategyIndexed());
    strategy->setIndexFeature(new FormatTemplateIndexFeature("p", VEMO_PRINT_BASIC_TYPE_INT));
    f.templ->setUpdateStrategy(strategy);
    try {
        strategy->getInstance(f.context, parent, ItemBuilder("x").withInt("p", 1).build(), first);
        FAIL() << "instance of another kind";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Inkonsistenter Zustand - Index-Update-Strategie erhaelt NICHT "
                                                         "Instanz vom Typ FormatTemplateInstanceGroupIndexed. "
                                                         "Datums-ID=\"x\" - Abbruch"));
    }
    // Values 3, 1, 3: one block instance; the 3s share their group; the values
    // under which something was filed are listed in order.
    BaseIntrusivePtr<indexed::FormatTemplateInstanceGroupAbstract> fresh(new indexed::FormatTemplateInstanceMap("q", nullptr));
    instance_ptr three, one, threeAgain, block;
    EXPECT_TRUE(strategy->getInstance(f.context, fresh, ItemBuilder("x").withInt("p", 3).build(), three));
    EXPECT_TRUE(strategy->getInstance(f.context, fresh, ItemBuilder("y").withInt("p", 1).build(), one));
    EXPECT_TRUE(strategy->getInstance(f.context, fresh, ItemBuilder("z").withInt("p", 3).build(), threeAgain));
    instance_ptr leaf(new indexed::FormatTemplateInstanceStatic("k", nullptr));
    three->addInstance(leaf, ItemBuilder("x").withInt("p", 3).build());
    one->addInstance(instance_ptr(new indexed::FormatTemplateInstanceStatic("k", nullptr)),
                     ItemBuilder("y").withInt("p", 1).build());
    instance_ptr found;
    auto* threeGroup = dynamic_cast<indexed::FormatTemplateInstanceGroupAbstract*>(threeAgain.get());
    ASSERT_NE(nullptr, threeGroup);
    EXPECT_TRUE(threeGroup->getInstance("k", found));
    ASSERT_TRUE(fresh->getInstance("t", block));
    std::list<indexed::_index_key_value_t> keys;
    dynamic_cast<indexed::FormatTemplateInstanceGroupIndexed*>(block.get())->getAllIndexKeys(keys);
    ASSERT_EQ(2u, keys.size());
    EXPECT_EQ(1, keys.front().intValue);
    EXPECT_EQ(3, keys.back().intValue);

    BaseIntrusivePtr<indexed::FormatTemplateUpdateStrategyStaticContent> content(
        new indexed::FormatTemplateUpdateStrategyStaticContent());
    EXPECT_THROW(content->getInstance(f.context, item("a"), found), IllegalStateException);
}

TEST(FormatTemplateRendererIndexed, ModesAndTemplatesTheWalkDoesNotServe) {
    Fixture f;
    // A generic group evaluation over a field template produces nothing.
    BaseIntrusivePtr<FormatTemplateSelectStrategy> generic(
        new indexed::FormatTemplateSelectStrategyGeneric<indexed::FormatTemplateGroup>(
            FormatTemplateInstanceAbstract::INSTANCE_TYPE_GROUP, "g", 2));
    f.templ->setSelectStrategy(generic);
    indexed::FormatTemplateTreeIndexedDataAssign::setFormatTemplateContext(f.run.state, f.context);
    BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer(new indexed::FormatTemplateRendererIndexed());
    ScopedLogCapture capture(Level::Fatal);
    EXPECT_TRUE(renderer->renderTemplate(f.templ, f.run.state, BaseIntrusivePtr<FormatAbstractFinder>()));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Inkonsistenter Zustand: Template-Gruppe erwartet, jedoch Template mit Typ-ID=1 - Abbruch"));
    EXPECT_TRUE(f.run.rootNode->children.empty());

    // Field output takes mode 3 only; without data item no DataField is pushed.
    instance_ptr field(new indexed::FormatTemplateInstanceField("i", f.templ.get(), BaseIntrusivePtr<AbstractDataItem>()));
    try {
        renderer->createOutputModel(indexed::FormatTemplateRendererIndexed::OUTPUT_MODEL_BEGIN, f.run.state, f.context,
                                    field, item("i"));
        FAIL() << "mode 1";
    } catch (const IllegalArgumentException& e) {
        EXPECT_NE(std::string::npos,
                  e.getMessage().find("Modus 1 wird fuer die Ausgabe von Feldinstanzen nicht unterstuetzt - Abbruch"));
    }
    renderer->createOutputModel(indexed::FormatTemplateRendererIndexed::OUTPUT_MODEL_BEGIN_END, f.run.state, f.context,
                                field, BaseIntrusivePtr<AbstractDataItem>());
    EXPECT_EQ("COMPLEX i [-]\n", printTree(f.run.rootNode.get()));
    EXPECT_TRUE(f.run.state->dataFieldStack.empty());
}
