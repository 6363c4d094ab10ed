// Tree builder, data assignment and renderer leave every operation they
// enter with a leave trace, also on early returns and exceptions.
#include "formatting/templates/TemplateTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace templatetest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Both prefixes are seven characters long, and traceFault relies on that: it cuts the operation
// name out of either kind of line by the length of ENTER.
const char* const ENTER = "ENTER: ";
const char* const LEAVE = "LEAVE: ";

// A text shorter than the prefix simply compares unequal, because compare clamps the length to
// what the text has.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The match is by prefix, so "FormatTemplateTreeIndexed" also lets through
// "FormatTemplateTreeIndexedDataAssign::assignDataItem", and the data assignment needs no entry of
// its own.
bool watched(const std::string& what) {
    for (const char* component : {"FormatTemplateTreeIndexed", "FormatTemplateRendererIndexed",
                                  "FormatTemplateRenderedIndexedEvaluation"}) {
        if (startsWith(what, component)) {
            return true;
        }
    }
    return false;
}

// The traces of the three components as a call stack: empty when every
// enter has its leave in order, else the first fault.
std::string traceFault(const vemo::logger::MemoryLogSink& sink) {
    // Names of the operations entered and not yet left, the innermost last.
    std::vector<std::string> open;
    for (const auto& record : sink.records()) {
        if (record.level != Level::Debug) {
            continue;
        }
        const bool enter = startsWith(record.line, ENTER);
        if (!enter && !startsWith(record.line, LEAVE)) {
            continue;
        }
        const std::string what = record.line.substr(std::string(ENTER).size());
        if (!watched(what)) {
            // Dropped before the stack is touched, so traces of other classes in between neither
            // open nor close anything here.
            continue;
        }
        if (enter) {
            open.push_back(what);
        } else if (open.empty() || open.back() != what) {
            // Reached on an empty stack and also when the name is not the innermost open one. For
            // ENTER A, ENTER B, LEAVE A the result is "leave without enter: A", although A is open
            // further down.
            return "leave without enter: " + what;
        } else {
            open.pop_back();
        }
    }
    // Names only the innermost operation left open: ENTER A, ENTER B and no leave gives "never
    // left: B".
    return open.empty() ? std::string() : "never left: " + open.back();
}

// Counts lines that equal prefix plus name as a whole, so a trace with further text after the
// operation name would not be counted.
size_t traces(const vemo::logger::MemoryLogSink& sink, const char* kind, const std::string& what) {
    size_t count = 0;
    for (const auto& record : sink.records()) {
        if (record.level == Level::Debug && record.line == kind + what) {
            ++count;
        }
    }
    return count;
}

struct TraceCase {
    const char* what;
    const char* operation; // entered and left in the case
    std::function<void()> run;
};

// The lambdas capture nothing and build their objects when run is called, so the factory and the
// log capture have to be in place by then, not when the list is made.
std::vector<TraceCase> traceCases() {
    return {
        {"unknown element", "FormatTemplateTreeIndexed::createTemplate",
         [] { AssignedTree tree(document("<block ID=\"b\"><index wert=\"1\"/></block>")); }},
        {"variable element", "FormatTemplateTreeIndexed::createTemplate",
         [] { AssignedTree tree(document("<variable varname=\"v\" varstringwert=\"w\"/>")); }},
        {"index feature of no element", "FormatTemplateTreeIndexed::createIndexFeature",
         [] {
             indexed::FormatTemplateTreeIndexed tree;
             BaseIntrusivePtr<FormatTemplateIndexFeature> feature;
             EXPECT_FALSE(tree.createIndexFeature(nullptr, feature));
         }},
        {"strategy of the wrong kind", "FormatTemplateTreeIndexed::createTemplate",
         [] {
             AssignedTree tree(document("<indexierterblock ID=\"x\" indexgroesse=\"land\" "
                                        "selectstrategie=\"FormatTemplateUpdateStrategySet\"/>"));
         }},
        {"unknown strategy class throws", "FormatTemplateTreeIndexed::createTemplateTree",
         [] {
             // The exception passes through the AssignedTree constructor out of
             // createTemplateTree, so the leave trace has to be written while the stack unwinds.
             EXPECT_ANY_THROW(AssignedTree tree(
                 document("<indexierterblock ID=\"x\" indexgroesse=\"land\" selectstrategie=\"Unbekannt\"/>")));
         }},
        {"no tree to assign to", "FormatTemplateTreeIndexed::prepareDataAssignment",
         [] {
             // The root element has no laufdaten. createTemplateTree is expected to return
             // normally on it, and only prepareDataAssignment throws.
             PageDescription none("<vemoprint><fixierungen/></vemoprint>");
             indexed::FormatTemplateTreeIndexed tree;
             tree.createTemplateTree(none.root);
             RunState run;
             EXPECT_ANY_THROW(tree.prepareDataAssignment(run.state));
         }},
        {"item without template", "FormatTemplateTreeIndexedDataAssign::assignDataItem",
         [] {
             AssignedTree tree(document("<feld ID=\"f\"/>"));
             tree.assign({item("unbekannt")});
         }},
        {"item that cannot be placed", "FormatTemplateTreeIndexedDataAssign::updateTemplatePath",
         [] {
             // The item belongs to the feld inside the vordruck, and no item or instance for the
             // vordruck itself comes before it.
             AssignedTree tree(document("<vordruck ID=\"kopie\"><feld ID=\"f\"/></vordruck>"));
             tree.assign({item("f")});
         }},
        {"no context on the state", "FormatTemplateTreeIndexedDataAssign::getFormatContext",
         [] {
             // RunState has pushed "_rootContext_", but prepareDataAssignment has not run, and the
             // lookup is expected to fail in that condition. The counted name is getFormatContext,
             // so its traces must appear during the getFormatTemplateContext call.
             RunState run;
             BaseIntrusivePtr<indexed::FormatTemplateContext> out;
             EXPECT_FALSE(indexed::FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(run.state, out));
         }},
        {"root without instance", "FormatTemplateRendererIndexed::renderTemplate",
         [] {
             AssignedTree tree(document("<feld ID=\"f\"/>"));
             // With an empty list assign still calls prepareDataAssignment and
             // finalizeDataAssignment, so rendering starts from a prepared state in which no item
             // was placed.
             tree.assign({});
             EXPECT_FALSE(tree.render());
         }},
        {"output model of no instance", "FormatTemplateRenderedIndexedEvaluation::createOutputModel",
         [] {
             RunState run;
             BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer(
                 new indexed::FormatTemplateRendererIndexed());
             BaseIntrusivePtr<indexed::FormatTemplateContext> context(new indexed::FormatTemplateContext());
             // The instance is null. The call must return without adding a child to the root node.
             renderer->createOutputModel(indexed::FormatTemplateRendererIndexed::OUTPUT_MODEL_BEGIN_END, run.state,
                                         context, BaseIntrusivePtr<indexed::FormatTemplateInstanceAbstract>());
             EXPECT_TRUE(run.rootNode->children.empty());
         }},
    };
}

} // namespace

TEST(TemplateTraces, EveryExitOfTheTreeTheAssignmentAndTheRendererIsTraced) {
    FormattingFactoryScope factory;
    for (const TraceCase& c : traceCases()) {
        SCOPED_TRACE(c.what);
        // Each case gets its own capture, opened before run, so that the counts below belong to
        // this case alone.
        ScopedLogCapture capture(Level::Debug);
        c.run();
        EXPECT_EQ("", traceFault(capture.sink()));
        // Without this check a case that never reaches its operation would pass the next line with
        // 0 == 0.
        EXPECT_GE(traces(capture.sink(), ENTER, c.operation), 1u);
        EXPECT_EQ(traces(capture.sink(), ENTER, c.operation), traces(capture.sink(), LEAVE, c.operation));
    }
}
