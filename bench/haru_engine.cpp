// HaruEngine on a form-like tree (per page 20 rows of 2 labels, 2 right-aligned
// amounts, 3 lines and 1 rectangle: 80 texts, 60 lines, 20 rectangles) of 1,
// 10 and 100 pages, against the floor: the same strings at the same places
// through bare libharu calls (one HPDF_Font_TextWidth per text, the same save
// and read-back). Prints ms per page, the ratio and the peak memory of one
// 100-page run of each (measured in a child process). Beside it one framed
// flow-text box whose wrapped text continues over 100 pages, per page against
// the 100 pages of rows, and the same box beside a label in a row that
// continues with it, a row of 1,000 short texts side by side and one of
// 2,000 texts stacked at one place.
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckLinieSenkrecht.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"
#include "druck/DruckZeile.h"
#include "druck/haru/HaruEngine.h"
#include "output/OutputWriterVEmOBuffer.h"

#include "support/BenchSupport.h"

#include <vemo/util/VEmOBuffer.h>

#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// 20 rows of 12 mm take 240 mm. An A4 page with margins of 10 and 20 mm has 267 mm, so a page's
// rows fit. Raising either constant beyond that would break the one-to-one match with the pages
// floorLauf draws.
const int ZEILEN_JE_SEITE = 20;
const double ZEILEN_HOEHE_MM = 12;
// PDF points per millimetre, about 2.835; a row of 12 mm is about 34 points high. Only the bare
// libharu side needs it, the element tree takes millimetres through mm().
const double MM = 72.0 / 25.4;

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

// Shared by formular and floorLauf, so both sides set the same strings. Page and row are counted
// from 1 in the text, the column from 0.
std::string bezeichnung(int seite, int zeile, int spalte) {
    char text[96];
    std::snprintf(text, sizeof(text), "Zeile %d.%d: Eink\374nfte aus Gewerbebetrieb %d", seite + 1, zeile + 1, spalte);
    return text;
}

// Builds a varying amount whose leading part lies between 1 and 900. Page 2, row 3, column 1 gives
// (14 + 3) % 900 + 1 = 18, then (111 + 1) % 1000 = 112 and 4 cents, so "18.112,04" and the euro
// sign, which is byte \244 in ISO-8859-15.
std::string betrag(int seite, int zeile, int spalte) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%03d,%02d \244", (seite * 7 + zeile) % 900 + 1, (zeile * 37 + spalte) % 1000,
                  (zeile + spalte) % 100);
    return text;
}

// Offsets of an element within its row. floorLauf has no rows and adds the same offsets to the
// row's top edge by hand, so a change of position has to be made in both places.
DruckPosInfo bei(double xMM, double yMM) {
    return DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(xMM), mm(yMM));
}

// A document with the channel's default margins (top 10, bottom 20 millimetres).
DruckDokument* dokumentIn(DruckFile& file, const char* name) {
    // The returned pointer serves to add content; the callers do not delete it. The top margin of
    // 10 mm appears again as the 10 in floorLauf's row position.
    DruckDokument* dokument = new DruckDokument(name);
    dokument->setRandOben(mm(10));
    dokument->setRandUnten(mm(20));
    file.add(dokument, true);
    return dokument;
}

std::unique_ptr<DruckFile> formular(int seiten) {
    std::unique_ptr<DruckFile> file(new DruckFile());
    DruckDokument* dokument = dokumentIn(*file, "Formular");
    for (int s = 0; s < seiten; ++s) {
        for (int z = 0; z < ZEILEN_JE_SEITE; ++z) {
            // The last argument is true for the first of each 20 rows. The rows leave 27 mm of the
            // page free, enough for two more, so height alone would not end a page after 20 rows.
            DruckPosInfo pos(DruckPosZwangsbedingung(0, false, z == 0), DruckPosition());
            pos.hoehe = mm(ZEILEN_HOEHE_MM);
            DruckZeile* zeile = new DruckZeile(pos, mm(0));
            for (int spalte = 0; spalte < 2; ++spalte) {
                // The second column repeats the first one 100 mm further right: labels at 5 and
                // 105 mm, amounts at 65 and 165 mm.
                zeile->add(new DruckText(bei(5 + spalte * 100, 2), bezeichnung(s, z, spalte), VPE_21), true);
                DruckText* b = new DruckText(bei(65 + spalte * 100, 2), betrag(s, z, spalte), VPE_25);
                // The width gives the amount a right edge to align to: 65 + 35 = 100 mm in the
                // first column, 200 mm in the second. floorLauf passes the same 35 mm as
                // rechtsBreite.
                b->setBreite(mm(35));
                zeile->add(b, true);
            }
            // Lies at 11 mm, 1 mm above the row's lower edge. floorLauf has the 11 as a literal,
            // so it does not follow a change of ZEILEN_HOEHE_MM.
            zeile->add(new DruckLinieWaagrecht(bei(5, ZEILEN_HOEHE_MM - 1), mm(200), mm(0.2), DruckLinie::DURCHGEZOGEN),
                       true);
            zeile->add(new DruckLinieSenkrecht(bei(63, 0), 10, 0.2, DruckLinie::DURCHGEZOGEN), true);
            // Dashed here, whereas floorLauf draws this line solid.
            zeile->add(new DruckLinieSenkrecht(bei(163, 0), 10, 0.2, DruckLinie::GESTRICHELT), true);
            zeile->add(new DruckRechteck(bei(64, 1), mm(37), mm(8)), true);
            dokument->add(zeile, true);
        }
    }
    return file;
}

// Makes a new engine for each run, so its construction is part of the measured time. The PDF stays
// in the caller's buffer, which seitenVon reads afterwards.
void engineLauf(DruckFile& file, vemo::util::VEmOBuffer& puffer) {
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(new vemo::print::output::OutputWriterVEmOBuffer(&puffer));
    vemo::print::druck::haru::HaruEngine engine;
    engine.ausgabe(file, writer);
    benchmark::DoNotOptimize(puffer.size());
}

void engineLauf(DruckFile& file) {
    vemo::util::VEmOBuffer puffer;
    engineLauf(file, puffer);
}

// The number of pages the engine writes for the file.
int seitenVon(DruckFile& file) {
    vemo::util::VEmOBuffer puffer;
    engineLauf(file, puffer);
    const std::string pdf = puffer.toString();
    int seiten = 0;
    // Counts the page objects in the finished PDF. "/Type /Page" is also the beginning of "/Type
    // /Pages", the node of the page tree, so the twelfth character decides: a file of three pages
    // with one tree node has four hits and counts as three. Each call renders the whole file once.
    for (std::string::size_type pos = pdf.find("/Type /Page"); pos != std::string::npos;
         pos = pdf.find("/Type /Page", pos + 1)) {
        seiten += pdf.compare(pos, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return seiten;
}

// One framed flow-text box holding a text of the given number of words; inZeile: the box beside a label
// in a row, which continues with it.
std::unique_ptr<DruckFile> langerText(int woerter, bool inZeile = false) {
    std::unique_ptr<DruckFile> file(new DruckFile());
    DruckDokument* dokument = dokumentIn(*file, "Erl\344uterungen");
    DruckFliesstextBox* box = new DruckFliesstextBox(
        DruckPosInfo(false), DruckAttribute::AUSRICHTUNG_LINKS,
        static_cast<DruckAttribute::RahmenArt>(DruckAttribute::RAHMEN_OBEN | DruckAttribute::RAHMEN_UNTEN |
                                               DruckAttribute::RAHMEN_LINKS | DruckAttribute::RAHMEN_RECHTS),
        DruckLinie::DURCHGEZOGEN, mm(0.3), mm(0));
    box->setBreite(mm(180));
    std::string text;
    for (int i = 1; i <= woerter; ++i) {
        // Each ninth word carries an umlaut, the others their number: Wort1 to Wort8, Einkünfte,
        // Wort10. The space after each word gives the text its places to wrap.
        text += i % 9 == 0 ? "Eink\374nfte " : "Wort" + std::to_string(i) + " ";
    }
    box->add(new DruckText(DruckPosInfo(false), text, VPE_21), true);
    if (inZeile) {
        // Replaces the 180 mm set above. Starting at 40 mm to leave room for the label, the box
        // still ends at 180 mm, the same right edge as the box on its own.
        box->setBreite(mm(140));
        DruckZeile* zeile = new DruckZeile(DruckPosInfo(false), mm(0));
        zeile->add(new DruckText(bei(0, 0), "Erl\344uterung", VPE_21), true);
        box->getPosInfo().x = mm(40);
        zeile->add(box, true);
        dokument->add(zeile, true);
    } else {
        dokument->add(box, true);
    }
    return file;
}

// The words that fill the given number of pages.
int woerterFuer(int seiten) {
    const int probe = 10000;
    std::unique_ptr<DruckFile> file = langerText(probe);
    // Scales up from the probe: if 10,000 words filled 25 pages, 100 pages would get 40,000.
    // Multiplying first keeps the precision of the integer division. The probe's last page counts
    // as full even if it is not, so this is an estimate.
    int woerter = probe * seiten / seitenVon(*file);
    while (true) {
        file = langerText(woerter);
        if (seitenVon(*file) <= seiten) {
            return woerter;
        }
        // Steps down by about one percent, 40,000 to 39,599, until the text fits. The + 1 keeps
        // the step above zero for fewer than 100 words. The loop never adds words, so a low
        // estimate is accepted and the result may fill fewer pages than asked.
        woerter -= woerter / 100 + 1;
    }
}

// The bare calls below do not check their return values. Aborting in libharu's error callback
// keeps a failed run from being timed as a fast one.
void HPDF_STDCALL floorFehler(HPDF_STATUS, HPDF_STATUS, void*) { std::abort(); }

void text(HPDF_Page seite, HPDF_Font font, float groesse, const std::string& t, float x, float y, float rechtsBreite) {
    // libharu gives widths in thousandths of the font size: 4,500 at size 10 is 45 points. A
    // left-aligned text does not need the width, but it is taken for each text so that the floor
    // has one measurement per text.
    const float w = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(t.data()), static_cast<HPDF_UINT>(t.size()))
                        .width * groesse / 1000.0f;
    HPDF_Page_BeginText(seite);
    HPDF_Page_SetFontAndSize(seite, font, groesse);
    // A positive rechtsBreite means right-aligned: 35 mm are about 99.2 points, so a text 45
    // points wide starts 54.2 points right of x. Zero means left-aligned at x.
    HPDF_Page_MoveTextPos(seite, rechtsBreite > 0 ? x + rechtsBreite - w : x, y);
    HPDF_Page_ShowText(seite, t.c_str());
    HPDF_Page_EndText(seite);
}

void linie(HPDF_Page seite, float x0, float y0, float x1, float y1, float dicke) {
    // Has to come before MoveTo, since libharu refuses a change of line width while a path is
    // open.
    HPDF_Page_SetLineWidth(seite, dicke);
    HPDF_Page_MoveTo(seite, x0, y0);
    HPDF_Page_LineTo(seite, x1, y1);
    HPDF_Page_Stroke(seite);
}

// The same strings at the same places with bare library calls.
void floorLauf(int seiten) {
    HPDF_Doc pdf = HPDF_New(floorFehler, nullptr);
    HPDF_Font font = HPDF_GetFont(pdf, "Helvetica", "ISO8859-15");
    for (int s = 0; s < seiten; ++s) {
        HPDF_Page seite = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(seite, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        const float hoehe = HPDF_Page_GetHeight(seite);
        for (int z = 0; z < ZEILEN_JE_SEITE; ++z) {
            // PDF coordinates start at the lower left corner and grow upwards, so positions from
            // the top are subtracted from the page height. Row 1 begins 10 + 12 = 22 mm, about
            // 62.4 points, below the page's upper edge.
            const float oben = hoehe - static_cast<float>((10 + z * ZEILEN_HOEHE_MM) * MM);
            for (int spalte = 0; spalte < 2; ++spalte) {
                text(seite, font, 10, bezeichnung(s, z, spalte), static_cast<float>((5 + spalte * 100) * MM),
                     oben - static_cast<float>(2 * MM) - 9.31f, 0);
                text(seite, font, 10, betrag(s, z, spalte), static_cast<float>((65 + spalte * 100) * MM),
                     oben - static_cast<float>(2 * MM) - 9.31f, static_cast<float>(35 * MM));
            }
            const float dicke = static_cast<float>(0.2 * MM);
            linie(seite, static_cast<float>(5 * MM), oben - static_cast<float>(11 * MM),
                  static_cast<float>(205 * MM), oben - static_cast<float>(11 * MM), dicke);
            linie(seite, static_cast<float>(63 * MM), oben, static_cast<float>(63 * MM), oben - static_cast<float>(10 * MM),
                  dicke);
            linie(seite, static_cast<float>(163 * MM), oben, static_cast<float>(163 * MM),
                  oben - static_cast<float>(10 * MM), dicke);
            // linie left its 0.2 mm in the page's graphics state. Without this the rectangle would
            // be drawn with that width.
            HPDF_Page_SetLineWidth(seite, 1);
            // libharu takes the rectangle's lower left corner: 1 mm offset plus 8 mm height puts
            // it 9 mm below the row's top.
            HPDF_Page_Rectangle(seite, static_cast<float>(64 * MM), oben - static_cast<float>(9 * MM),
                                static_cast<float>(37 * MM), static_cast<float>(8 * MM));
            HPDF_Page_Stroke(seite);
        }
    }
    HPDF_SaveToStream(pdf);
    // Sets the stream back to its start so that the read below gets the whole document. groesse
    // goes in as the size of the block and comes back as the number of bytes read.
    HPDF_ResetStream(pdf);
    HPDF_UINT32 groesse = HPDF_GetStreamSize(pdf);
    unsigned char* block = static_cast<unsigned char*>(std::calloc(groesse, 1));
    HPDF_ReadFromStream(pdf, block, &groesse);
    benchmark::DoNotOptimize(block);
    std::free(block);
    // Releases the document together with its pages and font, which are not freed one by one.
    HPDF_Free(pdf);
}

void BM_HaruEngine(benchmark::State& state) {
    const int seiten = static_cast<int>(state.range(0));
    // The tree is built once, outside the timing, and rendered again in each iteration, so ausgabe
    // has to leave it fit for another run. The bare libharu side formats its strings inside the
    // timed loop.
    std::unique_ptr<DruckFile> file = formular(seiten);
    for (auto _ : state) {
        engineLauf(*file);
    }
    state.counters["pages"] = seiten;
}

void BM_BareLibharu(benchmark::State& state) {
    const int seiten = static_cast<int>(state.range(0));
    for (auto _ : state) {
        floorLauf(seiten);
    }
    state.counters["pages"] = seiten;
}

void BM_FortgesetzterText(benchmark::State& state) {
    const int seiten = static_cast<int>(state.range(0));
    std::unique_ptr<DruckFile> file = langerText(woerterFuer(seiten));
    // Reports the pages counted in the PDF and not the argument, because woerterFuer promises at
    // most that many.
    state.counters["pages"] = seitenVon(*file);
    for (auto _ : state) {
        engineLauf(*file);
    }
}

void BM_FortgesetzteZeile(benchmark::State& state) {
    const int seiten = static_cast<int>(state.range(0));
    // The box in the row is 140 mm wide and not 180, so it gets that share of the words: 36,000
    // become 28,000. The order matters, as 140 / 180 on its own is 0 in integers.
    std::unique_ptr<DruckFile> file = langerText(woerterFuer(seiten) * 140 / 180, true);
    state.counters["pages"] = seitenVon(*file);
    for (auto _ : state) {
        engineLauf(*file);
    }
}

// One row of that many short texts side by side, each in its own 0.17 mm: the line check's sweep.
void BM_TexteNebeneinander(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    DruckFile file;
    DruckDokument* dokument = dokumentIn(file, "Nebeneinander");
    DruckZeile* zeile = new DruckZeile(DruckPosInfo(false), mm(0));
    for (int i = 0; i < anzahl; ++i) {
        // 1,000 texts at steps of 0.17 mm take up 170 mm, which stays within the width of an A4
        // page. The font size of 1 set below keeps the letters narrow.
        DruckText* text = new DruckText(bei(0.17 * i, 0), "i", VPE_21);
        text->setFontGroesse(1.0f);
        zeile->add(text, true);
    }
    dokument->add(zeile, true);
    for (auto _ : state) {
        engineLauf(file);
    }
}

// One row of that many texts of one short value, all at x 0: every line covers every other.
void BM_TexteGestapelt(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    DruckFile file;
    DruckDokument* dokument = dokumentIn(file, "Gestapelt");
    DruckZeile* zeile = new DruckZeile(DruckPosInfo(false), mm(0));
    // With 2,000 texts at one place there are 1,999,000 overlapping pairs, so work that grows with
    // the pairs shows up here.
    for (int i = 0; i < anzahl; ++i) {
        zeile->add(new DruckText(bei(0, 0), "Wert", VPE_21), true);
    }
    dokument->add(zeile, true);
    for (auto _ : state) {
        engineLauf(file);
    }
}

// The arguments become part of the names, as in "BM_HaruEngine/10", and main looks the times up by
// these names. Changing them means changing the lists there too.
BENCHMARK(BM_HaruEngine)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexteGestapelt)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexteNebeneinander)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortgesetzterText)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortgesetzteZeile)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibharu)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// NUR_BAUM builds the same tree as ENGINE but does not render it. The difference between the two
// is what rendering adds to the peak.
enum Lauf { FLOOR, ENGINE, NUR_BAUM };

// Peak resident memory (KB) of a child that runs one 100-page job.
long spitzenSpeicher(Lauf lauf) {
    // Each job gets a process of its own because a process's peak never falls again: measured in
    // one process, a later job would show at least the peak of the earlier ones.
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (lauf == FLOOR) {
            floorLauf(100);
        } else {
            std::unique_ptr<DruckFile> file = formular(100);
            if (lauf == ENGINE) {
                engineLauf(*file);
            }
            benchmark::DoNotOptimize(file.get());
        }
        ::_exit(0);
    }
    int status = 0;
    struct rusage verbrauch;
    // A failed fork skips the wait, and either failure gives -1, which main prints as it is.
    if (kind < 0 || ::wait4(kind, &status, 0, &verbrauch) != kind) {
        return -1;
    }
    return verbrauch.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    // Before the benchmarks, while this process is still small (the child starts with its pages).
    const long baseline = spitzenSpeicher(FLOOR);
    // The child for the bare run has ended by now, so its memory does not count towards this one.
    const long engineSpeicher = spitzenSpeicher(ENGINE);
    const long baumSpeicher = spitzenSpeicher(NUR_BAUM);
    benchmark::Initialize(&argc, argv);
    bench::TimeCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int seiten : {1, 10, 100}) {
        double engine = 0;
        double floor = 0;
        const std::string suffix = "/" + std::to_string(seiten);
        // Pages whose times are missing, for instance because of a filter, get no line. Both times
        // are for the whole run: 150 ms for 100 pages prints as 1.500 ms per page, while the ratio
        // needs no division by pages.
        if (reporter.time("BM_HaruEngine" + suffix, engine) && reporter.time("BM_BareLibharu" + suffix, floor)) {
            std::printf("%3d pages: HaruEngine %.3f ms/page, bare libharu %.3f ms/page, ratio %.2f\n", seiten,
                        engine / seiten, floor / seiten, engine / floor);
        }
    }
    double text = 0;
    double zeilen = 0;
    if (reporter.time("BM_FortgesetzterText/100", text) && reporter.time("BM_HaruEngine/100", zeilen)) {
        std::printf("100 pages: continued text %.3f ms/page, rows %.3f ms/page, ratio %.2f\n", text / 100,
                    zeilen / 100, text / zeilen);
    }
    // Printed whatever the filter, as the three values were taken before the benchmarks ran.
    std::printf("peak memory at 100 pages: HaruEngine %ld KB (building the element tree alone %ld KB), "
                "bare libharu %ld KB\n",
                engineSpeicher, baumSpeicher, baseline);
    benchmark::Shutdown();
    return 0;
}
