// The print boxes: building all eleven box elements (layout tables walked
// into print elements, no drawing), and a warm print request of the second
// sample (every box, four pages) through the print API into a PDF. Prints
// the time per request and the share of building the boxes in it.
#include "IPrintAPI.h"
#include "PrintInit.h"
#include "businesslogic/est/haru/Verfuegung.h"
#include "businesslogic/est/haru/VariableAngaben.h"
#include "businesslogic/fein/haru/VerfuegungFein.h"
#include "businesslogic/gewst/haru/DruckGewStErlaeuterungstexte.h"
#include "businesslogic/gewst/haru/VerfuegungGewSt.h"
#include "businesslogic/gewstzer/haru/DruckGewStZerErlaeuterungstexte.h"
#include "businesslogic/gewstzer/haru/VariableAngabenGewStZer.h"
#include "businesslogic/gewstzer/haru/VerfuegungGewStZer.h"
#include "businesslogic/kst/haru/VerfuegungKSt.h"
#include "businesslogic/shared/haru/DruckErlaeuterungstexte.h"
#include "businesslogic/ust/haru/UStBearbeitungshinweis.h"
#include "druck/DruckPosZwangsbedingung.h"

#include "support/BenchSupport.h"
#include "support/TextSource.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>

namespace {

using bench::TextSource;

// Takes everything before the last "bench/" in this source's own path, so
// /src/bench/print_boxes.cpp leads to /src/examples/sample/... The path is fixed at compile time;
// when it is relative, the working directory decides whether the file is found. A file that cannot
// be opened yields an empty string instead of an error, and the caller has to test for that.
std::string samplePageDescription() {
    std::string path = __FILE__;
    path = path.substr(0, path.rfind("bench/")) + "examples/sample/seitenbeschreibungen/2023_31.xml";
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

template <class T>
T texte(const char* wort) {
    // Fills the elements a default-constructed T already has and adds none, so T needs its full
    // size from the start; an empty container would come back empty.
    T t;
    for (std::string& s : t) {
        s = wort;
    }
    return t;
}

// The texts and the position are made before the loop, so the measured time holds only the
// construction of the boxes, the child count and the destruction of the boxes at the end of each
// pass.
void BM_BuildAllBoxes(benchmark::State& state) {
    const DruckPosInfo pos(DruckPosZwangsbedingung(), DruckPosition(0, DruckPosition::MM));
    const Verfuegung::Texte est = texte<Verfuegung::Texte>("Text");
    const VerfuegungFein::Texte fein = texte<VerfuegungFein::Texte>("Text");
    const VerfuegungGewSt::Texte gewst = texte<VerfuegungGewSt::Texte>("Text");
    const VerfuegungGewStZer::Texte zer = texte<VerfuegungGewStZer::Texte>("Text");
    const VerfuegungKSt::Texte kst = texte<VerfuegungKSt::Texte>("Text");
    size_t kinder = 0;
    for (auto _ : state) {
        std::unique_ptr<DruckZeile> boxen[] = {
            std::unique_ptr<DruckZeile>(new Verfuegung(pos, est)),
            std::unique_ptr<DruckZeile>(new VariableAngaben(pos, 9, 38, 6, 4, 3)),
            std::unique_ptr<DruckZeile>(new VerfuegungGewSt(pos, gewst)),
            std::unique_ptr<DruckZeile>(new DruckGewStErlaeuterungstexte(pos, "K", "A", "E")),
            std::unique_ptr<DruckZeile>(new VerfuegungGewStZer(pos, zer)),
            std::unique_ptr<DruckZeile>(new VariableAngabenGewStZer(pos, 9, 30, 30, 10, 6, 5, 1)),
            std::unique_ptr<DruckZeile>(new DruckGewStZerErlaeuterungstexte(pos)),
            std::unique_ptr<DruckZeile>(new VerfuegungKSt(pos, kst)),
            std::unique_ptr<DruckZeile>(new DruckErlaeuterungstexte(pos)),
            std::unique_ptr<DruckZeile>(new VerfuegungFein(pos, fein)),
            std::unique_ptr<DruckZeile>(new UStBearbeitungshinweis(pos, "T", "1", "2", "V", 40, 176, 1, 1, 6, 8, 0.3f)),
        };
        // Starts again at zero in each pass, so the counter after the loop shows the children of
        // one set of boxes, however many iterations ran.
        kinder = 0;
        for (const auto& box : boxen) {
            kinder += box->getAnzahlKinder();
        }
        benchmark::DoNotOptimize(kinder);
    }
    state.counters["children"] = static_cast<double>(kinder);
}
// main() prints this time as microseconds and converts the other benchmark's milliseconds to
// match, so a change of either unit has to be carried over there.
BENCHMARK(BM_BuildAllBoxes)->Unit(benchmark::kMicrosecond);

void BM_PrintSampleWithEveryBox(benchmark::State& state) {
    std::unique_ptr<IPrintAPI> api(init_vemoprint());
    const std::string xml = samplePageDescription();
    vemo::data::VEmOErklSteuerFall steuerfall;
    steuerfall.setUnterfallart(vemo::data::Unterfallart(31, "KSt"));
    steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
    steuerfall.setIdentifikator("2181508151");
    steuerfall.setIdentifikatorArt("S");
    // Lives on the stack and is handed over by address, so it has to outlast the loop that uses
    // it.
    TextSource source("2023_31", xml);
    size_t bytes = 0;
    for (auto _ : state) {
        // Declared before the artefact list, which gets its address, so the buffer is destroyed
        // after the list. A new buffer for each pass also keeps the size to one request.
        vemo::util::VEmOBuffer pdf;
        std::list<vemo::print::Artefact> artefacts(
            1, vemo::print::Artefact(vemo::print::Artefact::AUSGABEFORMAT_PDF,
                                     vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 1, &pdf));
        // The tests run from left to right: a null API or an empty page description ends the
        // benchmark before createArtefacts is called. SkipWithError does not leave a range-based
        // loop by itself, hence the break.
        if (api == nullptr || xml.empty() || api->createArtefacts(steuerfall, artefacts, nullptr, &source) != 0) {
            state.SkipWithError("print request failed");
            break;
        }
        bytes = pdf.size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
    // Releases the API object before the library is shut down; left to the unique_ptr, it would be
    // deleted at the end of the function, after finalize_vemoprint().
    api.reset();
    finalize_vemoprint();
}
BENCHMARK(BM_PrintSampleWithEveryBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimeCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double bauen = 0;
    double drucken = 0;
    // A benchmark left out by a command-line filter has no time, and then the summary line is
    // dropped.
    if (reporter.time("BM_BuildAllBoxes", bauen) && reporter.time("BM_PrintSampleWithEveryBox", drucken)) {
        // The factor 1000 brings milliseconds to microseconds: 50 us of building against a request
        // of 2 ms gives 100 * 50 / 2000 = 2.5 %.
        std::printf("building the eleven boxes: %.1f us, a warm request of the sample: %.2f ms (%.1f %% building)\n",
                    bauen, drucken, 100.0 * bauen / (drucken * 1000.0));
    }
    benchmark::Shutdown();
    return 0;
}
