// A warm print request (page description cached) of label/value rows with a
// rule under each row, at 1, 10 and 100 pages, against bare libharu drawing
// the same texts and lines; and a cold request (parse included). Prints ms
// per page, the ratio to libharu and the growth of the per-page cost.
#include "IPrintAPI.h"
#include "PrintInit.h"
#include "description/PageDescFactory.h"
#include "formatting/FormatEngineFactory.h"

#include "support/BenchSupport.h"
#include "support/TextSource.h"

#include <vemo/data/FeldSchluessel.h>
#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <benchmark/benchmark.h>

#include <hpdf.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Request and BM_BareLibharu both multiply by this, so the two sides handle the same number of
// rows: 100 pages are 5400 rows. If the layout in pageDescription() changes its row height, this
// has to follow, or the page count in the PDF drifts from the benchmark's argument.
const int ROWS_PER_PAGE = 54; // what the page description fits on one A4 page
// Goes unescaped into an XML attribute in pageDescription(), so it must not contain a double
// quote, an ampersand or a less-than sign.
const char* const LABEL = "Aufwendungen laut Beleg (Zeile der Anlage)";

using bench::TextSource;

// One row per Mzi of one field: label and value in a row, a rule below; the
// page text at the foot of every page.
std::string pageDescription() {
    // The parts refer to each other by name: vorlageRef to the ID of a vorlage, inhalt="seite" to
    // the global variable, benutzeKomponenten to the component "werte". The field ID 0800101 has
    // to equal the key under which Request stores its values. The doubled backslash in the C++
    // literal leaves one backslash before each ${ in the XML.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint>\n"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"drucktext\" __tagid=\"101\"/>\n"
           "<registrierklasse klassenname=\"XMLHaruDruckZeile\" elementname=\"druckzeile\" __tagid=\"102\"/>\n"
           "<registrierklasse klassenname=\"XMLHaruDruckLinie\" elementname=\"linie\" __tagid=\"103\"/>\n"
           "<fixierungen><globalevariablen>\n"
           "  <variable varname=\"seite\" varstringwert=\"Seite \\${haru.seitennummer} von \\${haru.seitengesamt}\"/>\n"
           "</globalevariablen></fixierungen>\n"
           "<formatvorlagen>\n"
           "  <vorlage ID=\"fuss\"><drucktext istStatischeAusgabe=\"true\" xpos=\"95\" ypos=\"285\" breite=\"40\" "
           "inhalt=\"seite\" ersetzeSeitenzahlen=\"true\"/></vorlage>\n"
           "  <vorlage ID=\"zeile\">\n"
           "    <druckzeile xpos=\"20\" platzDavor=\"1\">\n"
           "      <drucktext xpos=\"0\" breite=\"110\" inhalt=\"bezeichnung\" fontgroesse=\"9\"/>\n"
           "      <drucktext xpos=\"120\" breite=\"50\" inhalt=\"feld.wert\" fontgroesse=\"9\" ausrichtung=\"RECHTS\"/>\n"
           "      <linie xpos=\"0\" laenge=\"170\" dicke=\"0.2\"/>\n"
           "    </druckzeile>\n"
           "  </vorlage>\n"
           "</formatvorlagen>\n"
           "<konfigurationen><konfiguration name=\"pdf\" typ=\"pdf\" klienten=\"swhersteller\">\n"
           "  <komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">\n"
           "    <variable varname=\"benutzeKomponenten\" varstringwert=\"werte\"/></komponente>\n"
           "  <komponente name=\"werte\" klassenname=\"PropertyPublisherAttendant\">\n"
           "    <variable varname=\"exportModus\" varstringwert=\"MAPPING\"/></komponente>\n"
           "</konfiguration></konfigurationen>\n"
           "<laufdaten ID=\"lauf\"><statischerinhalt vorlageRef=\"fuss\"/><mzi ID=\"zeilen\"><feld ID=\"0800101\" vorlageRef=\"zeile\" bezeichnung=\"" +
           std::string(LABEL) + "\"/></mzi></laufdaten>\n</vemoprint>\n";
}

// Gives different but repeatable texts, the same for the print request and for bare libharu: 1
// becomes "2.001,01" and 1234 becomes "71.234,34". For the positive numbers passed here the
// longest result has nine characters, well within the buffer.
std::string amount(int i) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%03d,%02d", 1 + i % 97, i % 1000, i % 100);
    return text;
}

// The buffer is declared before the artefact because the artefact's constructor takes its address.
// That address also ties the artefact to this very object, so a copied Request would still write
// into the buffer of the first one.
struct Request {
    explicit Request(int pages) : artefact(vemo::print::Artefact::AUSGABEFORMAT_PDF,
                                           vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 2, &buffer) {
        steuerfall.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
        steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
        steuerfall.setIdentifikator("2181508150");
        // The third part of the key counts from 1, one value for each row: ten pages store 540
        // values of the same field.
        for (int i = 1; i <= pages * ROWS_PER_PAGE; ++i) {
            steuerfall.setFeldWert(vemo::data::FeldSchluessel("0800101", 1, i), amount(i));
        }
    }
    vemo::data::VEmOErklSteuerFall steuerfall;
    vemo::util::VEmOBuffer buffer;
    vemo::print::Artefact artefact;
};

// Page objects of a PDF (libharu writes no object streams).
double countPages(const std::string& pdf) {
    double pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        // The search text is also the start of "/Type /Pages", the node of the page tree, so
        // twelve characters are compared to leave those nodes out. A match at the very end of the
        // text has fewer than twelve characters left, compares unequal and counts as a page.
        if (pdf.compare(at, 12, "/Type /Pages") != 0) {
            ++pages;
        }
    }
    return pages;
}

// The first call creates the instance and later calls return the same one, so the benchmarks share
// it and init_vemoprint() runs once.
IPrintAPI* api() {
    static std::unique_ptr<IPrintAPI> instance(init_vemoprint());
    return instance.get();
}

// Warm and cold differ only in the name of the source, while the text is the same. The warm case
// keeps the name "warm" for each request, so the page description from the first one can be
// reused; the cold case counts up within a run, kalt0, kalt1 and so on, so that it is parsed
// again.
void runRequest(benchmark::State& state, bool warm) {
    const int pages = static_cast<int>(state.range(0));
    Request request(pages);
    const std::string xml = pageDescription();
    int counter = 0;
    // One request outside the timing, so that the parse does not count. Its result is not looked
    // at here, since the same request is repeated in the loop and checked there.
    if (warm) {
        BaseIntrusivePtr<PageDescFactory> source(new TextSource("warm", xml));
        api()->createArtefact(request.steuerfall, request.artefact, source, nullptr);
    }
    for (auto _ : state) {
        // Empties the buffer between requests, so the size and page count read after the loop
        // belong to a single PDF.
        request.buffer.reset();
        // A new source for each pass copies the XML text, and that copy is part of the measured
        // time in both modes. The counter moves only in the cold case.
        BaseIntrusivePtr<PageDescFactory> source(
            new TextSource(warm ? "warm" : "kalt" + std::to_string(counter++), xml));
        const int result = api()->createArtefact(request.steuerfall, request.artefact, source, nullptr);
        if (result != 0) {
            state.SkipWithError(("result " + std::to_string(result)).c_str());
            break;
        }
        benchmark::DoNotOptimize(request.buffer.size());
    }
    state.counters["bytes"] = static_cast<double>(request.buffer.size());
    // Scans the last PDF after the timing has ended. The number can be held against the
    // benchmark's argument to see that ROWS_PER_PAGE still fits the layout.
    state.counters["pdfPages"] = countPages(request.buffer.toString());
}

void BM_WarmRequest(benchmark::State& state) { runRequest(state, true); }
void BM_ColdRequest(benchmark::State& state) { runRequest(state, false); }

// Returns normally, so an error in libharu does not end the program through the handler.
void errorHandler(HPDF_STATUS, HPDF_STATUS, void*) {}

// The same rows with libharu alone: texts, a right-aligned value, a rule,
// the page text; saved to a memory stream.
void BM_BareLibharu(benchmark::State& state) {
    // The amounts are formatted before the loop, so the timing covers libharu's work on finished
    // strings; only the footer is formatted inside it.
    const int pages = static_cast<int>(state.range(0));
    std::vector<std::string> values;
    for (int i = 1; i <= pages * ROWS_PER_PAGE; ++i) {
        values.push_back(amount(i));
    }
    // Points per millimetre, about 2.835, because libharu measures in points of 1/72 inch.
    const float mm = 72.0f / 25.4f;
    for (auto _ : state) {
        HPDF_Doc pdf = HPDF_New(errorHandler, nullptr);
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
        HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "ISO8859-15");
        // Runs on across the pages while r starts again on each: the first row of the second page
        // is index 54, and the last index is pages * 54 - 1, the end of values.
        int row = 0;
        for (int p = 0; p < pages; ++p) {
            HPDF_Page page = HPDF_AddPage(pdf);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
            const float height = HPDF_Page_GetHeight(page);
            for (int r = 0; r < ROWS_PER_PAGE; ++r, ++row) {
                // PDF coordinates start at the bottom left, so the distance from the top is
                // subtracted from the height. The 9 is the font size and brings the baseline below
                // the top of the row. On A4 the first row lies at about 841.9 - 42.5 - 9 = 790.4
                // points and the last, r = 53, at about 84.3, still above the footer at 28.3.
                const float y = height - (15 + 4.7f * r) * mm - 9;
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, font, 9);
                HPDF_Page_TextOut(page, 20 * mm, y, LABEL);
                // Needs the font and size set above, as it measures with the page's current font.
                // The text then starts its own width to the left of 190 mm: a width of 40 points
                // gives 538.6 - 40 = 498.6. The 190 is 20 + 120 + 50, the positions and width of
                // the value column in pageDescription().
                const float width = HPDF_Page_TextWidth(page, values[row].c_str());
                HPDF_Page_TextOut(page, 190 * mm - width, y, values[row].c_str());
                // The text object has to be closed before the rule, because libharu refuses path
                // operations such as MoveTo inside it.
                HPDF_Page_EndText(page);
                HPDF_Page_SetLineWidth(page, 0.2f * mm);
                HPDF_Page_MoveTo(page, 0, y - 2);
                HPDF_Page_LineTo(page, 210 * mm, y - 2);
                HPDF_Page_Stroke(page);
            }
            char footer[64];
            std::snprintf(footer, sizeof(footer), "Seite %d von %d", p + 1, pages);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, font, 8);
            HPDF_Page_TextOut(page, 95 * mm, 10 * mm, footer);
            HPDF_Page_EndText(page);
        }
        // Writes the whole document out in memory, so the cost of producing the PDF bytes is
        // counted without any disk access.
        HPDF_SaveToStream(pdf);
        benchmark::DoNotOptimize(HPDF_GetStreamSize(pdf));
        HPDF_Free(pdf);
    }
}

// The arguments are page counts and become part of the names, as in BM_WarmRequest/10. main()
// looks the results up by these names, so its list of pages has to match.
BENCHMARK(BM_WarmRequest)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibharu)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdRequest)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimeCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-8s %14s %14s %8s\n", "pages", "request ms/p", "libharu ms/p", "ratio");
    std::map<int, double> perPage;
    for (int pages : {1, 10, 100, 500}) {
        double warm = 0;
        double bare = 0;
        const std::string arg = "/" + std::to_string(pages);
        // Prints a row only when both sides ran with this page count, so a filter on the command
        // line leaves rows out instead of printing zeros.
        if (reporter.time("BM_WarmRequest" + arg, warm) && reporter.time("BM_BareLibharu" + arg, bare)) {
            perPage[pages] = warm / pages;
            // The page count cancels out in the ratio, so the totals are divided directly: 50 ms
            // against 20 ms at 10 pages prints 5.000, 2.000 and 2.50.
            std::printf("%-8d %14.3f %14.3f %8.2f\n", pages, warm / pages, bare / pages, warm / bare);
        }
    }
    // Tests with count() first, since operator[] on a missing key would insert 0 and spoil the
    // division. A result near 1 means the cost grows in line with the pages; 4 ms after 5 ms per
    // page gives 0.80.
    if (perPage.count(10) && perPage.count(100)) {
        std::printf("per-page cost at 100 pages / at 10 pages: %.2f\n", perPage[100] / perPage[10]);
    }
    double cold = 0;
    if (reporter.time("BM_ColdRequest/1", cold)) {
        std::printf("cold request, 1 page: %.3f ms\n", cold);
    }
    finalize_vemoprint();
    benchmark::Shutdown();
    return 0;
}
