// The file's page budget through the print API: documents whose text stands
// on page N (the pages before it stay empty). Four documents of 4,000 pages
// ask for 16,000 pages and stop at the limit of 10,000 (610501010); 4 x 2,500
// and 1 x 10,000 fill it exactly. Each run also goes once through a child
// process that reports its time and peak memory.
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

#include <cstdio>
#include <memory>
#include <string>

namespace {

using bench::TextSource;

// documents documents, each with a text on its page 1 and one on page "pages".
std::string pageDescription(int documents, int pages) {
    // The documents all come from the one template "dokument", so their number changes the running
    // data and not the templates.
    std::string laufdaten;
    for (int i = 0; i < documents; ++i) {
        laufdaten += "<statischerinhalt vorlageRef=\"dokument\"/>";
    }
    // pages ends up in nichtVorSeite of the second text, which keeps it from appearing before that
    // page. The field 0100001 at the end has its value set in Request.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint>\n"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\"/>\n"
           "<registrierklasse klassenname=\"XMLHaruErstelleDokument\" elementname=\"dokument\"/>\n"
           "<fixierungen><globalevariablen><variable varname=\"t\" varstringwert=\"Text\"/></globalevariablen>"
           "</fixierungen>\n"
           "<formatvorlagen><vorlage ID=\"leer\"/><vorlage ID=\"dokument\"><dokument>"
           "<drucktext inhalt=\"t\" breite=\"40\"/><drucktext inhalt=\"t\" breite=\"40\" nichtVorSeite=\"" +
           std::to_string(pages) +
           "\"/></dokument></vorlage></formatvorlagen>\n"
           "<laufdaten ID=\"lauf\"><block ID=\"b\">" +
           laufdaten + "<feld ID=\"0100001\" vorlageRef=\"leer\"/></block></laufdaten>\n</vemoprint>\n";
}

IPrintAPI* api() {
    static std::unique_ptr<IPrintAPI> instance(init_vemoprint());
    return instance.get();
}

// Holds all that one request needs, so that it can be repeated. The artefact receives the address
// of buffer, so buffer has to stay declared before it: it is then constructed earlier and
// destroyed later.
struct Request {
    Request(int documents, int pages)
        : artefact(vemo::print::Artefact::AUSGABEFORMAT_PDF, vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 2,
                   &buffer),
          source(new TextSource("budget" + std::to_string(documents) + "x" + std::to_string(pages),
                                pageDescription(documents, pages))) {
        steuerfall.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
        steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
        steuerfall.setFeldWert(vemo::data::FeldSchluessel("0100001"), "x");
    }
    int run() {
        // Emptied before each request, so that the size read afterwards belongs to this one.
        buffer.reset();
        return api()->createArtefact(steuerfall, artefact, source, nullptr);
    }
    vemo::data::VEmOErklSteuerFall steuerfall;
    vemo::util::VEmOBuffer buffer;
    vemo::print::Artefact artefact;
    BaseIntrusivePtr<PageDescFactory> source;
};

int expectedResult(int documents, int pages) {
    // The limit itself is still allowed: 4 x 2,500 = 10,000 is not greater and expects RESULT_OK,
    // 4 x 4,000 = 16,000 expects RESULT_CONTENT_FAILED.
    return documents * pages > 10000 ? IPrintAPI::RESULT_CONTENT_FAILED : IPrintAPI::RESULT_OK;
}

void BM_PageBudget(benchmark::State& state) {
    const int documents = static_cast<int>(state.range(0));
    const int pages = static_cast<int>(state.range(1));
    Request request(documents, pages);
    int result = request.run(); // page description parsed and cached
    for (auto _ : state) {
        result = request.run();
        benchmark::DoNotOptimize(request.buffer.size());
    }
    // Checked after the loop to keep it out of the timing; what counts is the result of the last
    // run. For 4 x 4,000 the failure code is the expected outcome and no error.
    if (result != expectedResult(documents, pages)) {
        state.SkipWithError(("result " + std::to_string(result)).c_str());
    }
    state.counters["result"] = result;
    state.counters["pdfBytes"] = static_cast<double>(request.buffer.size());
}

// The pair 1 x 100 gives a small document to compare with and has no row in the table main prints.
BENCHMARK(BM_PageBudget)->Args({4, 4000})->Args({4, 2500})->Args({1, 10000})->Args({1, 100})->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimeCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Shows what a child takes before it does any work, as a base for reading the peaks in the
    // table.
    const bench::ChildRun empty = bench::runInChild([] { return true; });
    std::printf("\n%-12s %10s %10s %14s\n", "documents", "result", "ms", "peak MB");
    for (const auto& run : {std::make_pair(4, 4000), std::make_pair(4, 2500), std::make_pair(1, 10000)}) {
        const bench::ChildRun child = bench::runInChild([&] {
            // Built inside the child and run once without a warm-up, so the child's time includes
            // assembling and first parsing the page description. The benchmark leaves both out of
            // its timing.
            Request request(run.first, run.second);
            return request.run() == expectedResult(run.first, run.second);
        });
        std::printf("%d x %-8d %10s %10.1f %14.1f\n", run.first, run.second, child.ok ? "as expected" : "UNEXPECTED",
                    child.milliseconds, child.peakKilobytes / 1024.0);
    }
    std::printf("(an empty child: %.1f MB)\n", empty.peakKilobytes / 1024.0);
    // Comes after the last use of the print API, which includes the child runs above.
    finalize_vemoprint();
    benchmark::Shutdown();
    return 0;
}
