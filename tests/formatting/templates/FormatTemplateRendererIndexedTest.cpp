// Rendering the instance tree into output nodes, with attendants.
#include "formatting/templates/TemplateTestSupport.h"

#include "businesslogic/FormatState.h"
#include "data/DataField.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "formatting/doubles/RecordingAttendant.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace templatetest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

const char* const FORMATS = "<vorlage ID=\"vBlock\"/><vorlage ID=\"vFeld\"/>";

// Notes its calls in a shared log; writes into the instance's context in
// the begin hooks ("von.<name>") and the end hooks ("ende").
class OrderAttendant : public IteratorAttendant {
public:
    // The log is held by reference and shared by several attendants, so it must outlive them; that
    // sharing is what makes their relative order visible.
    OrderAttendant(const std::string& name, std::vector<std::string>& log) : m_name(name), m_log(log) {}

    // Iteration, block and field hooks all end in the same two helpers, so a log entry names the
    // instance but not the kind of hook that was called.
    void beginIteration(FormatState* s, group_instance_t* i) override { begin(s, i->id); }
    void endIteration(FormatState* s, group_instance_t* i) override { end(s, i->id); }
    void beginBlock(FormatState* s, group_instance_t* i) override { begin(s, i->id); }
    void endBlock(FormatState* s, group_instance_t* i) override { end(s, i->id); }
    void beginField(FormatState* s, field_instance_t* i, DataField*) override {
        // This has to come first, because the field id is appended below to the entry that begin
        // has just pushed. In any other order the text would land on an older entry, or on an
        // empty log.
        begin(s, i->id);
        fieldsOnStack.push_back(s->getFormatEngineState()->dataFieldStack.size());
        BaseIntrusivePtr<DataField> top = s->getFormatEngineState()->dataFieldStack.front();
        m_log.back() += " datafield=" + top->getId();
    }
    void endField(FormatState* s, field_instance_t* i, DataField*) override {
        end(s, i->id);
        fieldsOnStack.push_back(s->getFormatEngineState()->dataFieldStack.size());
    }

    // Gets the depth of the data field stack once in beginField and once in endField, so one
    // rendered field leaves two numbers.
    std::vector<size_t> fieldsOnStack;

private:
    void begin(FormatState* s, const std::string& id) {
        m_log.push_back(m_name + ":begin " + id);
        // The value holds an unresolved reference on purpose: attendant A writes 'A ${marke}', and
        // with marke set to M the node must show 'A M'. That proves substitution happens after the
        // begin hooks.
        s->getFormatContextOfScope(FormatState::VARIABLE_SCOPE_LOCAL)->variables->setStringVariable("von." + m_name,
                                                                                                 m_name + " ${marke}");
    }
    void end(FormatState* s, const std::string& id) {
        m_log.push_back(m_name + ":end " + id);
        s->getFormatContextOfScope(FormatState::VARIABLE_SCOPE_LOCAL)->variables->setStringVariable("ende", "ja");
    }

    std::string m_name;
    std::vector<std::string>& m_log;
};

// Keeps the recorded order and joins the matching calls with a bar, so one comparison checks
// order, arguments and number of calls together. Without a match the text is empty. A call shorter
// than the prefix simply compares as unequal.
std::string calls(const doubles::RecordingAttendant& attendant, const char* prefix) {
    std::string text;
    for (const std::string& call : attendant.calls) {
        if (call.compare(0, std::string(prefix).size(), prefix) == 0) {
            text += (text.empty() ? "" : " | ") + call;
        }
    }
    return text;
}

} // namespace

// Format and variables pass from a block to its content unless the content has its own. f1 takes
// vBlock from the block, f2 keeps its own vFeld, and both see the block's variables, with ${name}
// resolved to Eins. f3 lies outside the block and has no format. The field ohneDaten got no item
// and therefore no node.
TEST(FormatTemplateRendererIndexed, FormatsAreInheritedAndVariablesSubstituted) {
    FormattingFactoryScope factory;
    AssignedTree tree(document("<block ID=\"b\" name=\"Eins\" vorlageRef=\"vBlock\">"
                               "<variable varname=\"titel\" varstringwert=\"Block ${name}\"/>"
                               "<variable varname=\"farbe\" varstringwert=\"rot\"/>"
                               "<feld ID=\"f1\"/><feld ID=\"f2\" vorlageRef=\"vFeld\"/><feld ID=\"ohneDaten\"/></block>"
                               "<feld ID=\"f3\"/>",
                               FORMATS));
    // Set in the outermost context, grau reaches the root and f3, while inside the block the
    // block's own rot hides it.
    tree.run.state->contextStack.front()->variables->setStringVariable("farbe", "grau");
    // The items arrive in reverse; the nodes still follow the order of the page description.
    tree.assign({item("f3"), item("f2"), item("f1")});
    // Rendering puts contexts, formats and data fields on stacks of the engine state. The depth
    // noted here must be back afterwards, because an entry left behind would pass its values on to
    // whatever is rendered next.
    const size_t contexts = tree.run.state->contextStack.size();
    ASSERT_TRUE(tree.render());
    EXPECT_EQ("COMPLEX wurzel [-] farbe=grau\n"
              "  COMPLEX b [vBlock] titel=Block Eins farbe=rot\n"
              "    COMPLEX f1 [vBlock] titel=Block Eins farbe=rot\n"
              "    COMPLEX f2 [vFeld] titel=Block Eins farbe=rot\n"
              "  COMPLEX f3 [-] farbe=grau\n",
              printTree(tree.run.rootNode.get(), {"titel", "farbe"}));
    EXPECT_EQ(contexts, tree.run.state->contextStack.size());
    EXPECT_TRUE(tree.run.state->formatStack.empty());
    EXPECT_TRUE(tree.run.state->formatPushedStack.empty());
    EXPECT_TRUE(tree.run.state->dataFieldStack.empty());
}

TEST(FormatTemplateRendererIndexed, IndexValuesRenderInKeyOrder) {
    struct Case {
        const char* indexSize;
        std::vector<BaseIntrusivePtr<AbstractDataItem> > items;
        const char* order;
    };
    // The suffix {I} makes nr an int index, so 10 is rendered after 7; a plain name makes it a
    // string index, where B comes before a. In the recorded text only the member that belongs to
    // the type is filled: type2 shows its value after i, type1 between the quotes after s.
    std::vector<Case> cases = {
        {"nr{I}",
         {ItemBuilder("f").withInt("nr", 10).build(), ItemBuilder("f").withInt("nr", 2).build(),
          ItemBuilder("f").withInt("nr", 7).build()},
         "beginIndexedBlock i type2 i2 u0 s'' | beginIndexedBlock i type2 i7 u0 s'' | "
         "beginIndexedBlock i type2 i10 u0 s''"},
        {"nr",
         {ItemBuilder("f").withString("nr", "b").build(), ItemBuilder("f").withString("nr", "a").build(),
          ItemBuilder("f").withString("nr", "B").build()},
         "beginIndexedBlock i type1 i0 u0 s'B' | beginIndexedBlock i type1 i0 u0 s'a' | "
         "beginIndexedBlock i type1 i0 u0 s'b'"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.indexSize);
        FormattingFactoryScope factory;
        AssignedTree tree(document(std::string("<indexierterblock ID=\"i\" indexgroesse=\"") + c.indexSize +
                                   "\"><feld ID=\"f\"/></indexierterblock>"));
        tree.assign(c.items);
        BaseIntrusivePtr<doubles::RecordingAttendant> attendant(new doubles::RecordingAttendant());
        BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer(new indexed::FormatTemplateRendererIndexed());
        // The list takes a pointer of the base class. The count is kept in the object itself, so a
        // second pointer made from the raw one shares ownership with the first.
        BaseIntrusivePtr<IteratorAttendant> asAttendant(attendant.get());
        renderer->addIteratorAttendant(asAttendant);
        ASSERT_TRUE(tree.render(renderer));
        // Three values give exactly three calls; the order of the items in the test data has no
        // influence.
        EXPECT_EQ(c.order, calls(*attendant, "beginIndexedBlock"));
        // No node of the block itself: one per value, each with its field.
        EXPECT_EQ("COMPLEX wurzel [-]\n  COMPLEX i [-]\n    COMPLEX f [-]\n  COMPLEX i [-]\n    COMPLEX f [-]\n"
                  "  COMPLEX i [-]\n    COMPLEX f [-]\n",
                  printTree(tree.run.rootNode.get()));
        // For each value the renderer puts the current index on this stack and must take it off
        // before the next one.
        EXPECT_EQ(0u, tree.run.context()->getIndexStack()->getSize());
    }
}

TEST(FormatTemplateRendererIndexed, IndexedStaticContentTakesTheValueOfItsOwnFeature) {
    FormattingFactoryScope factory;
    // The content draussen has an entry for 1 but stands outside any line block, so no line value
    // is open for it and it gives no node.
    AssignedTree tree(document("<vordruck ID=\"v\"><mzi ID=\"m\">"
                               "<statischerinhaltmzi ID=\"s\">"
                               "<index wert=\"1\"><variable varname=\"t\" varstringwert=\"eins\"/></index>"
                               "<index wert=\"3\"><variable varname=\"t\" varstringwert=\"drei\"/></index>"
                               "</statischerinhaltmzi><feld ID=\"f\"/></mzi></vordruck>"
                               "<statischerinhaltmzi ID=\"draussen\"><index wert=\"1\"/></statischerinhaltmzi>"));
    const std::string mzi = "property.feld.mzi", vordruck = "property.feld.vordruck";
    // The lines arrive as 3, 2, 1 and are rendered as 1, 2, 3.
    tree.assign({ItemBuilder("f").withUnsigned(vordruck, 5).withInt(mzi, 3).build(),
                 ItemBuilder("f").withUnsigned(vordruck, 5).withInt(mzi, 2).build(),
                 ItemBuilder("f").withUnsigned(vordruck, 5).withInt(mzi, 1).build()});
    ScopedLogCapture capture(Level::Debug);
    ASSERT_TRUE(tree.render());
    EXPECT_EQ("COMPLEX wurzel [-]\n"
              "  COMPLEX v [-]\n"
              "    COMPLEX m [-]\n"
              "      COMPLEX s [-] t=eins\n"
              "      COMPLEX f [-]\n"
              "    COMPLEX m [-]\n"
              "      COMPLEX f [-]\n"
              "    COMPLEX m [-]\n"
              "      COMPLEX s [-] t=drei\n"
              "      COMPLEX f [-]\n",
              printTree(tree.run.rootNode.get(), {"t"}));
}

// Both blocks are indexed by the same property. Assigning the item works, since its one value
// serves both levels; the conflict appears only in rendering, when the inner block tries to open
// an index that the outer one still holds open. One name can stand for only one current value, so
// the walk is ended.
TEST(FormatTemplateRendererIndexed, AFeatureNestedInItselfEndsTheWalk) {
    FormattingFactoryScope factory;
    AssignedTree tree(document("<mzi ID=\"aussen\"><mzi ID=\"innen\"><feld ID=\"f\"/></mzi></mzi>"));
    tree.assign({ItemBuilder("f").withInt("property.feld.mzi", 1).build()});
    try {
        tree.render();
        FAIL() << "nested feature";
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos,
                  e.getMessage().find("Index mit Namen=\"property.feld.mzi\" wird verschachtelt verwendet - Abbruch"));
    }
    // The entry of the outer block is taken off again on the way out.
    EXPECT_EQ(0u, tree.run.context()->getIndexStack()->getSize());
}

// Static blocks and triggers appear without data and show their static content only. An ordinary
// block needs a field with data inside: leer has only static content and vanishes together with
// it, while voll gets an item for h and so prints immer too.
TEST(FormatTemplateRendererIndexed, StaticBlocksAndTriggersPrintOnlyWhatNeedsNoData) {
    FormattingFactoryScope factory;
    AssignedTree tree(document("<statischerblock ID=\"sb\"><statischerinhalt ID=\"st\"/><feld ID=\"f\"/>"
                               "<block ID=\"innen\"><feld ID=\"g\"/></block></statischerblock>"
                               "<vorlagentrigger ID=\"vt\"><statischerinhalt ID=\"in\"/></vorlagentrigger>"
                               "<block ID=\"leer\"><statischerinhalt ID=\"nie\"/></block>"
                               "<block ID=\"voll\"><statischerinhalt ID=\"immer\"/><feld ID=\"h\"/></block>"));
    // f and g do get items, so their absence below sb comes from the static block and not from a
    // lack of data.
    tree.assign({item("f"), item("g"), item("h")});
    ASSERT_TRUE(tree.render());
    EXPECT_EQ("COMPLEX wurzel [-]\n"
              "  COMPLEX sb [-]\n"
              "    COMPLEX st [-]\n"
              "  COMPLEX vt [-]\n"
              "    COMPLEX in [-]\n"
              "  COMPLEX voll [-]\n"
              "    COMPLEX immer [-]\n"
              "    COMPLEX h [-]\n",
              printTree(tree.run.rootNode.get()));
}

// For each instance all begin hooks run, then the content, then all end hooks. The end hooks
// follow the same order A, B, C and are not reversed, so an attendant cannot rely on closing
// before those that opened earlier.
TEST(FormatTemplateRendererIndexed, AttendantsRunInListOrderAroundEveryInstance) {
    FormattingFactoryScope factory;
    AssignedTree tree(document("<block ID=\"b\"><feld ID=\"f\"/></block>"));
    tree.assign({ItemBuilder("f").withString("property.feld.kennung", "f").build()});
    tree.run.state->contextStack.front()->variables->setStringVariable("marke", "M");
    // Declared before the attendants, which keep a reference to it, and therefore destroyed after
    // them.
    std::vector<std::string> log;
    BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer(new indexed::FormatTemplateRendererIndexed());
    std::vector<BaseIntrusivePtr<OrderAttendant> > attendants;
    for (const char* name : {"A", "B", "C"}) {
        attendants.push_back(new OrderAttendant(name, log));
        BaseIntrusivePtr<IteratorAttendant> asAttendant(attendants.back().get());
        renderer->addIteratorAttendant(asAttendant);
    }
    ASSERT_TRUE(tree.render(renderer));
    EXPECT_EQ((std::vector<std::string>{"A:begin wurzel", "B:begin wurzel", "C:begin wurzel", "A:begin b", "B:begin b",
                                        "C:begin b", "A:begin f datafield=f", "B:begin f datafield=f",
                                        "C:begin f datafield=f", "A:end f", "B:end f", "C:end f", "A:end b", "B:end b",
                                        "C:end b", "A:end wurzel", "B:end wurzel", "C:end wurzel"}),
              log);
    // The data field is on the stack during the begin hook and still there during the end hook:
    // the depth is 1 both times, and it drops to 0 only afterwards.
    EXPECT_EQ((std::vector<size_t>{1, 1}), attendants[0]->fieldsOnStack);
    // Begin writes reach the node, substituted; end writes do not.
    EXPECT_EQ("COMPLEX wurzel [-] von.A=A M von.C=C M\n"
              "  COMPLEX b [-] von.A=A M von.C=C M\n"
              "    COMPLEX f [-] von.A=A M von.C=C M\n",
              printTree(tree.run.rootNode.get(), {"von.A", "von.C", "ende"}));
    EXPECT_TRUE(tree.run.state->dataFieldStack.empty());
}

TEST(FormatTemplateRendererIndexed, ARootWithoutInstanceRendersNothing) {
    FormattingFactoryScope factory;
    AssignedTree tree(document("<statischerinhalt ID=\"s\"/><feld ID=\"f\"/>"));
    // The item has no template and is dropped. The static content alone does not create an
    // instance of the root, so there is nothing to start from.
    tree.assign({item("unbekannt")});
    ScopedLogCapture capture(Level::Debug);
    // False means that there was an assignment without any usable data, which is a normal outcome;
    // a tree that was never assigned throws instead, as checked at the end.
    EXPECT_FALSE(tree.render());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Template mit ID=wurzel enthaelt keine Daten"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Wurzel-Template enthaelt keine Daten - Ende"));
    EXPECT_TRUE(tree.run.rootNode->children.empty());

    // Without a data assignment there is no context to render.
    AssignedTree unassigned(document("<feld ID=\"f\"/>"));
    EXPECT_THROW(unassigned.render(), IllegalStateException);
}

// The mark is set when a field with data asks for a variable that only an attendant could supply
// and no attendant is registered. The request may come from the field's own format, from an
// inherited one, from a reference in an attribute or from the field's variables. A value given in
// the page description satisfies it.
TEST(FormatTemplateRendererIndexed, WithoutAttendantsAFieldThatAsksForAnAttendantsVariableIsMarked) {
    struct Case {
        const char* what;
        const char* laufdaten;
        const char* vorlagen;
        bool withAttendant;
        bool missing;
    };
    // The rows come in two groups: the first four must set the mark and the others must not. The
    // last row repeats the format of the first with an attendant added, so nothing but the
    // attendant explains the different result.
    const std::vector<Case> cases = {
        {"content variable of the format", "<feld ID=\"f\" vorlageRef=\"v\"/>",
         "<vorlage ID=\"v\"><ueberschrift inhalt=\"feld.wert\"/></vorlage>", false, true},
        {"reference in an attribute of the format", "<feld ID=\"f\" vorlageRef=\"v\"/>",
         "<vorlage ID=\"v\"><ueberschrift titel=\"Sachbereich ${feld.sb}\"/></vorlage>", false, true},
        {"the format of the enclosing block", "<block ID=\"b\" vorlageRef=\"v\"><feld ID=\"f\"/></block>",
         "<vorlage ID=\"v\" inhalt=\"feld.kz\"/>", false, true},
        {"reference in the field's variables", "<feld ID=\"f\" notiz=\"Wert: ${feld.mzi}\"/>", "", false, true},
        {"the page description gives the variable", "<feld ID=\"f\" vorlageRef=\"v\" feld.wert=\"fest\"/>",
         "<vorlage ID=\"v\"><ueberschrift inhalt=\"feld.wert\"/></vorlage>", false, false},
        {"the field id comes from the page description", "<feld ID=\"f\" vorlageRef=\"v\"/>",
         "<vorlage ID=\"v\"><ueberschrift inhalt=\"feld.kennung\" titel=\"${feld.kennzahlIgnoriert}\"/></vorlage>",
         false, false},
        {"own variables only", "<feld ID=\"f\" vorlageRef=\"v\" notiz=\"${bezeichnung}\" bezeichnung=\"Name\"/>",
         "<vorlage ID=\"v\"><ueberschrift inhalt=\"notiz\"/></vorlage>", false, false},
        {"static content asks without a data item", "<statischerinhalt ID=\"s\" vorlageRef=\"v\"/><feld ID=\"f\"/>",
         "<vorlage ID=\"v\"><ueberschrift inhalt=\"feld.wert\"/></vorlage>", false, false},
        {"an attendant is there", "<feld ID=\"f\" vorlageRef=\"v\"/>",
         "<vorlage ID=\"v\"><ueberschrift inhalt=\"feld.wert\"/></vorlage>", true, false},
    };
    FormattingFactoryScope factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssignedTree tree(document(c.laufdaten, c.vorlagen));
        // Each case gets the one item f. For the static content it serves only to give the root an
        // instance, as the content has no item of its own.
        tree.assign({item("f")});
        BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer(new indexed::FormatTemplateRendererIndexed());
        if (c.withAttendant) {
            BaseIntrusivePtr<IteratorAttendant> attendant(new doubles::RecordingAttendant());
            renderer->addIteratorAttendant(attendant);
        }
        // Rendering succeeds in the marked cases too, so the flag on the engine state is the only
        // sign the caller gets.
        ASSERT_TRUE(tree.render(renderer));
        EXPECT_EQ(c.missing, tree.run.state->attendantVariableMissing);
    }
}
