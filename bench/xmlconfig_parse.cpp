// Reading a large document through XMLConfig into objects, against a bare
// Xerces SAX2 parse of the same bytes with a handler that does nothing.
#include "support/BenchSupport.h"
#include "util/XMLConfig.h"

#include <vemo/xml/XmlUtils.h>

#include <benchmark/benchmark.h>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// One class serves all five tags of the document. The base class receives the addresses of the
// members, so an object must stay where it was created: a copy would carry pointers into the
// source object.
class Node : public XMLConfigObject {
public:
    explicit Node(const std::string& tag) : XMLConfigObject(tag) {
        // Registered in the body, when the members below already have their initial values. Each
        // value is paired with a flag that starts as false, so an absent attribute can be told
        // from one that holds the default.
        addAttributeParameter("name", PARAMETER_TYPE_STRING, &name, &nameSet);
        addAttributeParameter("nummer", PARAMETER_TYPE_INT, &nummer, &nummerSet);
        addAttributeParameter("aktiv", PARAMETER_TYPE_BOOL, &aktiv, &aktivSet);
        addAttributeParameter("breite", PARAMETER_TYPE_DOUBLE, &breite, &breiteSet);
        addTextBody(&text, &textSet);
    }
    // Has the shape registerClass asks for. The second argument is ignored; the benchmarks
    // register with nullptr.
    static XMLConfigObject* allocate(std::string& tag, void*) { return new Node(tag); }

    std::string name;
    bool nameSet = false;
    int nummer = 0;
    bool nummerSet = false;
    bool aktiv = false;
    bool aktivSet = false;
    double breite = 0.0;
    bool breiteSet = false;
    std::string text;
    bool textSet = false;
};

// About 1.5 MB: groups with IDs, nested fields with attributes, text and IDREFs.
std::string makeDocument() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint name=\"bench\">\n";
    char buffer[512];
    const int groups = 1200;
    for (int g = 0; g < groups; ++g) {
        std::snprintf(buffer, sizeof(buffer), "  <gruppe ID=\"g%d\" name=\"Gruppe %d\" nummer=\"%d\" aktiv=\"ja\">\n",
                      g, g, g);
        xml += buffer;
        for (int f = 0; f < 8; ++f) {
            // The first field of each group except group 0 refers to g0, which gives 1,199
            // references, all backwards to an ID already read. Group 0 is left out because its
            // field would point to the element that encloses it. Field 3 gets breite "13.5".
            // Longer text would be cut off at the buffer size.
            std::snprintf(buffer, sizeof(buffer),
                          "    <feld name=\"Feld_%d_%d\" nummer=\"%d\" breite=\"%d.5\"%s>\n"
                          "      <text>Gewinn &amp; Verlust %d, Zeile %d M\374ller</text>\n"
                          "      <wert aktiv=\"false\">%d</wert>\n"
                          "    </feld>\n",
                          g, f, f, 10 + f, g > 0 && f == 0 ? " IDREF=\"g0\"" : "", g, f, g * f);
            xml += buffer;
        }
        xml += "  </gruppe>\n";
    }
    xml += "</vemoprint>\n";
    return xml;
}

// Converted once on first use and kept, so all benchmarks parse the same bytes and neither
// generation nor conversion falls into a timed loop.
const std::string& document() {
    static const std::string xml = vemo::xml::XmlUtils::convertXmlEncoding("ISO-8859-15", makeDocument(), "ISO-8859-15");
    return xml;
}

// Reader construction, registration, parse into objects and the reader's
// destruction. The host keeps the parser platform initialised (as both runs
// here do); the tree's own teardown is timed apart (range(0) == 1 includes it).
void BM_XMLConfigParse(benchmark::State& state) {
    const std::string& xml = document();
    const bool timeTeardown = state.range(0) != 0;
    // Holding the platform open around the loop means that an iteration does not pay for starting
    // and stopping it.
    xercesc::XMLPlatformUtils::Initialize();
    for (auto _ : state) {
        // Declared outside the inner scope so that the tree survives the reader. The reader's
        // destructor is thus timed in both modes, while the tree is freed separately below.
        XMLConfig::object_ptr_t root;
        {
            XMLConfig reader;
            for (const char* tag : {"vemoprint", "gruppe", "feld", "text", "wert"}) {
                // Done in each iteration, since the registrations belong to this reader and are
                // lost with it.
                reader.registerClass(tag, &Node::allocate, 1, nullptr);
            }
            root = reader.parseString(xml, "ISO-8859-15");
            benchmark::DoNotOptimize(root.get());
        }
        if (!timeTeardown) {
            // With range(0) == 0 the clock stands still while the tree is freed; with 1 nothing is
            // paused and the reset counts.
            state.PauseTiming();
        }
        root.reset();
        if (!timeTeardown) {
            state.ResumeTiming();
        }
    }
    xercesc::XMLPlatformUtils::Terminate();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

void BM_BareSax2Parse(benchmark::State& state) {
    const std::string& xml = document();
    xercesc::XMLPlatformUtils::Initialize();
    xercesc::DefaultHandler handler;
    for (auto _ : state) {
        bench::parseWithBareSax2(xml, handler);
    }
    xercesc::XMLPlatformUtils::Terminate();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

// Both parses in turn within every iteration, so that load on the machine
// hits both alike; the counters hold the fastest time of each (ms).
void BM_XMLConfigVsBare(benchmark::State& state) {
    typedef std::chrono::steady_clock Clock;
    const std::string& xml = document();
    // Matched by Terminate after the loop. By then the root of each iteration has already been
    // reset, so no tree outlives the platform.
    xercesc::XMLPlatformUtils::Initialize();
    xercesc::DefaultHandler handler;
    double bestParse = 1e300;
    double bestWithTeardown = 1e300;
    double bestBare = 1e300;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        XMLConfig::object_ptr_t root;
        {
            XMLConfig reader;
            for (const char* tag : {"vemoprint", "gruppe", "feld", "text", "wert"}) {
                reader.registerClass(tag, &Node::allocate, 1, nullptr);
            }
            root = reader.parseString(xml, "ISO-8859-15");
        }
        // Read after the reader is gone but while the tree still exists; the next reading adds the
        // tree's teardown.
        const Clock::time_point parsed = Clock::now();
        root.reset();
        const Clock::time_point tornDown = Clock::now();
        bench::parseWithBareSax2(xml, handler);
        const Clock::time_point bare = Clock::now();
        const auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        bestParse = std::min(bestParse, ms(start, parsed));
        // Measured from the start, so it covers parse and teardown together. Clock readings of 0,
        // 30, 34 and 44 ms give 30 ms for the parse, 34 ms with teardown and 10 ms for the bare
        // run, hence ratios of 3.0 and 3.4.
        bestWithTeardown = std::min(bestWithTeardown, ms(start, tornDown));
        bestBare = std::min(bestBare, ms(tornDown, bare));
    }
    xercesc::XMLPlatformUtils::Terminate();
    state.counters["xmlconfig_ms"] = bestParse;
    state.counters["with_teardown_ms"] = bestWithTeardown;
    state.counters["bare_ms"] = bestBare;
    state.counters["ratio"] = bestParse / bestBare;
    state.counters["ratio_with_teardown"] = bestWithTeardown / bestBare;
}

// The argument name makes the reported names end in "/withTeardown:0" and "/withTeardown:1". The
// reporter looks them up by these strings, and the interleaved one by its "/min_time:3.000".
BENCHMARK(BM_XMLConfigParse)->Arg(0)->Arg(1)->ArgName("withTeardown")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLConfigVsBare)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Console output plus the ratio of the times (the median when repeated).
class RatioReporter : public bench::TimeCollectingReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("document: %zu bytes\n", document().size());
        if (!m_interleaved.empty()) {
            std::printf("interleaved (fastest of each): XMLConfig %.2f ms (%.2f ms with teardown), bare SAX2 %.2f ms, "
                        "ratio %.2f (%.2f with teardown)\n",
                        static_cast<double>(m_interleaved["xmlconfig_ms"]),
                        static_cast<double>(m_interleaved["with_teardown_ms"]),
                        static_cast<double>(m_interleaved["bare_ms"]), static_cast<double>(m_interleaved["ratio"]),
                        static_cast<double>(m_interleaved["ratio_with_teardown"]));
        }
        double bare = 0;
        // The bare time is the divisor of the lines below, so without it they are left out. The
        // interleaved line above does not depend on it.
        if (!time("BM_BareSax2Parse", bare)) {
            return;
        }
        for (const char* name : {"BM_XMLConfigParse/withTeardown:0", "BM_XMLConfigParse/withTeardown:1"}) {
            double config = 0;
            // Each mode is printed on its own, so a filter that runs just one of them still gives
            // its ratio.
            if (time(name, config)) {
                std::printf("%s %.2f ms, bare SAX2 %.2f ms, ratio %.2f\n", name, config, bare, config / bare);
            }
        }
    }

protected:
    void onRun(const std::string& name, const Run& run) override {
        // Skips the aggregates of repeated runs; of several repetitions the last one is kept.
        if (name == "BM_XMLConfigVsBare/min_time:3.000" && run.run_type == Run::RT_Iteration) {
            m_interleaved = run.counters;
        }
    }

private:
    // Filled by onRun and read in Finalize, which comes after the runs; empty if the interleaved
    // benchmark did not run.
    benchmark::UserCounters m_interleaved;
};

} // namespace

// Xerces is not initialised here, because each benchmark in this program does so for itself and
// shuts it down again.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
