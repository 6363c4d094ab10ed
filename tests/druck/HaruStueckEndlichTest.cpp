// A piece whose place is not finite is left out with an error line, and the
// continued element's cursor still moves on: the printout ends.
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckSpalte.h"
#include "druck/DruckText.h"
#include "druck/DruckZeile.h"

#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Far right: the place of a child inside it no longer fits a float.
const DruckPosition WEIT(3.0e38, DruckPosition::PT);

DruckPosInfo beiX(const DruckPosition& x) { return DruckPosInfo(DruckPosZwangsbedingung(0, false, false), x); }

// Two thousand different words in 10 pt, set only 100 mm wide, run past the end of one page. The
// text therefore has to be continued, which is the situation the tests need: a text that fitted on
// one page would not exercise the moving cursor.
DruckText* langerText(const DruckPosition& x) {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "Wort" + std::to_string(i) + " ";
    }
    DruckText* t = new DruckText(beiX(x), text, 10.0f, DruckText::NORMAL, DruckText::SERIFENLOS);
    t->setBreite(DruckPosition(100, DruckPosition::MM));
    return t;
}

// Container and child both sit at 3.0e38 pt. Either value alone still fits a float, whose largest
// is about 3.4e38, but their sum of 6.0e38 does not and becomes inf.
TEST(HaruStueckEndlich, APieceOutOfTheFloatRangeIsLeftOutAndThePrintoutEnds) {
    struct Fall {
        const char* name;
        // A factory instead of a finished element, so that each case builds its objects in its own
        // loop pass, with its log capture already in place.
        std::function<DruckElement*()> element;
        const char* was;
    };
    const Fall faelle[] = {
        {"row",
         [] {
             DruckZeile* zeile = new DruckZeile(beiX(WEIT), DruckPosition());
             zeile->add(langerText(WEIT), true);
             return zeile;
         },
         "fuer Text"},
        {"box",
         [] {
             DruckFliesstextBox* box = new DruckFliesstextBox(beiX(WEIT), DruckAttribute::AUSRICHTUNG_LINKS,
                                                              DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN,
                                                              DruckPosition(), DruckPosition());
             box->add(langerText(WEIT), true);
             return box;
         },
         "fuer Text"},
        {"column",
         [] {
             DruckSpalte* spalte = new DruckSpalte(beiX(WEIT), DruckPosition());
             spalte->add(langerText(WEIT), true);
             return spalte;
         },
         "fuer Text"},
    };
    for (const Fall& fall : faelle) {
        ScopedLogCapture log(Level::Info);
        DruckFile file;
        DruckDokument* dokument = new DruckDokument("Endlich");
        file.add(dokument, true);
        dokument->add(fall.element(), true);
        // Stands after the far element, so the word reaches the PDF only if the layout got past
        // the pieces it left out.
        dokument->add(new DruckText(DruckPosInfo(false), "Danach", 10.0f, DruckText::NORMAL, DruckText::SERIFENLOS),
                      true);
        const std::string pfad = schreibeDatei(std::string(fall.name) + ".pdf", erzeugePdf(file));
        EXPECT_TRUE(qpdfCheck(pfad)) << fall.name;
        EXPECT_GE(pdfSeiten(pfad), 2) << fall.name;
        EXPECT_NE(findeWort(pdfWorte(pfad), "Danach"), nullptr) << fall.name;
        // A lower bound, because the text is split into several pieces and the test does not fix
        // how many of them log.
        EXPECT_GE(countWithText(log.sink(), std::string("Nicht endlicher Wert inf ") + fall.was), 1u) << fall.name;
    }
}

} // namespace
