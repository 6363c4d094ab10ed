// createFormatEngine for a page description of realistic size: a cache hit
// (key, lookup, a new engine configured from the cached parse) against a
// miss (the same plus loading and parsing the document and storing it).
#include "data/VemoDataInit.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "description/PageDescFactory.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineFactory.h"
#include "formatting/FormatEngineRegistration.h"
#include "util/ObjectFactory.h"

#include "support/BenchSupport.h"

#include <vemo/data/VEmOSteuerFallBase.h>

#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <string>

namespace {

// About 70 KB: fixations, 150 plain and 15 conditional templates, two
// component configurations and 40 blocks of 12 fields of running data.
std::string makePageDescription() {
    // The references in the text have to match the IDs generated here: templates are v0 to v149
    // and b0 to b14, the output and the blocks refer to v0 to v39, the fields to b0 to b11.
    // Lowering a loop count below these ranges would leave references without a target.
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint>\n  <fixierungen>\n"
                      "    <globalevariablen>\n";
    // Shared by all the snprintf calls below. The longest piece, a configuration, takes about 450
    // characters. A longer one would be cut off by snprintf without an error here and leave broken
    // XML, so enlarge the buffer along with the text.
    char buffer[512];
    for (int i = 0; i < 20; ++i) {
        std::snprintf(buffer, sizeof(buffer), "      <variable varname=\"global%d\" varstringwert=\"Wert %d\"/>\n", i, i);
        xml += buffer;
    }
    // Umlauts are written as single octal bytes because the XML declaration names ISO-8859-15.
    // UTF-8 bytes in their place would be read as two characters each.
    xml += "    </globalevariablen>\n    <ausgabe vorlageRef=\"v0\">\n"
           "      <variable varname=\"kopf\" varstringwert=\"Erkl\344rung zur Feststellung\"/>\n"
           "    </ausgabe>\n  </fixierungen>\n  <formatvorlagen>\n";
    for (int i = 0; i < 150; ++i) {
        // The last argument runs from 20 to 69 and then repeats: v0 gets 20, v49 gets 69, v50 gets
        // 20 again.
        std::snprintf(buffer, sizeof(buffer),
                      "    <vorlage ID=\"v%d\">\n"
                      "      <ueberschrift varname=\"ueberschrift\">Abschnitt %d: Eink\374nfte aus Gewerbebetrieb</ueberschrift>\n"
                      "      <text varname=\"erlaeuterung\">Zeile %d, Betr\344ge in vollen Euro</text>\n"
                      "      <variable varname=\"breite\" varstringwert=\"%d\"/>\n"
                      "    </vorlage>\n",
                      i, i, i, 20 + i % 50);
        xml += buffer;
    }
    // Condition n names the variable global n. With 15 templates and 20 global variables, each
    // name used here is defined above.
    for (int i = 0; i < 15; ++i) {
        std::snprintf(buffer, sizeof(buffer),
                      "    <bedingtevorlage ID=\"b%d\">\n      <alternativen>\n"
                      "        <alternative><bedingung auswerten=\"Bedingung_istGesetzt\" varname=\"global%d\"/>"
                      "<vorlage ID=\"b%d_ja\"><text varname=\"t\">gesetzt</text></vorlage></alternative>\n"
                      "        <alternative><bedingung auswerten=\"Bedingung_istWahr\"/>"
                      "<vorlage ID=\"b%d_nein\"><text varname=\"t\">sonst</text></vorlage></alternative>\n"
                      "      </alternativen>\n    </bedingtevorlage>\n",
                      i, i, i, i);
        xml += buffer;
    }
    xml += "  </formatvorlagen>\n  <konfigurationen>\n";
    // run() asks for "pdf" and "swhersteller", which is the first pair. The second one is there to
    // be parsed as well.
    for (const char* pair : {"typ=\"pdf\" klienten=\"swhersteller\"", "typ=\"xml\" klienten=\"server\""}) {
        std::snprintf(buffer, sizeof(buffer),
                      "    <konfiguration name=\"standard\" %s>\n"
                      "      <komponente name=\"FormatInputIterator\" klassenname=\"FormatDataItemSetVEmODataIterator\">\n"
                      "        <variable varname=\"ignoriereFeldkennungen\" varstringwert=\"0100001,0100002\"/>\n"
                      "      </komponente>\n"
                      "      <komponente name=\"FormatFinder\" klassenname=\"FormatFinder\"/>\n"
                      "      <komponente name=\"FormatDataItemSetFactory\" klassenname=\"DataItemSetFactoryVEmOData\"/>\n"
                      "    </konfiguration>\n",
                      pair);
        xml += buffer;
    }
    xml += "  </konfigurationen>\n  <laufdaten ID=\"laufdaten\">\n";
    for (int b = 0; b < 40; ++b) {
        std::snprintf(buffer, sizeof(buffer), "    <block ID=\"block%d\" vorlageRef=\"v%d\">\n", b, b);
        xml += buffer;
        for (int f = 0; f < 12; ++f) {
            // The ID is two digits of block and five of field, both counted from 1: the first is
            // 0100001, the last 4000012. The first two fields of block 0 are the ones listed in
            // ignoriereFeldkennungen. With 12 fields per block, f % 15 is simply f.
            std::snprintf(buffer, sizeof(buffer), "      <feld ID=\"%02d%05d\" vorlageRef=\"b%d\"/>\n", b + 1, f + 1,
                          f % 15);
            xml += buffer;
        }
        xml += "    </block>\n";
    }
    xml += "  </laufdaten>\n</vemoprint>\n";
    return xml;
}

// Built at the first call and kept, so later loads cost a copy of the string and not its assembly.
const std::string& pageDescription() {
    static const std::string xml = makePageDescription();
    return xml;
}

// Hands out the document under a fixed name, or under a new name per load.
class BenchPageDescFactory : public PageDescFactory {
public:
    explicit BenchPageDescFactory(bool newNameEachTime) : m_newName(newNameEachTime) {}
    bool loadPageDesc(std::string& xml) override {
        xml = pageDescription();
        return true;
    }
    bool loadCustomConfiguration(std::string&) override { return false; }
    // The counter moves with each call of this method, not with each load: bench_1, bench_2 and so
    // on. The miss benchmark relies on no name coming twice while its factory lives. The fixed
    // name gives the hit benchmark the same key each time.
    std::string getPageDescName() override {
        return m_newName ? "bench_" + std::to_string(++m_counter) : std::string("bench");
    }

private:
    bool m_newName;
    unsigned long m_counter = 0;
};

// The print API's set-up: the global factory with the engine's and the data
// layer's classes, the parser platform kept initialised.
class Environment {
public:
    // Xerces has to be initialised before anything is parsed, and the global objectFactory has to
    // exist before the two init functions register their classes in it.
    Environment() {
        xercesc::XMLPlatformUtils::Initialize();
        objectFactory = new ObjectFactory("Allocator");
        vemoprint_formatting_init(objectFactory);
        vemoprint_vemodata_init(objectFactory);
    }
    // Reverse order of the set-up: the factory goes first and Terminate comes last, since Xerces
    // objects must not outlive the platform. Resetting the pointer lets the next Environment start
    // from a clean state.
    ~Environment() {
        delete objectFactory;
        objectFactory = nullptr;
        xercesc::XMLPlatformUtils::Terminate();
    }
    vemo::data::VEmOSteuerFallBase steuerfall;
};

void run(benchmark::State& state, bool hit) {
    // Declared first so that it is destroyed last. The engine, the page description source, the
    // set id and the engine factory below are released while objectFactory and the Xerces platform
    // still exist. The set id also holds the address of its steuerfall.
    Environment environment;
    vemo::print::formatting::FormatEngineFactory factory;
    BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(&environment.steuerfall));
    BaseIntrusivePtr<PageDescFactory> source(new BenchPageDescFactory(!hit));
    BaseIntrusivePtr<FormatEngine> engine;
    if (hit) {
        // Without this untimed call the first timed iteration would be a miss and would raise the
        // average of the hits.
        factory.createFormatEngine(engine, setId, source, "pdf", "swhersteller"); // fills the cache
    }
    for (auto _ : state) {
        factory.createFormatEngine(engine, setId, source, "pdf", "swhersteller");
        benchmark::DoNotOptimize(engine.get());
    }
    state.SetLabel(hit ? "cache hit" : "cache miss, parse included");
}

void BM_CreateFormatEngine_Hit(benchmark::State& state) { run(state, true); }
void BM_CreateFormatEngine_Miss(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_CreateFormatEngine_Hit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateFormatEngine_Miss)->Unit(benchmark::kMicrosecond);

// Console output plus the ratio miss / hit (the median when repeated).
class RatioReporter : public bench::TimeCollectingReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("page description: %zu bytes\n", pageDescription().size());
        double hit = 0;
        double miss = 0;
        // If a filter left one of the two out, there is no ratio to form and the report ends with
        // the document's size. A hit of 50 us and a miss of 4,000 us would print a ratio of 80.0.
        if (!time("BM_CreateFormatEngine_Hit", hit) || !time("BM_CreateFormatEngine_Miss", miss)) {
            return;
        }
        std::printf("createFormatEngine: hit %.1f us, miss %.1f us, miss/hit ratio %.1f\n", hit, miss, miss / hit);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
