/*
 * Checks the snapshot a node keeps of its format context, and the node tree itself: flattening
 * into a sequence of begin and end nodes, the rules on which node type carries which data, and the
 * two debug printouts. The helpers build nodes over a fresh snapshot and turn a flattened sequence
 * into a short string, so that a tree and its expected order can be compared at a glance. A last
 * test pins the texts of the shared variable names.
 */
#include "output/OutputContext.h"
#include "output/OutputContextKeys.h"
#include "output/OutputNode.h"

#include "description/xml/XDVorlage.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

typedef BaseIntrusivePtr<OutputNode> Node;

// The source context is a temporary without a parent; the returned snapshot is what the node goes
// on using.
BaseIntrusivePtr<OutputContext> snapshotOf(const std::string& name, unsigned id) {
    return new OutputContext(BaseIntrusivePtr<FormatContext>(new FormatContext(name, id, nullptr)));
}

Node node(const std::string& name, int32_t type = OutputNode::COMPLEX) { return new OutputNode(snapshotOf(name, 1), type); }

// An end node is written as "/" plus the name of its start node, so it needs startNode to be set.
// A node A without children thus reads "A /A ".
std::string describe(const OutputNode::node_sequence_t& sequence) {
    std::string text;
    for (const Node& n : sequence) {
        const OutputNode* named = (n->type == OutputNode::CONTAINER_END_NODE) ? n->startNode : n.get();
        text += (n->type == OutputNode::CONTAINER_END_NODE ? "/" : "") + named->context->getName() + " ";
    }
    return text;
}

TEST(OutputContextTest, SnapshotCopiesNameIdAndOwnEntriesOnly) {
    BaseIntrusivePtr<FormatContext> parent(new FormatContext("vater", 1, nullptr));
    parent->variables->setStringVariable("nurVater", "v");
    BaseIntrusivePtr<FormatContext> source(new FormatContext("quelle", 9, parent.get()));
    source->variables->setStringVariable("s", "alt");
    source->variables->setIntVariable("i", 4);

    BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(source));
    // Changing one entry and adding another after the copy shows that the snapshot does not look
    // through to its source: "s" stays "alt" and "spaeter" stays unknown.
    source->variables->setStringVariable("s", "neu");
    source->variables->setStringVariable("spaeter", "x");

    EXPECT_EQ("quelle", snapshot->getName());
    EXPECT_EQ(9u, snapshot->formatContext->id);
    EXPECT_EQ(nullptr, snapshot->formatContext->getParentContext());
    // Two entries, "s" and "i": the parent's "nurVater" is neither copied nor reachable, since the
    // snapshot has no parent.
    EXPECT_EQ(2u, snapshot->formatContext->variables->getSize());
    std::string s;
    EXPECT_TRUE(snapshot->getStringVariable("s", s));
    EXPECT_EQ("alt", s);
    EXPECT_FALSE(snapshot->hasEntry("spaeter"));
    EXPECT_FALSE(snapshot->hasEntry("nurVater"));

    int i = 0;
    EXPECT_TRUE(snapshot->getIntVariable("i", i));
    EXPECT_EQ(4, i);
    int untouched = 17;
    // A missing name answers false and leaves the variable as it was, whereas a name of another
    // type throws. Int and unsigned count as different types, even for a value such as 4 that fits
    // both.
    EXPECT_FALSE(snapshot->getIntVariable("fehlt", untouched));
    EXPECT_EQ(17, untouched);
    EXPECT_THROW(snapshot->getIntVariable("s", i), IllegalArgumentException);
    unsigned u = 0;
    EXPECT_THROW(snapshot->getUnsignedVariable("i", u), IllegalArgumentException);

    OutputContext::entry_info_t info;
    EXPECT_TRUE(snapshot->getEntryInfo("i", info));
    EXPECT_EQ(SimplyTypedMap::ENTRY_TYPE_INT, info.second);
}

TEST(OutputContextTest, NullSourceIsRefused) {
    EXPECT_THROW(OutputContext(BaseIntrusivePtr<FormatContext>()), IllegalArgumentException);
}

TEST(OutputNodeTest, FlatteningClosesEveryNodeAfterItsSubtree) {
    Node root = node("R", OutputNode::CONTAINER_BEGIN_NODE);
    Node a = node("A");
    Node b = node("B");
    a->children.push_back(node("A1"));
    a->children.push_back(node("A2"));
    root->children.push_back(a);
    root->children.push_back(b);

    // Starts out as a null pointer; the call has to allocate the sequence.
    boost::shared_ptr<OutputNode::node_sequence_t> first;
    root->getOrderedSequenceOfChildren(first);
    ASSERT_TRUE(first);
    // Five nodes give ten entries, as each gets an end entry once its children are through: A
    // closes only after A1 and A2, and R comes last.
    EXPECT_EQ("R A A1 /A1 A2 /A2 /A B /B /R ", describe(*first));
    for (const Node& n : *first) {
        if (n->type == OutputNode::CONTAINER_END_NODE) {
            EXPECT_EQ(n->startNode->context, n->context);
            EXPECT_TRUE(n->children.empty());
        }
    }

    // Passing in a pointer that already holds a sequence tells replacing from refilling. Had the
    // call cleared and refilled the vector, first and second would be the same object and their
    // last entries equal.
    boost::shared_ptr<OutputNode::node_sequence_t> second = first;
    root->getOrderedSequenceOfChildren(second);
    ASSERT_EQ(first->size(), second->size());
    // End nodes are made anew for each flattening, while the nodes of the tree itself are shared:
    // entry 1 is the same A in both sequences.
    EXPECT_NE(first->back(), second->back());
    EXPECT_EQ((*first)[1], (*second)[1]);
}

TEST(OutputNodeTest, LonelyRootAndStandingEndNodes) {
    Node root = node("R", OutputNode::CONTAINER_BEGIN_NODE);
    boost::shared_ptr<OutputNode::node_sequence_t> sequence;
    root->getOrderedSequenceOfChildren(sequence);
    EXPECT_EQ("R /R ", describe(*sequence));

    // An end node that already stands in the tree is passed on as it is.
    Node end = new OutputNode(root->context, OutputNode::CONTAINER_END_NODE);
    end->setStartNode(root.get());
    // This child must not show up: the walk does not descend into an end node.
    end->children.push_back(node("verborgen"));
    Node parent = node("P");
    parent->children.push_back(end);
    parent->getOrderedSequenceOfChildren(sequence);
    // The standing end node gets no end entry of its own, otherwise "/R" would appear twice.
    EXPECT_EQ("P /R /P ", describe(*sequence));
}

// Fixation and complex nodes take a format, container end nodes take a start node, and container
// begin nodes take neither. A call that does not suit the type throws and changes nothing.
TEST(OutputNodeTest, FormatAndStartNodeFollowTheNodeType) {
    XDVorlage format("vorlage");
    struct Case {
        int32_t type;
        bool formatAllowed;
        bool startAllowed;
    } cases[] = {{OutputNode::FIXATION_NODE, true, false},
                 {OutputNode::COMPLEX, true, false},
                 {OutputNode::CONTAINER_BEGIN_NODE, false, false},
                 {OutputNode::CONTAINER_END_NODE, false, true}};
    for (const Case& c : cases) {
        Node n = node("n", c.type);
        if (c.formatAllowed) {
            EXPECT_EQ(nullptr, n->getFormatInfo()) << c.type;
            n->setFormatInfo(&format);
            EXPECT_EQ(&format, n->getFormatInfo()) << c.type;
        } else {
            EXPECT_THROW(n->setFormatInfo(&format), IllegalStateException) << c.type;
            EXPECT_THROW(n->getFormatInfo(), IllegalStateException) << c.type;
            // Reads the field directly, because the getter throws for these types.
            EXPECT_EQ(nullptr, n->formatInfo);
        }
        if (c.startAllowed) {
            n->setStartNode(n.get());
            EXPECT_EQ(n.get(), n->startNode);
        } else {
            EXPECT_THROW(n->setStartNode(n.get()), IllegalStateException) << c.type;
        }
    }
    try {
        node("n", OutputNode::CONTAINER_BEGIN_NODE)->setFormatInfo(&format);
    } catch (const IllegalStateException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Unable to set format info for non-COMPLEX type node"));
    }
}

TEST(OutputNodeTest, DebugOutputIndentsAndNamesTypes) {
    Node root = node("R", OutputNode::CONTAINER_BEGIN_NODE);
    Node complex = node("C");
    complex->children.push_back(node("F", OutputNode::FIXATION_NODE));
    root->children.push_back(complex);
    std::ostringstream out;
    root->printDebugOutput(&out, 0);
    // A rule of 57 dashes comes first, then one line per node with "|   " for each level of depth.
    // Type 1 has no name in this printout and shows as "[?]".
    EXPECT_EQ(std::string(57, '-') + "\nNode: 3[CONTAINER_BEGIN_NODE]\n|   Node: 2[COMPLEX]\n|   |   Node: 1[?]\n",
              out.str());
    // A null stream has to be accepted without a crash.
    root->printDebugOutput(nullptr, 0);
}

TEST(OutputNodeTest, DumpShowsTypeFormatContextAndChildren) {
    XDVorlage format("vorlage");
    std::string id("V1");
    format.setId(id);
    Node n = node("ctx");
    n->setFormatInfo(&format);
    std::ostringstream out;
    n->dump(out);
    const std::string text = out.str();
    EXPECT_EQ(0u, text.find("**Dump of class: OutputNode  , instance at: "));
    // The format appears under the id set above, V1, not under the constructor's argument. The
    // expected text also fixes that no line break parts the type from "FormatInfo".
    EXPECT_NE(std::string::npos, text.find("Node type: 2FormatInfo: >>V1<<\nOutputContext: >>**Dump of class: OutputContext"));
    EXPECT_NE(std::string::npos, text.find("dump of embedded FormatContext: >>"));
    EXPECT_NE(std::string::npos, text.find("Dump of children >>\n\n<<End of Children DUMp\n"));
}

// These texts show outside the code: "feld.wert", for one, is the variable name by which the form
// test finds values in a dump. Renaming one changes what readers of a dump have to ask for.
TEST(OutputContextKeysTest, Values) {
    const std::pair<const std::string*, const char*> keys[] = {
        {&PRINT_OUTPUT_VAR_FIELD_ZNR, "feld.znr"},
        {&PRINT_OUTPUT_VAR_FIELD_NAME, "feld.name"},
        {&PRINT_OUTPUT_VAR_FIELD_VALUE, "feld.wert"},
        {&PRINT_OUTPUT_VAR_FIELD_SBKEY, "feld.sbkey"},
        {&PRINT_OUTPUT_VAR_FIELD_SB, "feld.sb"},
        {&PRINT_OUTPUT_VAR_FIELD_KZ, "feld.kz"},
        {&PRINT_OUTPUT_VAR_FIELD_KZVALUE, "feld.kzwert"},
        {&PRINT_OUTPUT_FIELD_TEXT, "feldtext"},
        {&PRINT_OUTPUT_CONTEXT_NAME_STATIC_ASSIGN, "statischeVariablenzuordnung"},
        {&CONTEXT_KEY_LETZTER_SB, "letzter sachbereich"},
        {&CONTEXT_KEY_FELDMITKZ_NUMMER, "context.feldmitkz.nummer"},
    };
    for (const auto& key : keys) {
        EXPECT_EQ(key.second, *key.first);
    }
}

} // namespace
