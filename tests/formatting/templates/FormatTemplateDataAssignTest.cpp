// Data assignment: data items placed in the instance tree through the update
// strategies.
#include "formatting/templates/TemplateTestSupport.h"

#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexedMap.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <list>

using namespace templatetest;
using indexed::FormatTemplateInstanceAbstract;
using indexed::FormatTemplateInstanceField;
using indexed::FormatTemplateInstanceGroupAbstract;
using indexed::FormatTemplateInstanceGroupIndexed;
using indexed::FormatTemplateInstanceMap;
using indexed::_index_key_value_t;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance_ptr;

// Two form copies (property.feld.vordruck) with lines (property.feld.mzi).
const char* const FORM = "<feld ID=\"0100001\"/>"
                         "<vordruck ID=\"kopie\"><feld ID=\"0200001\"/>"
                         "<mzi ID=\"zeilen\"><feld ID=\"0300001\"/></mzi></vordruck>";

const char* const CSV = "property.feld.kennung;property.feld.wert;property.feld.vordruck{U};property.feld.mzi{I}\n"
                        "0100001;Kopf;1;1\n"
                        "0200001;Name 1;1;1\n"
                        "0300001;Zeile 1.2;1;2\n"
                        "0300001;Zeile 1.1;1;1\n"
                        "0200001;Name 2;2;1\n"
                        "0300001;Zeile 2.1;2;1\n"
                        "0100001;Kopf doppelt;2;1\n";

// Yields null both for an empty pointer and for an instance of another class, so callers check the
// result before use. The returned pointer owns nothing: in as<T>(child(...)) the temporary is gone
// after the statement, and the instance lives on only because its parent group still holds it.
template <class T>
T* as(const instance_ptr& instance) {
    return dynamic_cast<T*>(instance.get());
}

// A null group skips the lookup, and a failed lookup is reported without ending the test. The
// caller then goes on with an empty pointer, which as turns into null and wertOf into an empty
// text.
instance_ptr child(FormatTemplateInstanceGroupAbstract* group, const std::string& id) {
    instance_ptr out;
    EXPECT_TRUE(group != nullptr && group->getInstance(id, out)) << id;
    return out;
}

// Both number members are filled from the one value, and type decides which of them counts: 2
// reads intValue, 3 reads unsignedValue. The result of getIndexMap is not checked, so a missing
// group shows up one step later, when child fails to find a field in it.
BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> valueGroup(FormatTemplateInstanceGroupIndexed* block, int type,
                                                                  int value) {
    _index_key_value_t key;
    key.type = static_cast<vemo_print_basic_type_id_t>(type);
    key.intValue = value;
    key.unsignedValue = static_cast<unsigned>(value);
    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> view;
    block->getIndexMap(key, view);
    return view;
}

// An empty text also stands for a missing instance or one that is no field, so comparing it with a
// non-empty text fails the expectation instead of crashing.
std::string wertOf(const instance_ptr& instance) {
    std::string value;
    FormatTemplateInstanceField* field = as<FormatTemplateInstanceField>(instance);
    if (field != nullptr) {
        field->getDataItem()->getPropertyAsString("property.feld.wert", value);
    }
    return value;
}

// Counts distinct index values, not instances: three rows of the form block carry copy 1, yet
// together they add one key.
size_t keyCount(FormatTemplateInstanceGroupIndexed* block) {
    std::list<_index_key_value_t> keys;
    block->getAllIndexKeys(keys);
    return keys.size();
}

} // namespace

TEST(FormatTemplateDataAssign, FormCopiesAndLinesGetOneGroupPerIndexValue) {
    FormattingFactoryScope factory;
    AssignedTree tree(document(FORM));
    CsvSet csv(CSV);
    tree.assign(csv.items());

    BaseIntrusivePtr<indexed::FormatTemplateContext> context = tree.run.context();
    ASSERT_TRUE(context);
    ASSERT_EQ(1u, context->getInstances().size());
    FormatTemplateInstanceMap* root = as<FormatTemplateInstanceMap>(context->getInstances().at("wurzel"));
    ASSERT_NE(nullptr, root);
    // The two children are the field 0100001 and the block kopie; the second row for 0100001 adds
    // no third one.
    EXPECT_EQ(2u, root->getChildInstances().size());
    // The first data item of an id keeps the field instance.
    EXPECT_EQ("Kopf", wertOf(child(root, "0100001")));

    FormatTemplateInstanceGroupIndexed* copies = as<FormatTemplateInstanceGroupIndexed>(child(root, "kopie"));
    ASSERT_NE(nullptr, copies);
    EXPECT_EQ(2u, keyCount(copies));
    for (int copy : {1, 2}) {
        SCOPED_TRACE(copy);
        // Type 3 matches the unsigned copy column. The rows below are fetched with type 2, because
        // the line column is an int.
        BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> form = valueGroup(copies, 3, copy);
        EXPECT_EQ("Name " + std::to_string(copy), wertOf(child(form.get(), "0200001")));
        FormatTemplateInstanceGroupIndexed* lines = as<FormatTemplateInstanceGroupIndexed>(child(form.get(), "zeilen"));
        ASSERT_NE(nullptr, lines);
        EXPECT_EQ(copy == 1 ? 2u : 1u, keyCount(lines));
        for (int line = 1; line <= (copy == 1 ? 2 : 1); ++line) {
            BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> row = valueGroup(lines, 2, line);
            EXPECT_EQ("Zeile " + std::to_string(copy) + "." + std::to_string(line), wertOf(child(row.get(), "0300001")));
        }
    }
}

TEST(FormatTemplateDataAssign, AnItemThatCannotBePlacedStopsItsWalk) {
    FormattingFactoryScope factory;
    AssignedTree tree(document(FORM));
    ScopedLogCapture capture(Level::Warn);
    // No form copy: the outer block cannot place it, nothing lands at top level.
    tree.assign({ItemBuilder("0300001").withInt("property.feld.mzi", 1).build(), item("unbekannt")});

    // One failure is logged at three levels on its way up: the index map misses the property, the
    // indexed block cannot compute its index, and the assignment gives the item up. The unknown id
    // takes a different path and is dropped because no template has it.
    EXPECT_TRUE(hasLine(capture.sink(), Level::Warn,
                        "Gegebenes Feld mit id=\"0300001\" enthaelt nicht die Eigenschaft \"property.feld.vordruck\" - "
                        "wird ignoriert! "));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Kann auf Basis des Datums mit ID=\"0300001\" den Index mit Namen=\"property.feld.vordruck\" "
                        "nicht berechnen - wird ignoriert."));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Warn,
                        "Kann Template-Instanz fuer Nutzdatenfeld mit ID=\"0300001\" nicht erstellen - wird ignoriert"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Warn, "Kann Template fuer Datum mit ID=unbekannt nicht finden - wird ignoriert"));

    BaseIntrusivePtr<indexed::FormatTemplateContext> context = tree.run.context();
    ASSERT_EQ(1u, context->getInstances().size());
    FormatTemplateInstanceMap* root = as<FormatTemplateInstanceMap>(context->getInstances().at("wurzel"));
    FormatTemplateInstanceGroupIndexed* copies = as<FormatTemplateInstanceGroupIndexed>(child(root, "kopie"));
    ASSERT_NE(nullptr, copies);
    // The root and block instances exist after the failed walk; what must not appear is a key,
    // since that would render as an empty form copy.
    EXPECT_EQ(0u, keyCount(copies));
}

TEST(FormatTemplateDataAssign, DataForAFieldOfAGroupLeftOutNeverReachesIt) {
    // A plain block, an indexed one and one nested in a block, each left out
    // for the faulty element inside.
    for (const char* group : {"<block ID=\"kaputt\"><feld ID=\"f1\"/><index wert=\"1\"/></block>",
                              "<vordruck ID=\"kaputt\"><feld ID=\"f1\"/><index wert=\"1\"/></vordruck>",
                              "<block ID=\"kaputt\"><mzi ID=\"zeilen\"><feld ID=\"f1\"/><index wert=\"1\"/>"
                              "</mzi></block>"}) {
        SCOPED_TRACE(group);
        FormattingFactoryScope factory;
        AssignedTree tree(document(std::string(group) + "<feld ID=\"f2\"/>"));
        ScopedLogCapture capture(Level::Info);
        // The item for f1 carries both index properties, so a missing index value cannot be the
        // reason why it is refused.
        tree.assign({ItemBuilder("f1").withUnsigned("property.feld.vordruck", 1).withInt("property.feld.mzi", 1).build(),
                     item("f2")});
        EXPECT_EQ(1u, capture.sink().count(
                          Level::Warn, "Kann Template-Instanz fuer Nutzdatenfeld mit ID=\"f1\" nicht erstellen - wird ignoriert"));
        // The info line about an item that no template takes up must not follow the warning,
        // otherwise one item would be reported twice.
        EXPECT_FALSE(capture.sink().contains(Level::Info, "f1"));
        BaseIntrusivePtr<indexed::FormatTemplateContext> context = tree.run.context();
        EXPECT_EQ(1u, context->getInstances().size()); // the root's instance alone
        ASSERT_TRUE(tree.render());
        // Only the item for f2 was placed. The group left out gives no node, not even an empty
        // one, and the rest of the page still renders.
        EXPECT_EQ("COMPLEX wurzel [-]\n  COMPLEX f2 [-]\n", printTree(tree.run.rootNode.get()));
    }
}

TEST(FormatTemplateDataAssign, AnItemWhoseFieldIsTakenGetsOneInfoLine) {
    FormattingFactoryScope factory;
    AssignedTree tree(document(FORM));
    CsvSet csv(CSV);
    ScopedLogCapture capture(Level::Info);
    tree.assign(csv.items());
    // "Kopf doppelt" of form copy 2: the main part's field keeps "Kopf".
    const auto& lines = capture.sink().records();
    // The checks in the loop pass on an empty capture, so the count afterwards is what proves that
    // exactly one of the seven rows was reported.
    size_t count = 0;
    for (const auto& record : lines) {
        ++count;
        EXPECT_EQ(Level::Info, record.level) << record.line;
        EXPECT_NE(std::string::npos,
                  record.line.find("Nutzdatenfeld mit ID=\"0100001\" und Vordrucknummer 2 wird von keinem Template "
                                   "aufgenommen - wird ignoriert"))
            << record.line;
        EXPECT_EQ(std::string::npos, record.line.find("Kopf doppelt")); // no case value
    }
    EXPECT_EQ(1u, count);
}

TEST(FormatTemplateDataAssign, StrategiesThatTakeNoDataEndThePass) {
    FormattingFactoryScope factory;
    AssignedTree trigger(document("<vorlagentrigger ID=\"t\"><feld ID=\"f\"/></vorlagentrigger>"));
    // The pass is driven by hand so that the exception of a single assignDataItem can be caught.
    // FAIL leaves the test body, so the second half runs only if the trigger has thrown.
    trigger.tree->prepareDataAssignment(trigger.run.state);
    try {
        trigger.tree->assignDataItem(item("f"));
        FAIL() << "no data in a trigger";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, e.getMessage().find("Diese Methode ist fuer das Template mit ID=\"t\" nicht gueltig - Abbruch"));
    }

    // An indexed block whose index size could not be read.
    BaseIntrusivePtr<indexed::FormatTemplateUpdateStrategyIndexed> strategy(new indexed::FormatTemplateUpdateStrategyIndexed());
    BaseIntrusivePtr<indexed::FormatTemplateContext> context(new indexed::FormatTemplateContext());
    instance_ptr out;
    // The strategy built without arguments has no index feature to file by. It must throw before
    // it adds an instance, which the empty context afterwards confirms.
    EXPECT_THROW(strategy->getInstance(context, item("x"), out), IllegalStateException);
    EXPECT_TRUE(context->getInstances().empty());
}

TEST(FormatTemplateDataAssign, TheContextTravelsOnTheEngineState) {
    RunState run;
    // The out pointer starts filled, so the two kinds of failure can be told apart: with nothing
    // stored it stays as it was, while an attachment of the wrong class empties it. Callers must
    // go by the return value and not by the pointer.
    BaseIntrusivePtr<indexed::FormatTemplateContext> out(new indexed::FormatTemplateContext());
    indexed::FormatTemplateContext* before = out.get();
    EXPECT_FALSE(indexed::FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(run.state, out));
    EXPECT_EQ(before, out.get()); // nothing stored: out unchanged
    run.state->setAttachment(indexed::FormatTemplateTreeIndexedDataAssign::getContextAttachmentKey(),
                             BaseIntrusivePtr<BaseObject>(new SimplyTypedMap()));
    EXPECT_FALSE(indexed::FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(run.state, out));
    EXPECT_TRUE(out.isNull()); // another class: out emptied
    // The key is compared as literal text, so a change to it is noticed here and not first by code
    // that looks the attachment up by name.
    EXPECT_EQ("vemo::print::formatting::templates::indexed::FormatTemplateTreeIndexedDataAssign::Context",
              indexed::FormatTemplateTreeIndexedDataAssign::getContextAttachmentKey());
}
