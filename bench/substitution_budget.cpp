// Variables of a page description that double each other
// (tests/data/fuzz/fuzz_request/abgelehnt_zyklische_variablen.xml) through
// the print API, as PDF and as XML dump: substitution's budget refuses them
// (610501010). Each format also goes once through a child process that
// reports its time and peak memory.
#include "IPrintAPI.h"
#include "PrintInit.h"
#include "description/PageDescFactory.h"

#include "support/BenchSupport.h"
#include "support/TextSource.h"

#include <vemo/data/FeldSchluessel.h>
#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using bench::TextSource;

// The build supplies the path through the macro. A file that cannot be opened gives an empty text
// and no error here.
std::string doublingVariables() {
    std::ifstream in(VEMO_DOUBLING_VARIABLES, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Created on first use. If the benchmarks ran, the child processes started later inherit the
// finished instance; if a filter left them out, each child that makes a request creates its own.
IPrintAPI* api() {
    static std::unique_ptr<IPrintAPI> instance(init_vemoprint());
    return instance.get();
}

// The buffer stands before the artefact, which takes its address. The source is kept as a member,
// so the file is read once and refused() can be called repeatedly without reading it again.
struct Request {
    explicit Request(unsigned format)
        : artefact(format, vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 2, &buffer),
          source(new TextSource("verdoppelt", doublingVariables())) {
        steuerfall.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
        steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
        steuerfall.setFeldWert(vemo::data::FeldSchluessel("0100101"), "Erika");
        steuerfall.setFeldWert(vemo::data::FeldSchluessel("0100102"), "Mustermann");
    }
    // Asks for two things, the result code and an empty buffer, so a request that fails after
    // writing some output does not count as refused. The reset comes first, or bytes from an
    // earlier call could falsify the second test.
    bool refused() {
        buffer.reset();
        return api()->createArtefact(steuerfall, artefact, source, nullptr) == IPrintAPI::RESULT_CONTENT_FAILED &&
               buffer.size() == 0;
    }
    vemo::data::VEmOErklSteuerFall steuerfall;
    vemo::util::VEmOBuffer buffer;
    vemo::print::Artefact artefact;
    BaseIntrusivePtr<PageDescFactory> source;
};

void BM_DoublingVariables(benchmark::State& state) {
    Request request(static_cast<unsigned>(state.range(0)));
    // A first request outside the timing, which also sets the flag before the loop starts.
    bool refused = request.refused();
    for (auto _ : state) {
        refused = request.refused();
        benchmark::DoNotOptimize(request.buffer.size());
    }
    if (!refused) {
        state.SkipWithError("not refused");
    }
}

// The argument is the output format itself; BM_DoublingVariables passes it on to Request.
BENCHMARK(BM_DoublingVariables)
    ->Arg(vemo::print::Artefact::AUSGABEFORMAT_PDF)
    ->Arg(vemo::print::Artefact::AUSGABEFORMAT_XML)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimeCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The Request is built inside the lambda and thus in the child, so reading the file and
    // filling the case count towards the reported time and memory.
    bench::printRefusal("doubling variables as PDF",
                        [] { return Request(vemo::print::Artefact::AUSGABEFORMAT_PDF).refused(); });
    bench::printRefusal("doubling variables as XML dump",
                        [] { return Request(vemo::print::Artefact::AUSGABEFORMAT_XML).refused(); });
    finalize_vemoprint();
    benchmark::Shutdown();
    return 0;
}
