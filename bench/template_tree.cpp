// The template tree over a form-like page description (50 fields, two nested
// indexed blocks) and 2,000 CSV data items: build, assign and render, against
// the floor of 2,000 rounds of the renderer's unavoidable work per instance
// (open an inheriting context, snapshot it, append a node, close it) over the
// same root entries.
#include "data/AbstractDataItemSet.h"
#include "data/synthetic/CsvDataSource.h"
#include "data/synthetic/DataItemSetSynthetic.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDParser.h"
#include "formatting/FormatEngineRegistration.h"
#include "formatting/FormatEngineState.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "util/ObjectFactory.h"

#include "support/BenchSupport.h"

#include <vemo/data/VEmOSteuerFallBase.h>

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace indexed = vemo::print::formatting::templates::indexed;

// Both the number of CSV rows and the number of rounds in the floor, so both times are divided by
// the same count. The benchmark labels further down spell out 2000 as text and have to change
// along with it.
const int ITEMS = 2000;
const int HEAD_FIELDS = 10;
const int COPY_FIELDS = 20;
const int LINE_FIELDS = 20;
// Fixes the size of one copy in makeCsv rather than the exact number of copies: 2000 / 4 / 20
// gives 25 lines, so a full copy takes 20 + 25 * 20 = 520 rows.
const int COPIES = 4;
const int ROOT_VARIABLES = 20;

// Two digits of group and five of field: fieldId(3, 1) gives "0300001". The page description and
// the CSV both take their IDs from here, which keeps the items' IDs equal to those of the fields.
// Seven characters and the terminator fit the buffer for the small numbers used here.
std::string fieldId(int group, int field) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%02d%05d", group, field);
    return buffer;
}

// Head fields, then form copies ("vordruck") with their fields and lines ("mzi").
std::string makePageDescription() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint>\n  <formatvorlagen>\n"
                      "    <vorlage ID=\"kopf\"/>\n    <vorlage ID=\"seite\"/>\n    <vorlage ID=\"zeile\"/>\n"
                      "  </formatvorlagen>\n  <laufdaten ID=\"wurzel\">\n";
    for (int f = 1; f <= HEAD_FIELDS; ++f) {
        xml += "    <feld ID=\"" + fieldId(1, f) + "\" vorlageRef=\"kopf\"/>\n";
    }
    // The title refers to ${seite}, the variable that newState() sets in the root context.
    xml += "    <vordruck ID=\"kopie\" vorlageRef=\"seite\">\n"
           "      <statischerinhalt ID=\"titel\"><variable varname=\"text\" varstringwert=\"Seite ${seite}\"/>"
           "</statischerinhalt>\n";
    for (int f = 1; f <= COPY_FIELDS; ++f) {
        xml += "      <feld ID=\"" + fieldId(2, f) + "\"/>\n";
    }
    xml += "      <mzi ID=\"zeilen\">\n";
    for (int f = 1; f <= LINE_FIELDS; ++f) {
        xml += "        <feld ID=\"" + fieldId(3, f) + "\" vorlageRef=\"zeile\"/>\n";
    }
    xml += "      </mzi>\n    </vordruck>\n  </laufdaten>\n</vemoprint>\n";
    return xml;
}

std::string makeCsv() {
    std::string csv = "property.feld.kennung;property.feld.wert;property.feld.vordruck{U};property.feld.mzi{I}\n";
    int rows = 0;
    // Appends one row and counts it, or does nothing once ITEMS rows exist. The loops below may
    // therefore run on past the limit and still leave exactly 2,000 rows. The first one is
    // "0100001;Wert 0;1;1".
    auto add = [&](const std::string& id, int copy, int line) {
        if (rows < ITEMS) {
            csv += id + ";Wert " + std::to_string(rows) + ";" + std::to_string(copy) + ";" + std::to_string(line) + "\n";
            ++rows;
        }
    };
    for (int f = 1; f <= HEAD_FIELDS; ++f) {
        add(fieldId(1, f), 1, 1);
    }
    for (int copy = 1; rows < ITEMS; ++copy) {
        for (int f = 1; f <= COPY_FIELDS; ++f) {
            add(fieldId(2, f), copy, 1);
        }
        const int lines = (ITEMS / COPIES) / LINE_FIELDS;
        for (int line = 1; line <= lines; ++line) {
            for (int f = 1; f <= LINE_FIELDS; ++f) {
                add(fieldId(3, f), copy, line);
            }
        }
    }
    return csv;
}

// The set-up of a request: object factory, parsed page description, data set.
class Environment {
public:
    // Xerces has to be initialised before the first parse, and the finder is initialised from the
    // configuration root, so it comes after parseString. All of this runs once, outside the timed
    // loops.
    Environment() {
        xercesc::XMLPlatformUtils::Initialize();
        objectFactory = new ObjectFactory("Allocator");
        vemoprint_formatting_init(objectFactory);
        parser = new XDParser();
        parser->parseString(makePageDescription(), "ISO-8859-15");
        finder = new FormatFinder();
        finder->init(parser->getConfigurationRoot());
        BaseIntrusivePtr<DataItemIdFactorySteuerfall> ids(new DataItemIdFactorySteuerfall());
        ids->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
        BaseIntrusivePtr<DataItemSetIdSteuerfall> setId(new DataItemSetIdSteuerfall(&steuerfall));
        BaseIntrusivePtr<AbstractDataItemSet> set(
            new vemo::print::data::synthetic::DataItemSetSynthetic(setId, ids, CsvDataSource::createFromText(makeCsv())));
        AbstractDataItemSet::item_iterator_t* raw = nullptr;
        set->allDataItems(&raw);
        // Takes charge of the raw iterator, so it is released when the constructor ends. The items
        // outlive it through the pointers kept in the vector, which every iteration of the
        // benchmark reuses.
        BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
        while (iterator->hasNext()) {
            items.push_back(iterator->getNext());
        }
    }
    // Members are destroyed only after this body has run, which would be after the factory is gone
    // and Xerces has shut down. That is why items, finder and parser are let go by hand first.
    ~Environment() {
        items.clear();
        finder.reset();
        parser.reset();
        delete objectFactory;
        objectFactory = nullptr;
        xercesc::XMLPlatformUtils::Terminate();
    }

    // An engine state with a root context of ROOT_VARIABLES entries and a root node.
    BaseIntrusivePtr<FormatEngineState> newState() const {
        std::string unterfallart = "ESt";
        BaseIntrusivePtr<FormatEngineState> state(new FormatEngineState(unterfallart));
        BaseIntrusivePtr<FormatContext> root = state->newAndPushContext("wurzel", false);
        for (int i = 0; i < ROOT_VARIABLES; ++i) {
            root->variables->setStringVariable("global" + std::to_string(i), "Wert " + std::to_string(i));
        }
        // One entry on top of the ROOT_VARIABLES numbered ones.
        root->variables->setStringVariable("seite", "1");
        BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(root));
        // The root node goes to the front of the list, where both benchmarks fetch it with
        // front().
        state->outputNodes.push_front(new OutputNode(snapshot, OutputNode::CONTAINER_BEGIN_NODE));
        return state;
    }

    // The data set ID is built with the address of this member, so the case is kept here and not
    // as a local of the constructor.
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<XDParser> parser;
    BaseIntrusivePtr<FormatFinder> finder;
    std::vector<BaseIntrusivePtr<AbstractDataItem> > items;
};

// Not owned: points to the local in main() while the benchmarks run and is null otherwise. The
// benchmark functions receive nothing but their run state, so they reach the set-up through this
// pointer, without a null check.
Environment* environment = nullptr;

// Counts the node itself plus everything below it, so a root without children gives 1. It recurses
// once per level and needs a non-null node.
size_t countNodes(const OutputNode* node) {
    size_t count = 1;
    for (const BaseIntrusivePtr<OutputNode>& child : node->children) {
        count += countNodes(child.get());
    }
    return count;
}

void BM_TemplateTree_BuildAssignRender(benchmark::State& run) {
    size_t nodes = 0;
    for (auto _ : run) {
        // State and tree are new in each iteration, because rendering adds nodes below the state's
        // root node and a reused state would carry them into the next count. The cost of
        // newState() is timed here and in the floor alike.
        BaseIntrusivePtr<FormatEngineState> state = environment->newState();
        BaseIntrusivePtr<indexed::FormatTemplateTreeIndexed> tree(new indexed::FormatTemplateTreeIndexed());
        tree->createTemplateTree(environment->parser->getConfigurationRoot());
        tree->prepareDataAssignment(state);
        for (const BaseIntrusivePtr<AbstractDataItem>& item : environment->items) {
            tree->assignDataItem(item);
        }
        // Closes the assignment opened by prepareDataAssignment; the root template is fetched for
        // rendering only after the last item is in.
        tree->finalizeDataAssignment();
        BaseIntrusivePtr<indexed::FormatTemplateAbstract> root;
        tree->getRootTemplate(root);
        BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer(new indexed::FormatTemplateRendererIndexed());
        renderer->renderTemplate(root, state, BaseIntrusivePtr<FormatAbstractFinder>(environment->finder.get()));
        // Walking the tree is part of the timed work. The counter reports the value of the last
        // iteration, root node included.
        nodes = countNodes(state->outputNodes.front().get());
        benchmark::DoNotOptimize(nodes);
    }
    run.counters["nodes"] = static_cast<double>(nodes);
    run.SetLabel("2000 items");
}

void BM_TemplateTree_Floor(benchmark::State& run) {
    for (auto _ : run) {
        BaseIntrusivePtr<FormatEngineState> state = environment->newState();
        OutputNode* root = state->outputNodes.front().get();
        for (int i = 0; i < ITEMS; ++i) {
            BaseIntrusivePtr<FormatContext> context = state->newAndPushContext("0300001", true);
            BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(context));
            root->children.push_back(new OutputNode(snapshot, OutputNode::COMPLEX));
            // Undoes the push of this round. Without it the contexts would pile up, and each would
            // inherit from the one before instead of from the root entries.
            state->popContext();
        }
        benchmark::DoNotOptimize(root->children.size());
    }
    run.SetLabel("2000 rounds");
}

BENCHMARK(BM_TemplateTree_BuildAssignRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateTree_Floor)->Unit(benchmark::kMicrosecond);

// Console output plus the time per item and the ratio to the floor.
class RatioReporter : public bench::TimeCollectingReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        double full = 0;
        double floor = 0;
        // A benchmark left out by a command line filter has no time, and then no ratio is printed.
        if (!time("BM_TemplateTree_BuildAssignRender", full) || !time("BM_TemplateTree_Floor", floor)) {
            return;
        }
        // Both benchmarks report in microseconds. Totals of 4,000 and 1,000 us would print 2.000
        // and 0.500 us per item and a ratio of 4.00.
        std::printf("template tree: %.3f us per item, floor %.3f us per item, ratio %.2f\n", full / ITEMS,
                    floor / ITEMS, full / floor);
    }
};

} // namespace

int main(int argc, char** argv) {
    // Lives until main() returns, so it outlasts every benchmark run and the shutdown of the
    // library.
    Environment env;
    environment = &env;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    environment = nullptr;
    return 0;
}
