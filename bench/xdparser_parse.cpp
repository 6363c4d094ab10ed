// Parsing a large page description with XDParser (freeing the tree included)
// against a bare Xerces SAX2 reader (empty handler) over the same bytes;
// prints both times and the ratio, then the time and peak memory of refusing
// the hostile documents (quadratic expansion in text and in an attribute,
// 1,000,000 levels), each in a child process of its own.
#include "description/xml/XDBase.h"
#include "description/xml/XDBasePlaceable.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "util/IncorrectXMLException.h"
#include "util/ObjectAllocator.h"
#include "util/ObjectFactory.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The class that the generated description registers for its own tag "benchelement". XDBase is
// listed first and is therefore fully built by the time XDBasePlaceable receives this; swapping
// the bases would hand over a pointer to an object whose XDBase part does not exist yet.
class BenchElement : public XDBase, public XDBasePlaceable {
public:
    BenchElement() : XDBase("BenchElement"), XDBasePlaceable(this) {}
};

class BenchElementAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new BenchElement(); }
};

// Every registered kind of element, repeated blocks times.
std::string generatePageDescription(int blocks) {
    std::string formats;
    std::string runData;
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i);
        // The number keeps the IDs of each round apart. Round 7 defines the templates v7, b7 and
        // z7, and its run data refers back to v7 and b7.
        formats += "<vorlage ID=\"v" + n + "\"><benchelement name=\"e" + n +
                   "\" xpos=\"10\" ypos=\"20\" breite=\"30\" hoehe=\"40\"/></vorlage>"
                   "<bedingtevorlage ID=\"b" +
                   n +
                   "\"><alternativen name=\"a\"><alternative name=\"a1\">"
                   "<bedingung name=\"b\" auswerten=\"Bedingung_hatKennzahl\" kennzahl=\"" +
                   n +
                   "\"/>"
                   "<vorlage ID=\"z" +
                   n + "\"/></alternative></alternativen></bedingtevorlage>\n";
        // The octal escapes are single bytes in ISO-8859-15, the encoding named in the XML
        // declaration, so the text does not depend on the character set of this source file.
        runData +=
            "<block name=\"b" + n + "\" vorlageRef=\"v" + n + "\"><feld name=\"f" + n + "\" vorlageRef=\"v" + n +
            "\" IDREF=\"v" + n +
            "\"/><feldmenge ids=\"a,b,c\"/><angabe name=\"an\"/>"
            "<vorlagentrigger vorlageRef=\"b" +
            n +
            "\"/></block>"
            "<mehrspaltenbereich/><statischerinhalt vorlageRef=\"v" +
            n +
            "\"><textvariable varname=\"t\">Text "
            "\344\366\374 \244</textvariable><variable varname=\"x\" varstringwert=\"${y}\" substitute=\"ja\"/>"
            "</statischerinhalt><statischerinhaltmzi><index wert=\"1\"><variable varname=\"x\" varstringwert=\"1\"/>"
            "</index></statischerinhaltmzi><mehrfachangabe/><ueberschriftenfolge><ueberschrift varname=\"u\">"
            "Kopf</ueberschrift><text>Zeile</text></ueberschriftenfolge><statischerblock/><aufzaehlung/>"
            "<indexierterblock indexgroesse=\"property.feld.kennzahl{S}\"/><vordruck><untersachbereich>"
            "<mehrfachblock><mzi/></mehrfachblock></untersachbereich></vordruck>\n";
    }
    // The order matters to a reader that works from top to bottom: the class for "benchelement" is
    // registered before the first template uses it, and the templates stand before the run data
    // that refer to them.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint>"
           "<registrierklasse klassenname=\"BenchElement\" elementname=\"benchelement\" __tagid=\"90\"/>"
           "<konfigurationen><konfiguration name=\"k\" typ=\"pdf\" klienten=\"swhersteller\">"
           "<komponente name=\"FormatFinder\" klassenname=\"FormatFinder\"><variable varname=\"v\" "
           "varstringwert=\"1\"/>"
           "</komponente></konfiguration></konfigurationen>"
           "<formatvorlagen typ=\"pdf\">\n" +
           formats +
           "</formatvorlagen><fixierungen/><dateniterator><beobachter klasse=\"A\"/></dateniterator>"
           "<laufdatenbereich xpos=\"1\" ypos=\"2\" breite=\"3\" hoehe=\"4\"/><laufdaten>\n" +
           runData + "</laufdaten></vemoprint>\n";
}

// Built on the first call and shared from then on, so all parses see the same bytes. main() prints
// its size before the benchmarks start, which keeps the generation out of their times.
const std::string& pageDescription() {
    static const std::string text = generatePageDescription(1000);
    return text;
}

void BM_XDParser(benchmark::State& state) {
    const std::string& xml = pageDescription();
    for (auto _ : state) {
        // Declared inside the loop so that its destructor, and with it the freeing of the tree, is
        // timed in every iteration.
        XDParser parser;
        parser.parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
        benchmark::DoNotOptimize(parser.getConfigurationRoot());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

void BM_BareXercesSax2(benchmark::State& state) {
    const std::string& xml = pageDescription();
    xercesc::DefaultHandler handler;
    for (auto _ : state) {
        bench::parseWithBareSax2(xml, handler);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

// Both parses in turn within every iteration, so that load on the machine
// hits both alike; the counters hold the fastest time of each (ms).
void BM_XDParserVsBare(benchmark::State& state) {
    typedef std::chrono::steady_clock Clock;
    const std::string& xml = pageDescription();
    xercesc::DefaultHandler handler;
    // Larger than any real time, so the first iteration always replaces it.
    double bestParser = 1e300;
    double bestBare = 1e300;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            // The extra scope ends the parser's life before the clock is read again; without it
            // the teardown would fall into the time of the bare parse.
            XDParser parser;
            parser.parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
            benchmark::DoNotOptimize(parser.getConfigurationRoot());
        }
        const Clock::time_point parsed = Clock::now();
        bench::parseWithBareSax2(xml, handler);
        const Clock::time_point bare = Clock::now();
        bestParser = std::min(bestParser, std::chrono::duration<double, std::milli>(parsed - start).count());
        bestBare = std::min(bestBare, std::chrono::duration<double, std::milli>(bare - parsed).count());
    }
    state.counters["xdparser_ms"] = bestParser;
    state.counters["bare_ms"] = bestBare;
    // The two minima may stem from different iterations. Parser times of 42, 40 and 44 ms and bare
    // times of 10, 11 and 9 ms give 40 / 9 = 4.44.
    state.counters["ratio"] = bestParser / bestBare;
}

BENCHMARK(BM_XDParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareXercesSax2)->Unit(benchmark::kMillisecond);
// MinTime becomes part of the reported name as "/min_time:3.000". RatioReporter compares against
// that exact name, so a new duration has to be entered there too.
BENCHMARK(BM_XDParserVsBare)->Unit(benchmark::kMillisecond)->MinTime(3.0);

class RatioReporter : public bench::TimeCollectingReporter {
public:
    // Counters of the interleaved benchmark, read by main() after the run. Stays empty if that
    // benchmark was filtered out.
    benchmark::UserCounters interleaved;

protected:
    void onRun(const std::string& name, const Run& run) override {
        // Only real runs count; the aggregates that repetitions add (mean, median and so on) are
        // passed over. With several repetitions the last one stays.
        if (name == "BM_XDParserVsBare/min_time:3.000" && run.run_type == Run::RT_Iteration) {
            interleaved = run.counters;
        }
    }
};

// One entity of 100,000 characters used 9,000 times: 127 KB that expand to 900 MB.
std::string quadratic(bool inAttribute) {
    // The entity is not nested: the growth comes from length times number of uses, as each
    // reference of 3 bytes stands for 100,000 characters. The flag decides whether they expand in
    // an attribute value or in element text.
    std::string references;
    for (int i = 0; i < 9000; ++i) {
        references += "&e;";
    }
    const std::string body = inAttribute ? "<variable varname=\"v\" varstringwert=\"" + references + "\"/>"
                                         : "<textvariable varname=\"v\">" + references + "</textvariable>";
    return "<?xml version=\"1.0\"?><!DOCTYPE vemoprint [<!ENTITY e \"" + std::string(100000, 'x') +
           "\">]><vemoprint>" + body + "</vemoprint>";
}

// The root element is the first level, hence the loops start at 1: nested(3) gives two blocks
// inside vemoprint, and nested(1) only the root. A million levels come to 15,000,008 bytes.
std::string nested(int levels) {
    std::string xml = "<vemoprint>";
    for (int i = 1; i < levels; ++i) {
        xml += "<block>";
    }
    for (int i = 1; i < levels; ++i) {
        xml += "</block>";
    }
    return xml + "</vemoprint>";
}

// Only IncorrectXMLException counts as a refusal. Any other exception passes through to the
// caller, and a document that parses to the end yields false.
bool refused(const std::string& xml) {
    try {
        XDParser parser;
        parser.parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
    } catch (const IncorrectXMLException&) {
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    objectFactory = new ObjectFactory("Allocator");
    // The key joins the factory's "Allocator" with the klassenname "BenchElement" from the
    // generated document. Renaming the class means changing both places, and the registration has
    // to precede the first parse.
    objectFactory->registerAllocator("AllocatorBenchElement", new BenchElementAllocator());
    benchmark::Initialize(&argc, argv);
    std::printf("page description: %zu bytes\n", pageDescription().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double parser = 0;
    double bare = 0;
    // These times come from separate benchmarks that ran one after the other, so a change of load
    // between them shifts the ratio. The interleaved figures below are less exposed to that.
    if (reporter.time("BM_XDParser", parser) && reporter.time("BM_BareXercesSax2", bare)) {
        std::printf("XDParser %.2f ms, bare SAX2 %.2f ms, ratio %.2f\n", parser, bare, parser / bare);
    }
    if (!reporter.interleaved.empty()) {
        // The casts are needed because a Counter is a class type and printf expects a plain double
        // for %.2f.
        std::printf("interleaved (fastest of each): XDParser %.2f ms, bare SAX2 %.2f ms, ratio %.2f\n",
                    static_cast<double>(reporter.interleaved["xdparser_ms"]),
                    static_cast<double>(reporter.interleaved["bare_ms"]),
                    static_cast<double>(reporter.interleaved["ratio"]));
    }
    // The documents are built before the measured calls, which therefore contain only the parse.
    // The lambdas hold references, so the strings have to stay alive until the last call is done.
    const std::string quadraticText = quadratic(false);
    const std::string quadraticAttribute = quadratic(true);
    const std::string deep = nested(1000000);
    std::printf("hostile documents: quadratic %zu bytes, deep %zu bytes\n", quadraticText.size(), deep.size());
    bench::printRefusal("quadratic expansion in text", [&] { return refused(quadraticText); });
    bench::printRefusal("quadratic expansion in an attribute", [&] { return refused(quadraticAttribute); });
    bench::printRefusal("1,000,000 levels", [&] { return refused(deep); });
    benchmark::Shutdown();
    // The factory goes before the parser platform is shut down, in reverse order of the set-up.
    delete objectFactory;
    objectFactory = nullptr;
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
