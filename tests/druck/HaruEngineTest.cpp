#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckTrennlinie.h"
#include "druck/DruckZeile.h"

#include "druck/support/PdfPruefung.h"

#include <gtest/gtest.h>

using namespace vemo::test;

namespace {

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

DruckPosInfo seitengebunden(const char* seiten, DruckPosInfo::DruckModus modus, double x, double y) {
    DruckPosInfoSeite bereich;
    bereich.parse(seiten);
    return DruckPosInfo(bereich, modus, mm(x), mm(y));
}

} // namespace

TEST(HaruEngine, DrawsAFormPage) {
    DruckFile file;
    DruckDokument* dokument = new DruckDokument("Erkl\344rung");
    dokument->setRandOben(mm(10));
    dokument->setRandUnten(mm(20));
    dokument->setRandLinks(mm(15));
    dokument->setRandRechts(mm(15));
    file.add(dokument, true);
    dokument->add(new DruckText(DruckPosInfo(false), "\334berschrift f\374r M\344rz", VPE_7), true);
    dokument->add(new DruckTrennlinie(DruckPosInfo(false), mm(0.5), DruckLinie::DURCHGEZOGEN), true);
    DruckZeile* zeile = new DruckZeile(DruckPosInfo(false), mm(0));
    zeile->add(new DruckText(DruckPosInfo(false), "Eink\374nfte", VPE_4), true);
    DruckText* betrag = new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(100)), "1.234 \244", VPE_14);
    betrag->setBreite(mm(40));
    zeile->add(betrag, true);
    dokument->add(zeile, true);
    dokument->add(new DruckRechteck(DruckPosInfo(false), mm(60), mm(15)), true);
    dokument->add(new DruckTextSeite(seitengebunden("a", DruckPosInfo::SEITE, 100, 285),
                                     "Seite ${haru.seitennummer} von ${haru.seitengesamt}", 8.0f, DruckText::SERIFENLOS,
                                     false, false, false, DruckAttribute::AUSRICHTUNG_LINKS, true),
                  true);
    dokument->add(new DruckTextFrei(seitengebunden("1", DruckPosInfo::SEITE, 20, 200), "quer", 20.0f,
                                    DruckText::SERIFE, true, false, false, 30.0f),
                  true);
    const std::string pfad = schreibeDatei("formular.pdf", erzeugePdf(file));
    EXPECT_TRUE(qpdfCheck(pfad));
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    EXPECT_EQ(0u, seitenText(worte, 1).find("\303\234berschrift f\303\274r M\303\244rz Eink\303\274nfte 1.234 \342\202\254"));
    EXPECT_NE(std::string::npos, seitenText(worte, 1).find("Seite 1 von 1"));
}
