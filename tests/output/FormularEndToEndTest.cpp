// A form printed the way a request prints it: the engine factory assembles
// the engine from a page description that configures only the data set;
// tree, renderer and PDF channel are the built-in defaults.
#include "doubles/EngineObjectFactoryScope.h"
#include "output/support/EngineRun.h"
#include "output/support/FeldWertAttendant.h"
#include "output/support/OutputTestSupport.h"

#include "output/dump/OutputChannelDumpInit.h"
#include "output/pdf/OutputChannelPDFInit.h"
#include "output/pdf/OutputChannelPDFUtils.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::test::PdfWort;
using vemo::test::findeWort;
using vemo::test::pdfWorte;

namespace {

const double PT_PER_MM = 72.0 / 25.4;
const double TOLERANCE_PT = 1.5;

class FormularEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        vemoprint_init_output_channel_pdf_utils();
        vemo::print::output::pdf::output_channel_pdf_init();
        vemo::print::output::xml::output_channel_dump_init();
        objectFactory->registerAllocator("AllocatorFeldWertAttendant", new AllocatorFeldWertAttendant());
        xml = enginedoubles::MemoryPageDescFactory::readFixture("pagedesc/output/formular.xml");
    }

    enginedoubles::EngineObjectFactoryScope factoryScope;
    std::string xml;
};

const PdfWort* wordOn(const std::vector<PdfWort>& words, const std::string& text) {
    const PdfWort* word = findeWort(words, text, 1);
    EXPECT_NE(nullptr, word) << text;
    return word;
}

} // namespace

TEST_F(FormularEndToEnd, APdfWithEveryPlaceablesTextWhereThePageDescriptionPutIt) {
    vemo::print::formatting::FormatEngineFactory factory;
    ScopedLogCapture capture(Level::Warn);
    EngineRunResult run = runEngine(factory, "formular", xml, "pdf", "swhersteller");
    ASSERT_EQ(5, run.status);
    for (const auto& record : capture.sink().records()) {
        // The page variables are left for the drawing to fill.
        EXPECT_NE(std::string::npos, record.line.find("Fehler beim Aufloesen von Variablen in \"Seite ${haru."))
            << record.line;
    }
    const std::string path = vemo::test::schreibeDatei("formular.pdf", run.output);
    ASSERT_TRUE(vemo::test::qpdfCheck(path));
    const std::vector<PdfWort> words = pdfWorte(path);
    ASSERT_EQ(1, vemo::test::pdfSeiten(path));

    // Margins left 25 mm, top 20 mm; x of every flow element from there.
    const PdfWort* titel = wordOn(words, "Umsatzsteuer-Voranmeldung");
    const PdfWort* abschnitt = wordOn(words, "Kopfbereich"); // the free text, page-bound
    const PdfWort* seite = wordOn(words, "Seite");
    const PdfWort* name = wordOn(words, "Mustermann");
    const PdfWort* bezeichnung = wordOn(words, "Steuerpflichtige");
    const PdfWort* betrag = wordOn(words, "1.234,56");
    const PdfWort* hinweis = wordOn(words, "Die");
    ASSERT_TRUE(titel && abschnitt && seite && name && bezeichnung && betrag && hinweis);
    EXPECT_NEAR(35 * PT_PER_MM, titel->xMin, TOLERANCE_PT);
    EXPECT_GE(titel->yMin, 20 * PT_PER_MM - TOLERANCE_PT);
    EXPECT_NEAR(150 * PT_PER_MM, abschnitt->xMin, TOLERANCE_PT);
    EXPECT_LT(abschnitt->yMax, 20 * PT_PER_MM); // above the flow area, at 12 mm
    EXPECT_NEAR(150 * PT_PER_MM, seite->xMin, TOLERANCE_PT);
    EXPECT_GT(seite->yMin, 280 * PT_PER_MM);
    EXPECT_NEAR(25 * PT_PER_MM, name->xMin, TOLERANCE_PT);
    EXPECT_NEAR(25 * PT_PER_MM, bezeichnung->xMin, TOLERANCE_PT);
    EXPECT_GT(betrag->xMin, 145 * PT_PER_MM); // right-aligned in the column at 120 mm, 40 mm wide
    EXPECT_LT(betrag->xMax, 185 * PT_PER_MM + TOLERANCE_PT);
    EXPECT_NE(nullptr, findeWort(words, "\342\202\254", 1)); // the euro sign
    EXPECT_NE(nullptr, findeWort(words, "S\303\266hne", 1));
    EXPECT_NE(nullptr, findeWort(words, "<Hinweis>", 1));
    EXPECT_NE(std::string::npos, vemo::test::seitenText(words, 1).find("Seite 1 von 1"));
    // Fields in the order of the run data, below the head.
    EXPECT_LT(titel->yMax, name->yMin);
    EXPECT_LT(name->yMax, bezeichnung->yMin);
    EXPECT_LT(bezeichnung->yMax, hinweis->yMin);
    // The buffer made by the head prints the head's value after the note.
    size_t kopfbereich = 0;
    for (const PdfWort& w : words) {
        if (w.text == "Kopfbereich") {
            ++kopfbereich;
            if (&w != abschnitt) {
                EXPECT_NEAR(125 * PT_PER_MM, w.xMin, TOLERANCE_PT);
                EXPECT_GT(w.yMin, hinweis->yMax);
            }
        }
    }
    EXPECT_EQ(2u, kopfbereich);

    // The next request finds the page description in the factory's cache and
    // prints the same bytes: rendering changed none of its tags.
    EngineRunResult again = runEngine(factory, "formular", xml, "pdf", "swhersteller");
    ASSERT_EQ(5, again.status);
    EXPECT_TRUE(run.output == again.output);
}

TEST_F(FormularEndToEnd, TheDumpChannelConfiguredForXmlGivesAWellFormedDump) {
    EngineRunResult run = runEngine("formular", xml, "xml", "server");
    ASSERT_EQ(5, run.status);
    ScratchDir dir;
    CommandResult lint = xmllintCheck(dir, run.output);
    ASSERT_EQ(0, lint.exitCode) << lint.output;
    const std::pair<const char*, const char*> checks[] = {
        {"count(/xmldump/staticOutput/container/fixation/node/vorlage[@ref='kopf'])", "1"},
        {"string(//fixation//variable[@name='abschnitt'])", "Kopfbereich"},
        {"count(//complexNode[node/vorlage/@ref='name'])", "1"},
        {"string(//complexNode[node/vorlage/@ref='name']//variable[@name='feld.wert'])", "Mustermann & S\303\266hne"},
        {"string(//complexNode[node/vorlage/@ref='hinweis']//variable[@name='feld.wert'])",
         "Die Voranmeldung ist bis zum 10. des Folgemonats zu \303\274bermitteln, <Hinweis> zur Frist."},
        {"string(//complexNode[node/vorlage/@ref='betrag']//variable[@name='bezeichnung'])",
         "Steuerpflichtige Ums\303\244tze 19 %"},
        {"count(//variable[@name='titel'])", "0"}, // not in the public list
    };
    for (const auto& check : checks) {
        CommandResult value = xpath(dir, run.output, check.first);
        EXPECT_EQ(std::string(check.second) + "\n", value.output) << check.first;
    }
}
