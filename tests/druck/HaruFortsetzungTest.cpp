/*
 * Checks how content taller than a page goes on over the following pages. The Fortsetzung tests
 * paginate atoms directly on a flow area of chosen height and read pages and positions from
 * recording atoms. The LangerText tests print whole files and read words, strokes and rectangles
 * back from the PDF. In these, numbered words make a lost, doubled or misplaced line show up as a
 * wrong number or position. Positions count down from the top of the page, and the expected values
 * depend on the margins set in the fixtures.
 */
#include "PrintAPI.h"
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckSpalte.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckZeile.h"
#include "druck/haru/HaruDokument.h"
#include "druck/haru/HaruSeitenBudget.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruText.h"

#include "druck/support/HaruUmgebung.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

const float A4_HOEHE = 841.89f;
const char* const ZU_HOCH = "hoeher als die Seite";

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }
DruckPosition pt(double wert) { return DruckPosition(wert, DruckPosition::PT); }

// Page 0 sets no earliest page, in contrast to the 2 used in the bookmark test; zusammen keeps the
// element on one page with the start of the next one.
DruckPosInfo fluss(bool zusammen = false) {
    return DruckPosInfo(DruckPosZwangsbedingung(0, zusammen, false), DruckPosition());
}

// "Wort1 Wort2 ... Wortn".
std::string worte(int von, int bis) {
    // Counting the words up makes loss, repetition and a wrong order visible in the printed text.
    // With von greater than bis the result is empty.
    std::string text;
    for (int i = von; i <= bis; ++i) {
        text += (text.empty() ? "Wort" : " Wort") + std::to_string(i);
    }
    return text;
}

// A text of the given words, one word per line (a narrow width).
DruckText* schmalerText(int anzahl, bool zusammen = false) {
    DruckText* text = new DruckText(fluss(zusammen), worte(1, anzahl), VPE_21);
    // 16 mm leave no room for two words, so the number of lines equals the number of words. The
    // tests rely on this when they work out pages from line counts.
    text->setBreite(mm(16));
    return text;
}

// Pagination of real texts and recording atoms on a flow area of a chosen height (no side or top margin).
class Fortsetzung : public OhneErsteSeiteDruck {
protected:
    // With no top margin, the bottom margin alone sets the height: 700 pt leave a margin of 841.89
    // - 700 = 141.89 pt.
    void setFlussHoehe(float hoehe) { umgebung.dokument.setRandUnten(pt(A4_HOEHE - hoehe)); }
    // The fixture keeps both the element and its atom; the pointer returned is only borrowed and
    // ends with atome.clear(). The order of the calls is the order in which zeichne places the
    // atoms.
    HaruText* text(DruckText* element) {
        elemente.emplace_back(element);
        std::unique_ptr<HaruElement> atom = umgebung.haru->createHaruElement(element);
        // Taken before the move, which empties atom. The cast holds because a DruckText goes in.
        HaruText* haruText = static_cast<HaruText*>(atom.get());
        atome.push_back(std::move(atom));
        return haruText;
    }
    AufzeichnendesAtom* aufzeichnend(const DruckPosInfo& pos, float hoehe) {
        AufzeichnendesAtom* a = new AufzeichnendesAtom(umgebung.haru.get(), pos, hoehe);
        atome.emplace_back(a);
        return a;
    }
    void zeichne() {
        std::vector<HaruElement*> liste;
        for (const auto& a : atome) {
            liste.push_back(a.get());
        }
        EXPECT_TRUE(umgebung.haru->zeichne(liste));
    }
    // Measuring also breaks the text and fills its cache, so this has to run before getCache() is
    // read. 595.276 pt is the width of an A4 page.
    static float hoeheVon(HaruText* atom) { return atom->getHoehe(nullptr, 0, 595.276f, DruckPosition::PT); }

    // Members are destroyed from the last to the first: the atoms go before the elements they were
    // made from, and the document they belong to goes last.
    HaruUmgebung umgebung;
    std::vector<std::unique_ptr<DruckText> > elemente;
    std::vector<std::unique_ptr<HaruElement> > atome;
};

} // namespace

TEST_F(Fortsetzung, TextOneFlowAreaHighStaysOneLineMoreContinuesWithOneLine) {
    HaruUmgebung messung;
    std::unique_ptr<DruckText> zehn(schmalerText(10));
    std::unique_ptr<HaruElement> gemessen = messung.haru->createHaruElement(zehn.get());
    // The flow area is made exactly as high as the ten measured lines, so that the eleventh is the
    // first that does not fit.
    const float flussHoehe = gemessen->getHoehe(nullptr, 0, 595.276f, DruckPosition::PT);
    const float zeile = static_cast<HaruText*>(gemessen.get())->getCache().zeilenHoehe;
    ASSERT_EQ(10u, static_cast<HaruText*>(gemessen.get())->getCache().zeilen.size());

    // The next element (two lines less than the flow area) starts page 2, at the top or below one line.
    const struct {
        int zeilen;
        float folgeY;
    } faelle[] = {{10, 0}, {11, zeile}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        // The old atoms were made for the old document and go before it. A new document per case
        // makes the page count start afresh.
        atome.clear();
        umgebung.haru.reset(new HaruDokument(*umgebung.fonts, umgebung.dokument, false));
        setFlussHoehe(flussHoehe);
        ScopedLogCapture capture(Level::Warn);
        HaruText* t = text(schmalerText(fall.zeilen));
        hoeheVon(t);
        ASSERT_EQ(static_cast<size_t>(fall.zeilen), t->getCache().zeilen.size());
        // Eight lines high: after ten lines page 1 is full and it starts page 2 at 0; after eleven
        // it fits below the one line left over, 1 + 8 of 10.
        AufzeichnendesAtom* folge = aufzeichnend(fluss(), flussHoehe - 2 * zeile);
        zeichne();
        EXPECT_EQ(2, umgebung.haru->getAnzahlSeiten());
        ASSERT_EQ(1u, folge->zeichnungen.size());
        EXPECT_EQ(2, folge->zeichnungen[0].seite);
        EXPECT_NEAR(fall.folgeY, folge->zeichnungen[0].y, 1e-3);
        EXPECT_FALSE(capture.sink().contains(Level::Warn, "Fehler bei Berechnung der Elementhoehe"));
        EXPECT_FALSE(capture.sink().contains(Level::Error, ZU_HOCH));
    }
}

TEST_F(Fortsetzung, StartsOnTheCurrentPageWhenItsFirstLineFits) {
    setFlussHoehe(700);
    HaruText* probe = text(schmalerText(1));
    const float zeile = hoeheVon(probe);
    // Ends the probe, whose pointer must not be used from here on; its height is already in zeile.
    atome.clear();
    // The first case leaves exactly one line of room on page 1, the second half a point less,
    // which sends the whole text to page 2.
    const struct {
        float davor; // content above the text
        int ersteSeite;
    } faelle[] = {{700 - zeile, 1}, {700 - zeile + 0.5f, 2}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.davor);
        atome.clear();
        umgebung.haru.reset(new HaruDokument(*umgebung.fonts, umgebung.dokument, false));
        AufzeichnendesAtom* oben = aufzeichnend(fluss(), fall.davor);
        HaruText* lang = text(schmalerText(200));
        AufzeichnendesAtom* folge = aufzeichnend(fluss(), 10);
        zeichne();
        EXPECT_EQ(1, oben->zeichnungen[0].seite);
        // Every page holds whole lines: the last page after the first holds the rest.
        const size_t jeSeite = static_cast<size_t>((700 + 1e-3f) / zeile);
        // With a line of 10 pt, 70 fit on a page. If one line is on page 1, 199 remain: three more
        // pages, 59 lines on the last, 1 + 3 = 4 pages. If none is, 200 remain: three pages from
        // page 2 on, 60 lines on the last, 2 + 3 - 1 = 4.
        const size_t aufErster = fall.ersteSeite == 1 ? 1 : 0;
        const size_t rest = (200 - aufErster) % jeSeite;
        const int seiten = fall.ersteSeite + static_cast<int>((200 - aufErster + jeSeite - 1) / jeSeite) -
                           (aufErster == 1 ? 0 : 1);
        EXPECT_EQ(seiten, umgebung.haru->getAnzahlSeiten());
        ASSERT_EQ(1u, folge->zeichnungen.size());
        EXPECT_EQ(seiten, folge->zeichnungen[0].seite);
        EXPECT_NEAR(static_cast<float>(rest == 0 ? jeSeite : rest) * zeile, folge->zeichnungen[0].y, 0.01);
        (void)lang;
    }
}

TEST_F(Fortsetzung, AHeadingKeptWithALongTextStaysWithItsFirstLine) {
    setFlussHoehe(700);
    const float zeile = hoeheVon(text(schmalerText(1)));
    // With 0.25 pt to spare, heading and first line fit on page 1; with 0.5 pt too little both
    // move, though the heading of 20 pt alone would still have had room.
    const struct {
        float rest; // left on page 1 for heading and first line
        int seite;
    } faelle[] = {{20 + zeile + 0.25f, 1}, {20 + zeile - 0.5f, 2}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.rest);
        atome.clear();
        umgebung.haru.reset(new HaruDokument(*umgebung.fonts, umgebung.dokument, false));
        aufzeichnend(fluss(), 700 - fall.rest);
        AufzeichnendesAtom* ueberschrift = aufzeichnend(fluss(true), 20);
        text(schmalerText(200));
        AufzeichnendesAtom* folge = aufzeichnend(fluss(), 10);
        zeichne();
        EXPECT_EQ(fall.seite, ueberschrift->zeichnungen[0].seite);
        // On page 1 the heading stands right below the filler of 700 - rest, on page 2 at the top.
        EXPECT_NEAR(fall.seite == 1 ? 700 - fall.rest : 0, ueberschrift->zeichnungen[0].y, 1e-3);
        EXPECT_EQ(1u, folge->zeichnungen.size());
    }
}

TEST_F(Fortsetzung, KeptWithTheNextElementTheLastLinesGoOverWithIt) {
    setFlussHoehe(700);
    HaruText* t = text(schmalerText(100, true));
    const float zeile = hoeheVon(text(schmalerText(1)));
    // Drops the atom used for measuring, the last one added; the long text before it stays.
    atome.pop_back();
    // The 1e-3 keeps a rounding error from costing a line that just fits, as with 70 lines of 10
    // pt in 700.
    const size_t jeSeite = static_cast<size_t>((700 + 1e-3f) / zeile);
    ASSERT_LT(jeSeite, 100u);
    // More than three lines on the last page make sure that the next element, which leaves room
    // for just one line above it, really forces lines over.
    const size_t letzte = 100 % jeSeite;
    ASSERT_GT(letzte, 3u);
    // Fits below a line but not below the last piece: one line goes over with it.
    AufzeichnendesAtom* folge = aufzeichnend(fluss(), 700 - 1.5f * zeile);
    // With 10 pt a line, 100 lines give 70 and 30. The next element is 685 high and fits below one
    // line, not below 30, so one line goes on to page 3 with it, which puts the element at y 10.
    zeichne();
    ASSERT_EQ(1u, folge->zeichnungen.size());
    EXPECT_EQ(umgebung.haru->getAnzahlSeiten(), folge->zeichnungen[0].seite);
    EXPECT_NEAR(zeile, folge->zeichnungen[0].y, 0.01);
    (void)t;
}

TEST_F(Fortsetzung, TallerThanThePageAndNotContinuable) {
    setFlussHoehe(700);
    ScopedLogCapture capture(Level::Error);
    // A recording atom has no lines to split, so 800 pt on a 700 pt area cannot be continued.
    AufzeichnendesAtom* hoch = aufzeichnend(fluss(), 800);
    AufzeichnendesAtom* folge = aufzeichnend(fluss(), 10);
    zeichne();
    // As before: moved on to page 2 and drawn there, running off the page.
    ASSERT_EQ(1u, hoch->zeichnungen.size());
    EXPECT_EQ(2, hoch->zeichnungen[0].seite);
    EXPECT_EQ(3, folge->zeichnungen[0].seite);
    EXPECT_TRUE(capture.sink().contains(Level::Error, ZU_HOCH));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "RECHTECK"));
}

TEST_F(Fortsetzung, ALineTallerThanThePageIsNamedByItsKindNotItsText) {
    // 5 pt are less than one line of this text, so not even its first line can be placed within
    // the page.
    setFlussHoehe(5);
    ScopedLogCapture capture(Level::Info);
    text(new DruckText(fluss(), "Geheimwort Zweitwort", VPE_21));
    zeichne();
    EXPECT_TRUE(capture.sink().contains(Level::Error, ZU_HOCH));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "TEXT"));
    // Every captured line from Info up is searched, not just the errors: none may quote the text.
    for (const auto& zeile : capture.sink().records()) {
        EXPECT_EQ(std::string::npos, zeile.line.find("Geheimwort")) << zeile.line;
    }
}

TEST_F(Fortsetzung, ContinuationPagesCountAgainstTheFilesPageBudget) {
    HaruSeitenBudget budget;
    // Leaves a remainder of two pages; the text needs about four, so the limit strikes in the
    // middle of its continuation.
    for (int32_t i = 0; i < HaruSeitenBudget::MAX_SEITEN - 2; ++i) {
        budget.belege(); // pages of earlier documents of the file
    }
    umgebung.haru.reset(new HaruDokument(*umgebung.fonts, umgebung.dokument, false, &budget));
    setFlussHoehe(700);
    ScopedLogCapture capture(Level::Fatal);
    text(schmalerText(200)); // about four pages
    std::vector<HaruElement*> liste{atome.front().get()};
    zeichneBisZumSeitenlimit(*umgebung.haru, liste);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Seitenlimit erreicht: hoechstens 10000 Seiten je Datei"));
    // The third page is refused, so the document keeps the two it could still get.
    EXPECT_EQ(2, umgebung.haru->getAnzahlSeiten());
    // The document holds a pointer to the local budget and would outlive it as a member of the
    // fixture, so atoms and document are released here, in this order.
    atome.clear();
    umgebung.haru.reset();
}

TEST_F(Fortsetzung, FirstPagePrintingStopsInsideAContinuedText) {
    setFlussHoehe(700);
    // The flag is global. With it set, drawing ends after page 1 and still counts as a success in
    // zeichne(), and the element after the text is never placed.
    PrintAPI::isErsteSeiteDruck = true;
    text(schmalerText(200));
    AufzeichnendesAtom* folge = aufzeichnend(fluss(), 10);
    zeichne();
    EXPECT_EQ(1, umgebung.haru->getAnzahlSeiten());
    EXPECT_TRUE(folge->zeichnungen.empty());
}

namespace {

class LangerText : public OhneErsteSeiteDruck {
protected:
    // Sets the margins that FLUSS_OBEN and FLUSS_UNTEN are worked out from, so a change here has
    // to be made there too. The sides leave 210 - 40 = 170 mm of width.
    DruckDokument* dokument() {
        DruckDokument* d = new DruckDokument("Erl\344uterungen");
        d->setRandOben(mm(10));
        d->setRandUnten(mm(20));
        d->setRandLinks(mm(20));
        d->setRandRechts(mm(20));
        file.add(d, true);
        return d;
    }
    static DruckFliesstextBox* gerahmteBox() {
        DruckFliesstextBox* box = new DruckFliesstextBox(
            fluss(), DruckAttribute::AUSRICHTUNG_LINKS,
            static_cast<DruckAttribute::RahmenArt>(DruckAttribute::RAHMEN_OBEN | DruckAttribute::RAHMEN_UNTEN |
                                                   DruckAttribute::RAHMEN_LINKS | DruckAttribute::RAHMEN_RECHTS),
            DruckLinie::DURCHGEZOGEN, mm(0.3), mm(0));
        // 160 mm stay inside the 170 mm between the side margins. The 4 mm below are counted again
        // in the test that measures the gap to the next element.
        box->setBreite(mm(160));
        box->setAbstandDavor(mm(4));
        box->setAbstandDanach(mm(4));
        return box;
    }
    std::string pdf(const std::string& name) {
        // The name becomes the name of the written file, so each caller needs one of its own.
        const std::string pfad = schreibeDatei(name + ".pdf", erzeugePdf(file));
        EXPECT_TRUE(qpdfCheck(pfad)) << name;
        return pfad;
    }

    DruckFile file;
};

// In points from the top: 10 mm are 28.35, and 841.89 - 56.69 gives 785.20. The flow area between
// them is 756.85 pt, or 267 mm, high, the measure that decides where content is cut.
const double FLUSS_OBEN = 10 * 72 / 25.4;
const double FLUSS_UNTEN = A4_HOEHE - 20 * 72 / 25.4;

} // namespace

TEST_F(LangerText, ThreeThousandWordsInAFramedBoxRunOverThePagesInOrder) {
    ScopedLogCapture capture(Level::Warn);
    DruckDokument* d = dokument();
    d->add(seitenZahl(90, 282), true);
    d->add(new DruckText(fluss(), "Erg\344nzende Angaben", VPE_7), true);
    DruckFliesstextBox* box = gerahmteBox();
    box->add(new DruckText(fluss(), "Einleitung", VPE_21), true);
    box->add(new DruckText(fluss(), worte(1, 3000), VPE_21), true);
    d->add(box, true);
    d->add(new DruckText(fluss(), "Danach", VPE_21), true);
    const std::string pfad = pdf("dreitausend");
    const int seiten = pdfSeiten(pfad);
    ASSERT_GE(seiten, 3);
    const std::vector<PdfWort> alle = pdfWorte(pfad);

    // The loop wants the numbers without a gap and the pages never going back. erwartet ends one
    // past the last word, hence 3001.
    int erwartet = 1;
    int seite = 1;
    double letzteUnten = 0;
    for (const PdfWort& wort : alle) {
        if (wort.text.compare(0, 4, "Wort") != 0) {
            continue;
        }
        ASSERT_EQ("Wort" + std::to_string(erwartet), wort.text);
        ASSERT_GE(wort.seite, seite) << wort.text;
        seite = wort.seite;
        EXPECT_GE(wort.yMin, FLUSS_OBEN - 0.5) << wort.text;
        EXPECT_LE(wort.yMax, FLUSS_UNTEN + 0.5) << wort.text;
        letzteUnten = wort.yMax;
        ++erwartet;
    }
    EXPECT_EQ(3001, erwartet);
    // seite holds the page of the last word: no page may follow that has only the footer.
    EXPECT_EQ(seiten, seite);
    EXPECT_EQ(1, findeWort(alle, "Wort1")->seite); // started below the heading
    // The footer with the total must appear on pages that exist only through the continuation too,
    // and below the flow area.
    for (int s = 1; s <= seiten; ++s) {
        const std::string text = seitenText(alle, s);
        EXPECT_NE(std::string::npos, text.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten))) << s;
        const PdfWort* fuss = findeWort(alle, "Seite", s);
        ASSERT_NE(nullptr, fuss);
        EXPECT_GT(fuss->yMin, FLUSS_UNTEN) << s;
    }
    const PdfWort* danach = findeWort(alle, "Danach");
    ASSERT_NE(nullptr, danach);
    EXPECT_EQ(seiten, danach->seite);
    EXPECT_GT(danach->yMin, letzteUnten + 4 * 72 / 25.4 - 1); // below the last piece and its spacing after
    EXPECT_FALSE(capture.sink().contains(Level::Warn, "Fehler bei Berechnung der Elementhoehe"));
    EXPECT_FALSE(capture.sink().contains(Level::Error, ZU_HOCH));
    // The first continuation page as an image (fortsetzung-2.png in the test folder) to look at.
    EXPECT_GT(seitenBild(pfad, 2, 50, "fortsetzung"), 2000);
}

TEST_F(LangerText, ANestedRowMovesWholeToTheNextPiece) {
    DruckDokument* d = dokument();
    DruckFliesstextBox* box = gerahmteBox();
    box->add(new DruckText(fluss(), worte(1, 700), VPE_21), true);
    // A fixed height of 30 mm holds both texts, at 0 and 25 mm. If the row were cut like a text,
    // they could land on different pages.
    DruckPosInfo zeilenPos(fluss());
    zeilenPos.hoehe = mm(30);
    DruckZeile* zeile = new DruckZeile(zeilenPos, mm(0));
    zeile->add(new DruckText(DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(0), mm(0)), "Oben", VPE_21),
               true);
    zeile->add(new DruckText(DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(0), mm(25)), "Unten", VPE_21),
               true);
    box->add(zeile, true);
    box->add(new DruckText(fluss(), worte(701, 1400), VPE_21), true);
    d->add(box, true);
    const std::vector<PdfWort> alle = pdfWorte(pdf("zeileimkasten"));
    const PdfWort* oben = findeWort(alle, "Oben");
    const PdfWort* unten = findeWort(alle, "Unten");
    ASSERT_TRUE(oben != nullptr && unten != nullptr);
    EXPECT_EQ(oben->seite, unten->seite);
    EXPECT_LE(unten->yMax, FLUSS_UNTEN + 0.5);
    // Words 700 and 701 stand directly before and after the row, so its page has to lie between
    // theirs.
    EXPECT_GE(oben->seite, findeWort(alle, "Wort700")->seite);
    EXPECT_LE(oben->seite, findeWort(alle, "Wort701")->seite);
}

TEST_F(LangerText, ARowTallerThanThePageIsDrawnWithAnErrorLine) {
    ScopedLogCapture capture(Level::Error);
    DruckDokument* d = dokument();
    DruckPosInfo zeilenPos(fluss());
    // 300 mm exceed the 267 mm of the flow area and the short text inside gives no place to cut,
    // so the row moves to page 2 and runs off it.
    zeilenPos.hoehe = mm(300);
    DruckZeile* zeile = new DruckZeile(zeilenPos, mm(0));
    zeile->add(new DruckText(DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(0), mm(0)), "Hoch", VPE_21),
               true);
    d->add(new DruckText(fluss(), "Davor", VPE_21), true);
    d->add(zeile, true);
    const std::string pfad = pdf("hohezeile");
    EXPECT_EQ(2, pdfSeiten(pfad));
    EXPECT_EQ(2, findeWort(pdfWorte(pfad), "Hoch")->seite);
    EXPECT_TRUE(capture.sink().contains(Level::Error, ZU_HOCH));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "DruckZeile"));
}

TEST_F(LangerText, ABookmarkPointsAtTheFirstPiece) {
    DruckDokument* d = dokument();
    d->add(new DruckText(fluss(), "Vorher", VPE_21), true);
    // The constraint holds the text back until page 2, so a bookmark that points at page 1 would
    // show as clearly as one that points at a later piece.
    DruckText* lang =
        new DruckText(DruckPosInfo(DruckPosZwangsbedingung(2, false, false), DruckPosition()), worte(1, 2000), VPE_21);
    d->add(lang, true);
    d->addLesezeichen("Lang", lang);
    const std::string pfad = pdf("lesezeichen");
    ASSERT_GE(pdfSeiten(pfad), 3);
    EXPECT_EQ(2, findeWort(pdfWorte(pfad), "Wort1")->seite);
    const std::string json = qpdfJson(pfad);
    // qpdf reports the target page of a bookmark, counted from 1. The text runs on to page 3,
    // which must not be named as a target.
    EXPECT_NE(std::string::npos, json.find("\"destpageposfrom1\": 2")) << json.substr(0, 2000);
    EXPECT_EQ(std::string::npos, json.find("\"destpageposfrom1\": 3"));
}

TEST_F(LangerText, AContinuedBoxIgnoresMinimumHeightAndBottomAlignment) {
    DruckDokument* d = dokument();
    DruckFliesstextBox* box = gerahmteBox();
    // 400 mm are more than a page holds. Kept as a minimum, or with the content pushed to the
    // bottom, the box could not both start on page 1 and let the next text follow right below its
    // last line.
    box->setMinHoehe(mm(400));
    box->setAusrichtung(DruckAttribute::AUSRICHTUNG_UNTEN);
    box->add(new DruckText(fluss(), worte(1, 1500), VPE_21), true);
    d->add(box, true);
    d->add(new DruckText(fluss(), "Danach", VPE_21), true);
    const std::string pfad = pdf("mindesthoehe");
    const std::vector<PdfWort> alle = pdfWorte(pfad);
    const PdfWort* erstes = findeWort(alle, "Wort1");
    const PdfWort* letztes = findeWort(alle, "Wort1500");
    const PdfWort* danach = findeWort(alle, "Danach");
    ASSERT_TRUE(erstes != nullptr && letztes != nullptr && danach != nullptr);
    EXPECT_EQ(1, erstes->seite);
    EXPECT_GE(erstes->yMin, FLUSS_OBEN);
    EXPECT_EQ(letztes->seite, danach->seite);
    EXPECT_EQ(pdfSeiten(pfad), danach->seite);
    EXPECT_LT(danach->yMax, FLUSS_UNTEN); // right under the last piece, not after the minimum height
    EXPECT_GT(danach->yMin, letztes->yMax);
}

TEST_F(LangerText, OnANarrowerPageTheRestIsBrokenAgainForItsWidth) {
    DruckDokument* d = dokument();
    // Takes 20 to 80 mm out of the flow area of pages 2 on.
    DruckPosInfo rechteckPos(DruckPosInfoSeite(2, -1), DruckPosInfo::SEITE_RESERVIERT, mm(20), mm(40));
    // 60 mm from x 20 leave 80 to 190 mm for the flow, 110 mm instead of 170. The lines broken for
    // 166 mm on page 1 no longer fit, so the rest has to be broken anew.
    d->add(new DruckRechteck(rechteckPos, mm(60), mm(220)), true);
    DruckFliesstextBox* box = gerahmteBox();
    box->setBreite(mm(170));
    DruckText* text = new DruckText(fluss(), worte(1, 3000), VPE_21);
    text->setBreite(mm(166));
    box->add(text, true);
    d->add(box, true);
    const std::vector<PdfWort> alle = pdfWorte(pdf("schmaler"));
    const double rechteckRechts = 80 * 72 / 25.4;
    const double flussRechts = 190 * 72 / 25.4;
    int gefunden = 0;
    // Right of 538.58 pt (190 mm) no word may end on any page, and from page 2 on none may begin
    // left of 226.77 pt (80 mm).
    for (const PdfWort& wort : alle) {
        if (wort.text.compare(0, 4, "Wort") != 0) {
            continue;
        }
        ++gefunden;
        EXPECT_LE(wort.xMax, flussRechts + 0.5) << wort.text << " page " << wort.seite;
        if (wort.seite > 1) {
            EXPECT_GE(wort.xMin, rechteckRechts - 0.01) << wort.text << " page " << wort.seite;
        }
    }
    EXPECT_EQ(gefunden, 3000);
}

namespace {

// A row at xpos 0: a label beside a framed value of 3000 words (a cell of a table row).
DruckZeile* zeileMitLangemWert(bool zusammen = false) {
    DruckZeile* zeile = new DruckZeile(fluss(zusammen), mm(0));
    zeile->add(new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(0)), "Bezeichnung", VPE_21), true);
    DruckText* wert = new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(60)), worte(1, 3000), VPE_21);
    // From 60 to 140 mm, inside the flow width of 170 mm, and clear of the label at 0.
    wert->setBreite(mm(80));
    wert->setRahmen(static_cast<DruckAttribute::RahmenArt>(0x2F));
    wert->setRahmenDicke(mm(0.3));
    zeile->add(wert, true);
    return zeile;
}

// Wort1 ... Wort<anzahl> each once, in order, above the bottom margin.
void erwarteWorteInReihe(const std::vector<PdfWort>& alle, int anzahl) {
    // ASSERT_EQ leaves just this helper, not the test that calls it, and therefore the helper
    // returns void. Other words such as headings are passed over.
    int erwartet = 1;
    for (const PdfWort& wort : alle) {
        if (wort.text.compare(0, 4, "Wort") == 0) {
            ASSERT_EQ("Wort" + std::to_string(erwartet), wort.text);
            EXPECT_LE(wort.yMax, FLUSS_UNTEN + 0.5) << wort.text;
            ++erwartet;
        }
    }
    EXPECT_EQ(anzahl + 1, erwartet);
}

// Pages (from 1) that hold the word.
int seiteVon(const std::vector<PdfWort>& worte, const std::string& text) {
    const PdfWort* wort = findeWort(worte, text);
    // 0 is no page, so a missing word fails a comparison with a real page number.
    return wort != nullptr ? wort->seite : 0;
}

} // namespace

TEST_F(LangerText, ARowContinuesWithItsFramedCellOnEveryPiece) {
    DruckDokument* d = dokument();
    d->add(new DruckText(fluss(), "Davor", VPE_21), true);
    d->add(zeileMitLangemWert(), true);
    d->add(new DruckText(fluss(), "Danach", VPE_21), true);
    const std::string pfad = pdf("zelle");
    const std::vector<PdfWort> alle = pdfWorte(pfad);
    const std::vector<std::string> inhalte = seitenInhalte(pfad);
    ASSERT_GE(inhalte.size(), 3u);
    erwarteWorteInReihe(alle, 3000);
    // The label stands on the baseline of the value's first line, once.
    const PdfWort* bezeichnung = findeWort(alle, "Bezeichnung");
    const PdfWort* erstes = findeWort(alle, "Wort1");
    ASSERT_NE(bezeichnung, nullptr);
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(bezeichnung->seite, erstes->seite);
    EXPECT_NEAR(bezeichnung->yMax, erstes->yMax, 0.01);
    EXPECT_EQ(seitenText(alle, 2).find("Bezeichnung"), std::string::npos);
    // One frame around each piece of the cell.
    for (size_t seite = 0; seite < inhalte.size(); ++seite) {
        // Each page with a part of the value must have exactly one rectangle operator, the frame;
        // a page without such a part must have none. Each piece thus gets a whole frame instead of
        // sides left open at the cut.
        const bool mitWort = seitenText(alle, static_cast<int>(seite + 1)).find("Wort") != std::string::npos;
        EXPECT_EQ(mitWort ? 1u : 0u, zaehle(inhalte[seite], " re\n")) << "page " << seite + 1;
    }
    EXPECT_EQ(seiteVon(alle, "Wort3000"), seiteVon(alle, "Danach"));
}

TEST_F(LangerText, AHeadingKeptWithAContinuedRowGoesWithItsFirstLine) {
    DruckDokument* d = dokument();
    // Leaves room for the heading, not for the row's first line below it.
    d->add(new DruckRechteck(fluss(), mm(10), pt(FLUSS_UNTEN - FLUSS_OBEN - 12)), true);
    // 12 pt are left below the rectangle. The heading is kept with the row, and the row counts
    // here with its first line, not its whole height, so both meet again on page 2.
    d->add(new DruckText(fluss(true), "Abschnitt", VPE_21), true);
    d->add(zeileMitLangemWert(), true);
    const std::vector<PdfWort> alle = pdfWorte(pdf("kopf"));
    EXPECT_EQ(2, seiteVon(alle, "Abschnitt"));
    EXPECT_EQ(2, seiteVon(alle, "Wort1"));
}

TEST_F(LangerText, AOneLineTextIsBrokenOnlyWhereItWouldLeaveThePage) {
    struct Fall {
        const char* name;
        bool frei;
        double x;
        bool umgebrochen;
    };
    // A box 40 mm wide is too narrow for the 74 characters in each case. From 120 mm the line also
    // passes the page edge at 210 mm: the normal text gets broken, the free one does not. From 20
    // mm it only leaves its box and stays one line.
    const Fall faelle[] = {
        {"pastTheEdge", false, 120, true},
        {"freeTextPastTheEdge", true, 120, false},
        {"widerThanItsBoxOnThePage", false, 20, false},
    };
    const std::string text = worte(1, 12);
    for (const Fall& fall : faelle) {
        DruckFile eigene;
        DruckDokument* d = new DruckDokument("Einzeilig");
        d->setRandOben(mm(10));
        d->setRandUnten(mm(20));
        d->setRandLinks(mm(20));
        d->setRandRechts(mm(20));
        eigene.add(d, true);
        DruckText* t;
        if (fall.frei) {
            t = new DruckTextFrei(DruckPosInfo(DruckPosInfoSeite(1, 1), DruckPosInfo::SEITE, mm(fall.x), mm(50)),
                                  text, 10.0f, DruckText::SERIFENLOS, false, false, false, 0);
        } else {
            // This position counts from the left margin of 20 mm, the free text's from the page
            // edge, so both start at fall.x on the page.
            t = new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(fall.x - 20)), text, VPE_21);
            t->setEinzeilig(true);
        }
        t->setBreite(mm(40));
        d->add(t, true);
        ScopedLogCapture capture(Level::Warn);
        const std::string pfad = schreibeDatei(std::string(fall.name) + ".pdf", erzeugePdf(eigene));
        EXPECT_TRUE(qpdfCheck(pfad)) << fall.name;
        const std::vector<PdfWort> alle = pdfWorte(pfad);
        const std::string inhalt = seitenInhalte(pfad).at(0);
        EXPECT_EQ(fall.umgebrochen ? 1u : 0u,
                  capture.sink().count(Level::Warn, "Einzeiliger Text (Typ: TEXT, ID: 3) mit [" +
                                                        std::to_string(text.size()) +
                                                        " Zeichen] reicht ueber den Seitenrand - wird umgebrochen"))
            << fall.name;
        EXPECT_EQ(0u, capture.sink().count(Level::Warn, "Wort1")) << fall.name;
        if (fall.umgebrochen) {
            // Tj is the PDF operator that shows a string; here it comes once per printed line.
            EXPECT_GT(zaehle(inhalt, " Tj\n"), 1u) << fall.name;
            for (const PdfWort& wort : alle) {
                EXPECT_LE(wort.xMax, 595.276 - 20 * 72 / 25.4 + 0.5) << fall.name << " " << wort.text;
            }
        } else {
            EXPECT_EQ(1u, zaehle(inhalt, " Tj\n")) << fall.name;
        }
        if (!fall.frei) {
            EXPECT_EQ(12u, alle.size()) << fall.name; // a free text may still run off the page
        }
    }
}

TEST_F(LangerText, ABoxGoesOnThroughANestedRowAndColumn) {
    DruckDokument* d = dokument();
    DruckFliesstextBox* box = gerahmteBox();
    box->add(new DruckText(fluss(), "Einleitung", VPE_21), true);
    box->add(zeileMitLangemWert(), true);
    // Going on from 3001 proves the order across the children too: the column may begin only after
    // the row's last piece.
    DruckSpalte* spalte = new DruckSpalte(fluss(), mm(0));
    spalte->add(new DruckText(fluss(), worte(3001, 4500), VPE_21), true);
    box->add(spalte, true);
    d->add(box, true);
    erwarteWorteInReihe(pdfWorte(pdf("zeileundspalte")), 4500);
}

TEST_F(LangerText, ABoxWithAChildTallerThanThePageIsNamedByItsKind) {
    ScopedLogCapture capture(Level::Error);
    DruckDokument* d = dokument();
    DruckFliesstextBox* box = gerahmteBox();
    // 300 mm in a flow area of 267. The rectangle cannot be split, so the box around it is what
    // the error line names.
    box->add(new DruckRechteck(fluss(), mm(10), mm(300)), true);
    d->add(box, true);
    pdf("hoherkasten");
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Element >Typ: FT-Box (ID: 6)< ist mit"));
}

TEST_F(LangerText, DeeplyNestedBoxesAndRowsGoOnAroundALongText) {
    DruckDokument* d = dokument();
    DruckFliesstextBox* innen = new DruckFliesstextBox(fluss(), DruckAttribute::AUSRICHTUNG_LINKS,
                                                       DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN, mm(0),
                                                       mm(0));
    innen->setBreite(mm(150));
    innen->add(new DruckText(fluss(), worte(1, 3000), VPE_21), true);
    DruckElement* element = innen;
    // 24 wrappers, rows and boxes in turn, and the box innen make 25 containers, below the 28
    // levels past which HaruFehlerTest expects an error. Each pass wraps the result of the one
    // before, so the text stays innermost.
    for (int ebene = 0; ebene < 24; ++ebene) {
        if (ebene % 2 == 0) {
            DruckZeile* zeile = new DruckZeile(fluss(), mm(0));
            zeile->add(element, true);
            element = zeile;
        } else {
            DruckFliesstextBox* box = new DruckFliesstextBox(fluss(), DruckAttribute::AUSRICHTUNG_LINKS,
                                                             DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN,
                                                             mm(0), mm(0));
            box->setBreite(mm(150));
            box->add(element, true);
            element = box;
        }
    }
    d->add(element, true);
    erwarteWorteInReihe(pdfWorte(pdf("verschachtelt")), 3000);
}

TEST_F(LangerText, AChildThatCannotBreakAndCrossesTheCutFollowsOnTheNextPiece) {
    ScopedLogCapture capture(Level::Error);
    DruckDokument* d = dokument();
    DruckZeile* zeile = new DruckZeile(fluss(), mm(0));
    DruckText* text = new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(0)), worte(1, 3000), VPE_21);
    text->setBreite(mm(80));
    zeile->add(text, true);
    // 30 mm high, from 250 mm below the row's top: crosses the end of page 1 (flow area 267 mm high).
    zeile->add(new DruckRechteck(DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(100), mm(250)), mm(40),
                                 mm(30)),
               true);
    d->add(zeile, true);
    const std::string pfad = pdf("kreuzend");
    const std::vector<std::string> inhalte = seitenInhalte(pfad);
    ASSERT_GE(inhalte.size(), 2u);
    // 40 mm are 113.38583 pt and 30 mm 85.03937; the height is negative because y runs down into
    // negative numbers in the page content. On page 2 the left edge is 20 + 100 = 120 mm or
    // 340.15747 pt, the top the margin of 10 mm.
    const std::string rechteck = " 113.38583 -85.03937 re"; // 40 x 30 mm
    EXPECT_EQ(0u, zaehle(inhalte[0], rechteck));
    // At the top of the next piece, whole.
    EXPECT_EQ(1u, zaehle(inhalte[1], "340.15747 -28.34646" + rechteck));
    EXPECT_FALSE(capture.sink().contains(Level::Error, ZU_HOCH));
    erwarteWorteInReihe(pdfWorte(pfad), 3000);
}

namespace {

const double PT_JE_MM = 72 / 25.4;
const double SEITEN_BREITE = 595.276;

DruckPosInfo inDerZeile(double x, double y) {
    return DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(x), mm(y));
}

// A rule at the bottom of its row, as the line placeable builds it.
DruckLinieWaagrecht* regel(double laenge, double dicke) {
    // 100% refers to the height of the row, so the place of the rule is known only once the row's
    // last piece is.
    DruckPosition y;
    y.parse("100%");
    return new DruckLinieWaagrecht(DruckPosInfo(DruckPosInfoSeite(0, 0), DruckPosInfo::INHALT_RESERVIERT, mm(0), y),
                                   mm(laenge), mm(dicke), DruckLinie::DURCHGEZOGEN);
}

DruckText* langerText(int anzahl, double breite, double x = 0) {
    DruckText* text = new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(x)), worte(1, anzahl), VPE_21);
    text->setBreite(mm(breite));
    return text;
}

struct Strich {
    int seite;
    double y; // its middle, down from the top of the page
};

// The strokes of the given length on every page.
std::vector<Strich> striche(const std::vector<std::string>& inhalte, double laenge) {
    // Matches a move, a line and the stroke after it. x2 - x1 has to equal the length, so vertical
    // and other lines drop out; y is written negative below the top edge and turned round here.
    const std::regex strich("(-?[0-9.]+) (-?[0-9.]+) m\\n(-?[0-9.]+) (-?[0-9.]+) l\\nS");
    std::vector<Strich> gefunden;
    for (size_t seite = 0; seite < inhalte.size(); ++seite) {
        // ende stays default-constructed, which for this iterator marks the end.
        for (std::sregex_iterator it(inhalte[seite].begin(), inhalte[seite].end(), strich), ende; it != ende; ++it) {
            if (std::fabs(std::stod((*it)[3]) - std::stod((*it)[1]) - laenge) < 0.01) {
                gefunden.push_back(Strich{static_cast<int>(seite + 1), -std::stod((*it)[2])});
            }
        }
    }
    return gefunden;
}

struct Rechteck {
    int seite;
    double x;
    double y; // its top, down from the top of the page
};

// The rectangles of the given size (points) on every page.
std::vector<Rechteck> rechtecke(const std::vector<std::string>& inhalte, double breite, double hoehe) {
    const std::regex re("(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) re");
    std::vector<Rechteck> gefunden;
    for (size_t seite = 0; seite < inhalte.size(); ++seite) {
        for (std::sregex_iterator it(inhalte[seite].begin(), inhalte[seite].end(), re), ende; it != ende; ++it) {
            // Width and height must both match to 0.01 pt. The height stands in the content as a
            // negative number, which is why hoehe is added rather than subtracted.
            if (std::fabs(std::stod((*it)[3]) - breite) < 0.01 && std::fabs(std::stod((*it)[4]) + hoehe) < 0.01) {
                gefunden.push_back(Rechteck{static_cast<int>(seite + 1), std::stod((*it)[1]), -std::stod((*it)[2])});
            }
        }
    }
    return gefunden;
}

// Wort1 ... Wort<anzahl> each once, in order, inside the page and the flow area.
void erwarteWorteImFluss(const std::vector<PdfWort>& alle, int anzahl, const std::string& fall) {
    // Adds the upper and side limits to what erwarteWorteInReihe checks, so a line that slid into
    // the top margin or off the side is found too. fall names the case in each message.
    int erwartet = 1;
    for (const PdfWort& wort : alle) {
        if (wort.text.compare(0, 4, "Wort") == 0) {
            ASSERT_EQ("Wort" + std::to_string(erwartet), wort.text) << fall;
            EXPECT_GE(wort.yMin, FLUSS_OBEN - 0.5) << fall << " " << wort.text;
            EXPECT_LE(wort.yMax, FLUSS_UNTEN + 0.5) << fall << " " << wort.text << " page " << wort.seite;
            EXPECT_GE(wort.xMin, 0) << fall << " " << wort.text;
            EXPECT_LE(wort.xMax, SEITEN_BREITE) << fall << " " << wort.text;
            ++erwartet;
        }
    }
    EXPECT_EQ(anzahl + 1, erwartet) << fall;
}

// A document with the margins of LangerText in a file of its own, with the page number in the footer.
DruckDokument* eigenesDokument(DruckFile& datei) {
    DruckDokument* d = new DruckDokument("Zeilen");
    // The limits FLUSS_OBEN and FLUSS_UNTEN are used for these documents as well, so the 10 and 20
    // mm must match those of the fixture. Printing several cases in one test needs a file for
    // each, which is why the member file is not used.
    d->setRandOben(mm(10));
    d->setRandUnten(mm(20));
    d->setRandLinks(mm(20));
    d->setRandRechts(mm(20));
    datei.add(d, true);
    return d;
}

std::string druckeDatei(DruckFile& datei, const std::string& name) {
    const std::string pfad = schreibeDatei(name + ".pdf", erzeugePdf(datei));
    EXPECT_TRUE(qpdfCheck(pfad)) << name;
    return pfad;
}

} // namespace

TEST_F(LangerText, ARowOrTableRowWithARuleAtItsBottomContinuesWithTheRuleUnderItsLastPiece) {
    const double laenge = 150;
    const double dicke = 0.3;
    struct Fall {
        const char* name;
        bool tabelle;   // the text inside a column of a table row
        bool regelVorn; // the rule before the text among the row's children
    };
    const Fall faelle[] = {{"row", false, false}, {"ruleFirst", false, true}, {"tableRow", true, false}};
    for (const Fall& fall : faelle) {
        struct Druck {
            std::vector<PdfWort> worte;
            std::vector<Strich> striche;
        } mit, ohne;
        // Each case is printed twice, with and without the rule. The run without it serves as the
        // measure for where the next element would start.
        for (bool mitRegel : {true, false}) {
            DruckFile datei;
            DruckDokument* d = eigenesDokument(datei);
            d->add(new DruckText(fluss(), "Davor", VPE_21), true);
            DruckZeile* zeile = new DruckZeile(fluss(), mm(0));
            zeile->setAbstandDavor(mm(2));
            if (mitRegel && fall.regelVorn) {
                // The rule may stand before the text among the children; its place comes from the
                // 100%, not from the order.
                zeile->add(regel(laenge, dicke), true);
            }
            if (fall.tabelle) {
                DruckSpalte* spalte = new DruckSpalte(DruckPosInfo(DruckPosZwangsbedingung(), mm(0)), mm(0));
                spalte->add(langerText(3000, 150), true);
                zeile->add(spalte, true);
            } else {
                zeile->add(langerText(3000, 150), true);
            }
            if (mitRegel && !fall.regelVorn) {
                zeile->add(regel(laenge, dicke), true);
            }
            d->add(zeile, true);
            d->add(new DruckText(fluss(), "Danach", VPE_21), true);
            ScopedLogCapture capture(Level::Warn);
            const std::string pfad = druckeDatei(datei, std::string(fall.name) + (mitRegel ? "-mit" : "-ohne"));
            Druck& druck = mitRegel ? mit : ohne;
            druck.worte = pdfWorte(pfad);
            // 150 mm are 425.2 pt; the length tells the rule from other strokes.
            druck.striche = striche(seitenInhalte(pfad), laenge * PT_JE_MM);
            EXPECT_FALSE(capture.sink().contains(Level::Error, ZU_HOCH)) << fall.name;
            EXPECT_FALSE(capture.sink().contains(Level::Warn, "Fehler bei Berechnung der Elementhoehe")) << fall.name;
            erwarteWorteImFluss(druck.worte, 3000, fall.name);
        }
        EXPECT_TRUE(ohne.striche.empty()) << fall.name;
        const PdfWort* letztes = findeWort(mit.worte, "Wort3000");
        const PdfWort* danach = findeWort(mit.worte, "Danach");
        const PdfWort* danachOhne = findeWort(ohne.worte, "Danach");
        ASSERT_TRUE(letztes != nullptr && danach != nullptr && danachOhne != nullptr) << fall.name;
        ASSERT_GE(letztes->seite, 3) << fall.name;
        // One rule, under the last line, where the next element would begin without it.
        ASSERT_EQ(1u, mit.striche.size()) << fall.name;
        const Strich& strich = mit.striche[0];
        EXPECT_EQ(letztes->seite, strich.seite) << fall.name;
        // strich.y is the middle of the stroke, so half of the 0.3 mm (0.85 pt) is taken off to
        // get its upper edge.
        const double regelOben = strich.y - dicke * PT_JE_MM / 2;
        EXPECT_GE(regelOben, letztes->yMax) << fall.name;
        EXPECT_LT(regelOben, danachOhne->yMin) << fall.name;
        // Its thickness belongs to the last piece: what follows moves down by it, on the same page.
        EXPECT_EQ(letztes->seite, danach->seite) << fall.name;
        EXPECT_EQ(danachOhne->seite, danach->seite) << fall.name;
        EXPECT_NEAR(danach->yMin - danachOhne->yMin, dicke * PT_JE_MM, 0.01) << fall.name;
    }
}

TEST_F(LangerText, ARowWithAnotherChildPlacedByPercentageOrARuleInsideAColumnIsDrawnWhole) {
    struct Fall {
        const char* name;
        bool regelInSpalte; // else a text at half the row's height
    };
    // In both cases the row is not continued, unlike a row with a rule at 100% as its direct
    // child: a text at 50% of the height, or the rule one level deeper in a column, makes it go
    // out in one piece with the error line.
    const Fall faelle[] = {{"textAtHalf", false}, {"ruleInColumn", true}};
    for (const Fall& fall : faelle) {
        DruckFile datei;
        DruckDokument* d = eigenesDokument(datei);
        DruckZeile* zeile = new DruckZeile(fluss(), mm(0));
        if (fall.regelInSpalte) {
            DruckSpalte* spalte = new DruckSpalte(DruckPosInfo(DruckPosZwangsbedingung(), mm(0)), mm(0));
            spalte->add(langerText(3000, 150), true);
            spalte->add(regel(150, 0.3), true);
            zeile->add(spalte, true);
        } else {
            zeile->add(langerText(3000, 150), true);
            DruckPosition mitte;
            mitte.parse("50%");
            zeile->add(new DruckText(DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, mm(160), mitte),
                                     "Mitte", VPE_21),
                       true);
        }
        d->add(zeile, true);
        ScopedLogCapture capture(Level::Error);
        druckeDatei(datei, fall.name);
        EXPECT_TRUE(capture.sink().contains(Level::Error, ZU_HOCH)) << fall.name;
        EXPECT_TRUE(capture.sink().contains(Level::Error, "DruckZeile")) << fall.name;
    }
}

TEST_F(LangerText, ChildrenAtOrBelowAChildThatMovesToTheNextPieceMoveWithIt) {
    // Beside a long text, in mm below the row's top: rectangles that end above the cut (267 mm, the flow
    // area's height, less the row's spacing before), cross it, or start below it.
    struct Kasten {
        // Every Kasten below has a size of its own, because rechtecke finds it in the PDF by width
        // and height alone.
        double x, y, breite, hoehe;
    };
    const Kasten ueber{150, 240, 10, 5};    // above the crossing one: stays on page 1
    const Kasten kreuzt{100, 250, 40, 30};  // cannot break and crosses the cut
    const Kasten innen{100, 260, 20, 4};    // below its top, ends above the cut
    const Kasten unter{150, 270, 12, 5};    // below the cut
    struct Erwartet {
        const Kasten* kasten;
        int seite;
        double y; // top in mm below the flow area's top
    };
    struct Fall {
        const char* name;
        bool mitKreuzendem;
        double davor;
        std::vector<Erwartet> erwartet;
    };
    // The flow area is 267 mm high. kreuzt would end at 280, so it moves and starts page 2 at 0.
    // innen and unter keep their distance to its top at 250: 260 gives 10, 270 gives 20, although
    // innen would have ended at 264. Without kreuzt, unter lands at 270 - 267 = 3, or at 270 - 265
    // = 5 when 2 mm of spacing shorten the first piece.
    const Fall faelle[] = {
        {"moved", true, 0, {{&ueber, 1, 240}, {&kreuzt, 2, 0}, {&innen, 2, 10}, {&unter, 2, 20}}},
        {"movedWithSpacing", true, 2, {{&ueber, 1, 242}, {&kreuzt, 2, 0}, {&innen, 2, 10}, {&unter, 2, 20}}},
        // Without a child that moves: the offset less the cut.
        {"belowTheCut", false, 0, {{&ueber, 1, 240}, {&innen, 1, 260}, {&unter, 2, 3}}},
        {"belowTheCutWithSpacing", false, 2, {{&ueber, 1, 242}, {&innen, 1, 262}, {&unter, 2, 5}}},
    };
    for (const Fall& fall : faelle) {
        DruckFile datei;
        DruckDokument* d = eigenesDokument(datei);
        DruckZeile* zeile = new DruckZeile(fluss(), mm(0));
        zeile->setAbstandDavor(mm(fall.davor));
        zeile->add(langerText(3000, 80), true);
        for (const Kasten* k : {&ueber, &kreuzt, &innen, &unter}) {
            // kreuzt is told from the others by its address.
            if (k != &kreuzt || fall.mitKreuzendem) {
                zeile->add(new DruckRechteck(inDerZeile(k->x, k->y), mm(k->breite), mm(k->hoehe)), true);
            }
        }
        d->add(zeile, true);
        ScopedLogCapture capture(Level::Error);
        const std::string pfad = druckeDatei(datei, fall.name);
        const std::vector<std::string> inhalte = seitenInhalte(pfad);
        for (const Erwartet& e : fall.erwartet) {
            const std::vector<Rechteck> gefunden =
                rechtecke(inhalte, e.kasten->breite * PT_JE_MM, e.kasten->hoehe * PT_JE_MM);
            ASSERT_EQ(1u, gefunden.size()) << fall.name << " " << e.kasten->y;
            EXPECT_EQ(e.seite, gefunden[0].seite) << fall.name << " " << e.kasten->y;
            EXPECT_NEAR((20 + e.kasten->x) * PT_JE_MM, gefunden[0].x, 0.01) << fall.name << " " << e.kasten->y;
            EXPECT_NEAR(FLUSS_OBEN + e.y * PT_JE_MM, gefunden[0].y, 0.01) << fall.name << " " << e.kasten->y;
        }
        EXPECT_FALSE(capture.sink().contains(Level::Error, ZU_HOCH)) << fall.name;
        erwarteWorteImFluss(pdfWorte(pfad), 3000, fall.name);
    }
}

TEST_F(LangerText, AContinuedRowKeepsItsSpacingBeforeOnTheFirstPieceAndAfterOnTheLast) {
    struct Fall {
        double davor;
        double danach;
    };
    // The first case without spacings is the baseline that the other three are compared with, so
    // it has to stay in front.
    const Fall faelle[] = {{0, 0}, {4, 0}, {0, 6}, {4, 6}};
    struct Lage {
        double erstes;      // top of the first word
        double zweiteSeite; // top of the first word on page 2
        double abstand;     // from the top of the last word to the top of the next element
    };
    std::vector<Lage> lagen;
    for (const Fall& fall : faelle) {
        const std::string name = "spacing" + std::to_string(static_cast<int>(fall.davor)) + "-" +
                                 std::to_string(static_cast<int>(fall.danach));
        DruckFile datei;
        DruckDokument* d = eigenesDokument(datei);
        DruckZeile* zeile = new DruckZeile(fluss(), mm(0));
        zeile->setAbstandDavor(mm(fall.davor));
        zeile->setAbstandDanach(mm(fall.danach));
        zeile->add(new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(0)), "Bezeichnung", VPE_21), true);
        zeile->add(langerText(3000, 100, 60), true);
        d->add(zeile, true);
        d->add(new DruckText(fluss(), "Danach", VPE_21), true);
        ScopedLogCapture capture(Level::Warn);
        const std::vector<PdfWort> alle = pdfWorte(druckeDatei(datei, name));
        erwarteWorteImFluss(alle, 3000, name);
        EXPECT_FALSE(capture.sink().contains(Level::Warn, "Fehler bei Berechnung der Elementhoehe")) << name;
        const PdfWort* erstes = findeWort(alle, "Wort1");
        const PdfWort* letztes = findeWort(alle, "Wort3000");
        const PdfWort* danach = findeWort(alle, "Danach");
        const PdfWort* zweite = nullptr;
        for (const PdfWort& wort : alle) {
            // The first word on page 2 shows where a continued piece begins. The spacing before
            // must not be repeated there.
            if (wort.seite == 2 && wort.text.compare(0, 4, "Wort") == 0) {
                zweite = &wort;
                break;
            }
        }
        ASSERT_TRUE(erstes != nullptr && letztes != nullptr && danach != nullptr && zweite != nullptr) << name;
        ASSERT_GE(letztes->seite, 3) << name;
        EXPECT_EQ(letztes->seite, danach->seite) << name;
        lagen.push_back(Lage{erstes->yMin, zweite->yMin, danach->yMin - letztes->yMin});
    }
    // Of the three values, 4 mm before move only the first word, by 11.34 pt, and 6 mm after widen
    // only the gap to the next element, by 17.01 pt.
    for (size_t i = 1; i < lagen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lagen[0].erstes + faelle[i].davor * PT_JE_MM, lagen[i].erstes, 0.01);
        EXPECT_NEAR(lagen[0].zweiteSeite, lagen[i].zweiteSeite, 0.01);
        EXPECT_NEAR(lagen[0].abstand + faelle[i].danach * PT_JE_MM, lagen[i].abstand, 0.01);
    }
}

// The height of one line of schmalerText.
float schmaleZeile() {
    // A separate environment, so that measuring leaves no trace in the document under test. The
    // cache holds the line height only after getHoehe.
    HaruUmgebung messung;
    std::unique_ptr<DruckText> probe(schmalerText(1));
    std::unique_ptr<HaruElement> gemessen = messung.haru->createHaruElement(probe.get());
    gemessen->getHoehe(nullptr, 0, 595.276f, DruckPosition::PT);
    return static_cast<HaruText*>(gemessen.get())->getCache().zeilenHoehe;
}

TEST_F(LangerText, ANegativeSpacingAfterDoesNotMakeRoomForTheLastPiece) {
    // One word a line; the rest after page 1 is two lines taller than page 2, less than the pull. A row, and
    // a box and a column, which continue through their stack.
    const float zeile = schmaleZeile();
    const int jeSeite = static_cast<int>((FLUSS_UNTEN - FLUSS_OBEN + 1e-3) / zeile);
    // 30 mm are 85.04 pt. Two full pages and two lines make up the text; were the negative spacing
    // counted as room, the last two lines would seem to fit on page 2 and run into the margin.
    // With 10 pt a line, that is 75 lines a page and 152 in all, with 151 and 152 on page 3.
    ASSERT_LT(2 * zeile, 30 * PT_JE_MM);
    const int anzahl = 2 * jeSeite + 2;
    for (const char* art : {"row", "box", "column"}) {
        DruckFile datei;
        DruckDokument* d = eigenesDokument(datei);
        const std::string name = std::string("negativ") + art;
        // Both pointers refer to one object: element offers the spacing, behaelter takes the
        // child.
        DruckElement* element;
        DruckContainer* behaelter;
        if (name == "negativrow") {
            DruckZeile* reihe = new DruckZeile(fluss(), mm(0));
            element = reihe;
            behaelter = reihe;
        } else if (name == "negativbox") {
            DruckFliesstextBox* box = new DruckFliesstextBox(fluss(), DruckAttribute::AUSRICHTUNG_LINKS,
                                                             DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN,
                                                             mm(0), mm(0));
            // As wide as the text, so that it keeps one word on each line and the three kinds give
            // the same number of lines.
            box->setBreite(mm(16));
            element = box;
            behaelter = box;
        } else {
            DruckSpalte* spalte = new DruckSpalte(fluss(), mm(0));
            element = spalte;
            behaelter = spalte;
        }
        element->setAbstandDanach(mm(-30));
        behaelter->add(schmalerText(anzahl), true);
        d->add(element, true);
        ScopedLogCapture capture(Level::Error);
        const std::string pfad = druckeDatei(datei, name);
        const std::vector<PdfWort> alle = pdfWorte(pfad);
        erwarteWorteImFluss(alle, anzahl, name);
        EXPECT_EQ(3, pdfSeiten(pfad)) << art;
        EXPECT_EQ(3, seiteVon(alle, "Wort" + std::to_string(anzahl))) << art;
        EXPECT_FALSE(capture.sink().contains(Level::Error, ZU_HOCH)) << art;
    }
}

TEST_F(LangerText, ASpacingAfterThatDoesNotFitBelowTheLastLinesTakesTheLastLineAlong) {
    // One word a line; page 2 holds the rest of the lines, but not the spacing after below them.
    const float zeile = schmaleZeile();
    const int jeSeite = static_cast<int>((FLUSS_UNTEN - FLUSS_OBEN + 1e-3) / zeile);
    // The room left below a full page must be smaller than the 10 mm (28.35 pt) of spacing,
    // otherwise nothing would have to move.
    ASSERT_LT(FLUSS_UNTEN - FLUSS_OBEN - jeSeite * zeile, 10 * PT_JE_MM);
    // Two pages exactly filled. The spacing after has no room below the last line, so that line
    // moves to page 3 and the spacing stands below it there, while the line before stays on page
    // 2.
    const int anzahl = 2 * jeSeite;
    DruckFile datei;
    DruckDokument* d = eigenesDokument(datei);
    DruckZeile* reihe = new DruckZeile(fluss(), mm(0));
    reihe->setAbstandDanach(mm(10));
    reihe->add(schmalerText(anzahl), true);
    d->add(reihe, true);
    d->add(new DruckText(fluss(), "Danach", VPE_21), true);
    const std::vector<PdfWort> alle = pdfWorte(druckeDatei(datei, "letzteZeile"));
    erwarteWorteImFluss(alle, anzahl, "letzteZeile");
    const PdfWort* letztes = findeWort(alle, "Wort" + std::to_string(anzahl));
    const PdfWort* danach = findeWort(alle, "Danach");
    ASSERT_TRUE(letztes != nullptr && danach != nullptr);
    EXPECT_EQ(2, seiteVon(alle, "Wort" + std::to_string(anzahl - 1)));
    EXPECT_EQ(3, letztes->seite);
    EXPECT_EQ(3, danach->seite);
    // One line height plus 10 mm: the spacing after is applied once, in full, below the line that
    // went over.
    EXPECT_NEAR(zeile + 10 * PT_JE_MM, danach->yMin - letztes->yMin, 0.01);
}
