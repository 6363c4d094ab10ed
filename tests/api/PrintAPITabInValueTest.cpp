// A tab inside a case value through the print API with the example's page
// description: the PDF prints, measures and breaks it as a blank, the dump
// keeps it.
#include "CaseFile.h"
#include "RequestFuzzInput.h"
#include "druck/support/PdfPruefung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ausgabe {
    std::string pdf;
    std::string dump;
};

Ausgabe drucke(const std::string& name, const std::string& feld, const std::string& wert) {
    casefile::CaseFile fall = casefile::CaseFile::read(VEMO_SAMPLE_CASE);
    EXPECT_TRUE(fall.setValue(feld, wert)) << feld;
    requestfuzz::RequestFuzzCase lauf(vemo::test::schreibeDatei(name + ".txt", fall.text()));
    EXPECT_EQ("", lauf.setupFault());
    EXPECT_EQ("", lauf.fault(sample::seitenbeschreibung())) << name;
    EXPECT_EQ(0, lauf.pdfResult()) << name;
    EXPECT_EQ(0, lauf.dumpResult()) << name;
    return {lauf.lastPdf(), lauf.lastDump()};
}

std::string mitTabs(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        c = c == ' ' ? '\t' : c;
    }
    return out;
}

TEST(TabInValue, PrintsAsABlankAndStaysInTheDump) {
    struct Fall {
        const char* name;
        const char* feld;
        std::string wert; // with blanks; printed once with tabs instead
    };
    const std::vector<Fall> faelle = {
        {"row", "0100104", "Ingenieurin f\374r Schiffbau"},
        {"rowbroken", "0100104", casefile::numberedWords(60)},
        {"explanation", "0700101", casefile::numberedWords(400)},
        {"tablecolumn", "0600101", casefile::numberedWords(80)},
    };
    for (const Fall& f : faelle) {
        const Ausgabe blanks = drucke(std::string(f.name) + "-blanks", f.feld, f.wert);
        const Ausgabe tabs = drucke(std::string(f.name) + "-tabs", f.feld, mitTabs(f.wert));
        ASSERT_GT(blanks.pdf.size(), 1000u) << f.name;
        // Measured, broken and drawn as the blank would be.
        EXPECT_TRUE(tabs.pdf == blanks.pdf) << f.name;
        EXPECT_NE(std::string::npos, tabs.dump.find(">" + mitTabs(f.wert) + "<")) << f.name;
    }
    // Two words on their line, a blank's width apart.
    const std::string pfad = vemo::test::schreibeDatei(
        "tab.pdf", drucke("tab", "0100104", "Ingenieurin\tK\374stenwache").pdf);
    const std::vector<vemo::test::PdfWort> worte = vemo::test::pdfWorte(pfad);
    const vemo::test::PdfWort* vorn = vemo::test::findeWort(worte, "Ingenieurin");
    const vemo::test::PdfWort* hinten = vemo::test::findeWort(worte, "K\303\274stenwache");
    ASSERT_NE(nullptr, vorn);
    ASSERT_NE(nullptr, hinten);
    EXPECT_EQ(vorn->seite, hinten->seite);
    EXPECT_NEAR(vorn->yMin, hinten->yMin, 0.5);
    EXPECT_NEAR(9 * 0.278, hinten->xMin - vorn->xMax, 0.5); // a blank at 9 pt
}

} // namespace
