/*
 * Exercises how print elements are laid out on the pages of a PDF document: flow elements run down
 * a page and on to the next, while page-bound ones are drawn on the pages of their range. Most
 * tests put recording elements into the fixture's list, draw the whole list once and then read
 * from each element on which page and at which height it was drawn. The order of the list is the
 * order of the flow. Page numbers start at 1, heights are points counted downwards, and a flow
 * area of 700 points keeps the sums easy to follow. Other tests open pages directly, apply a
 * single element to a page, or write a PDF and read its outline back.
 */
#include "PrintAPI.h"
#include "druck/haru/HaruDokument.h"
#include "druck/haru/HaruSeitenBudget.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "util/OutputChannelException.h"

#include "druck/support/HaruUmgebung.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }
DruckPosition pt(double wert) { return DruckPosition(wert, DruckPosition::PT); }

// Height of an A4 page in points: 297 mm / 25.4 * 72 = 841.89. A bottom margin of this height less
// 700, which is 141.89 points, leaves the 700 points of flow area the sums below rely on.
const float A4_HOEHE = 841.89f;

// Position of a flow element. The arguments are the page it may not come before (0 for no such
// bound), whether it is kept together with the element after it, and whether it asks for a new
// page.
DruckPosInfo fluss(int nichtVor = 0, bool zusammen = false, bool neu = false) {
    return DruckPosInfo(DruckPosZwangsbedingung(nichtVor, zusammen, neu), DruckPosition());
}

// Position of an element bound to the pages of a range. In the tests "l" stands for the last page,
// "v" for the one before it, "a" for all pages, and "2-" is open at its end. The last two, being
// relative to the page count, can be settled only once the flow has ended, as "l" and "v" are. The
// coordinates are points.
DruckPosInfo gebunden(const char* seiten, DruckPosInfo::DruckModus modus = DruckPosInfo::SEITE, double x = 0,
                      double y = 0) {
    DruckPosInfoSeite bereich;
    bereich.parse(seiten);
    return DruckPosInfo(bereich, modus, pt(x), pt(y));
}

// A document whose flow area is 700 points high (no side margins).
class Paginierung : public ::testing::Test {
protected:
    // The flag is static and would carry over from one test into the next, so it is cleared before
    // and after each one. A test that prints the first page alone sets it in its own body, ahead
    // of the drawing.
    void SetUp() override {
        PrintAPI::isErsteSeiteDruck = false;
        umgebung.dokument.setRandUnten(pt(A4_HOEHE - 700));
    }
    void TearDown() override { PrintAPI::isErsteSeiteDruck = false; }

    // Appends a recording element to the list and returns it for later checks. The vector holds
    // owning pointers, so the returned address stays valid when the vector grows. With ende set,
    // the drawing waits until the page count is final: such an element sees the full count even
    // when it is drawn on page 1.
    AufzeichnendesAtom* atom(const DruckPosInfo& pos, float hoehe, bool ende = false) {
        atome.emplace_back(new AufzeichnendesAtom(umgebung.haru.get(), pos, hoehe, ende));
        return atome.back().get();
    }
    // Plain pointers in the order the elements were added; ownership stays with atome, so the list
    // must not outlive the fixture.
    std::vector<HaruElement*> liste() const {
        std::vector<HaruElement*> zeiger;
        for (const auto& a : atome) {
            zeiger.push_back(a.get());
        }
        return zeiger;
    }
    void zeichne() {
        std::vector<HaruElement*> zeiger = liste();
        EXPECT_TRUE(umgebung.haru->zeichne(zeiger));
    }

    // Declared ahead of atome because members are destroyed in reverse order: the elements, which
    // were given a pointer to the document, go before the document itself.
    HaruUmgebung umgebung;
    std::vector<std::unique_ptr<AufzeichnendesAtom> > atome;
};

// Demands exactly one drawing, so an element drawn again on a later page fails here too. The
// ASSERT guards the access to the first entry; it leaves this helper only, and the calling test
// runs on.
void erwarteZeichnung(const AufzeichnendesAtom* a, int seite, float y) {
    ASSERT_EQ(1u, a->zeichnungen.size());
    EXPECT_EQ(seite, a->zeichnungen[0].seite);
    EXPECT_NEAR(y, a->zeichnungen[0].y, 1e-3);
}

} // namespace

TEST(HaruDokument, ContentBoxFromTheMargins) {
    struct Row {
        double links, rechts, oben, unten;
        float erwartet[4];
    };
    // Expected edges are left, top, right and bottom in points. Ten millimetres are 28.3465
    // points, so the right edge is 595.276 - 28.3465 = 566.930 and the bottom edge 841.89 -
    // 28.3465 = 813.544. In the last row 20 mm take 56.693 points off the bottom, which gives
    // 785.197.
    const Row rows[] = {
        {0, 0, 0, 0, {0, 0, 595.276f, 841.89f}},
        {10, 10, 10, 10, {28.3465f, 28.3465f, 566.930f, 813.544f}},
        {0, 0, 10, 20, {0, 28.3465f, 595.276f, 785.197f}},
    };
    for (const Row& row : rows) {
        HaruUmgebung umgebung;
        umgebung.dokument.setRandLinks(mm(row.links));
        umgebung.dokument.setRandRechts(mm(row.rechts));
        umgebung.dokument.setRandOben(mm(row.oben));
        umgebung.dokument.setRandUnten(mm(row.unten));
        // Asking a document without pages for page 2 opens page 1 on the way, hence the count of 2
        // below.
        HaruSeitenInfo* seite = umgebung.haru->getSeite(2);
        ASSERT_NE(nullptr, seite);
        EXPECT_EQ(2, seite->seitenNummer);
        EXPECT_EQ(2, umgebung.haru->getAnzahlSeiten());
        const float ist[4] = {seite->inhalt.links, seite->inhalt.oben, seite->inhalt.rechts, seite->inhalt.unten};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(row.erwartet[i], ist[i], 2e-3) << row.oben << " " << i;
        }
        // With no element reserving space, the flow area has the height of the content box.
        EXPECT_EQ(seite->inhalt.oben, seite->fluss.oben);
        EXPECT_EQ(seite->inhalt.unten, seite->fluss.unten);
    }
    HaruUmgebung umgebung;
    umgebung.dokument.setRandOben(mm(10));
    umgebung.dokument.setRandUnten(mm(20));
    // 841.89 less 28.35 at the top and 56.69 at the bottom leaves 756.85 points.
    EXPECT_NEAR(756.85f, umgebung.haru->getSeite(1)->fluss.hoehe(), 1e-2);
    EXPECT_EQ(umgebung.haru->getSeite(1), umgebung.haru->getSeite(1)); // opened once
    EXPECT_EQ(2, umgebung.haru->getSeite(0)->seitenNummer);            // 0 opens one more
}

// The second element finds 300 of the 700 points left and moves to page 2, where the third fills
// the page to its last point (400 + 300). An element of height 0 still fits into a rest of 0, so
// no third page is opened for it.
TEST_F(Paginierung, ElementsRunDownThePages) {
    AufzeichnendesAtom* a = atom(fluss(), 400);
    AufzeichnendesAtom* b = atom(fluss(), 400);
    AufzeichnendesAtom* c = atom(fluss(), 300);
    AufzeichnendesAtom* d = atom(fluss(), 0);
    zeichne();
    erwarteZeichnung(a, 1, 0);
    erwarteZeichnung(b, 2, 0);
    erwarteZeichnung(c, 2, 400); // exactly as high as the rest: stays
    erwarteZeichnung(d, 2, 700);
    EXPECT_EQ(2, umgebung.haru->getAnzahlSeiten());
}

// The next element starts at 20 + 100 + 50 = 170. Were the percentage taken from the height
// including the spacing before, it would be 60 and the sum 180.
TEST_F(Paginierung, SpacingCountsAgainstTheElementHeight) {
    AufzeichnendesAtom* a = atom(fluss(), 100);
    a->element.setAbstandDavor(pt(20));
    a->element.setAbstandDanach(DruckPosition(50, DruckPosition::PROZENT)); // of the element's height
    AufzeichnendesAtom* b = atom(fluss(), 10);
    zeichne();
    erwarteZeichnung(a, 1, 20);
    erwarteZeichnung(b, 1, 170);
}

TEST_F(Paginierung, ANegativeSpacingAfterPullsTheNextElementUpButMakesNoRoom) {
    // 390 points with the pull of 30 would fit the 400 left; the 420 of its content do not.
    atom(fluss(), 300);
    AufzeichnendesAtom* zieht = atom(fluss(), 420);
    zieht->element.setAbstandDanach(pt(-30));
    AufzeichnendesAtom* folgt = atom(fluss(), 10);
    zeichne();
    // On page 2 the pull does take effect: the next element starts at 420 - 30 = 390, overlapping
    // the end of the one before it.
    erwarteZeichnung(zieht, 2, 0);
    erwarteZeichnung(folgt, 2, 390);
}

// A new-page flag on the first flow element must not leave an empty page in front of it; the same
// flag breaks the page once the flow has content.
TEST_F(Paginierung, NewPageFlag) {
    AufzeichnendesAtom* erstes = atom(fluss(0, false, true), 100); // first flow element: stays on page 1
    AufzeichnendesAtom* zweites = atom(fluss(0, false, true), 100); // after content: page 2
    zeichne();
    erwarteZeichnung(erstes, 1, 0);
    erwarteZeichnung(zweites, 2, 0);
}

// Unlike the test before, the first flow element also carries the keep-together flag, and then the
// new-page flag does take effect on an untouched page 1. Page 1 still counts as a page of the
// document.
TEST_F(Paginierung, NewPageWithKeepTogetherLeavesTheFirstPageEmpty) {
    AufzeichnendesAtom* erstes = atom(fluss(0, true, true), 100);
    AufzeichnendesAtom* folgendes = atom(fluss(), 100);
    zeichne();
    erwarteZeichnung(erstes, 2, 0);
    erwarteZeichnung(folgendes, 2, 100);
    EXPECT_EQ(2, umgebung.haru->getAnzahlSeiten());
}

TEST_F(Paginierung, NotBeforePageOpensThePagesBetween) {
    AufzeichnendesAtom* laufend = atom(gebunden("1-"), 5);
    AufzeichnendesAtom* spaet = atom(fluss(3), 50);
    zeichne();
    erwarteZeichnung(spaet, 3, 0);
    EXPECT_EQ(3, umgebung.haru->getAnzahlSeiten());
    ASSERT_EQ(3u, laufend->zeichnungen.size()); // page 2 holds only the page-bound element
    EXPECT_EQ(2, laufend->zeichnungen[1].seite);
}

// The flag ties an element to its successor, so the chain of b and c ends with the unflagged d and
// its height has to be summed up to there. Looking at b and c alone would leave b on page 1, since
// 100 + 200 + 200 = 500 fits; with d it is 750, and all three move.
TEST_F(Paginierung, KeepTogetherChainsMoveWhole) {
    AufzeichnendesAtom* a = atom(fluss(), 100);
    AufzeichnendesAtom* b = atom(fluss(0, true), 200);
    AufzeichnendesAtom* c = atom(fluss(0, true), 200);
    AufzeichnendesAtom* d = atom(fluss(), 250); // 100 + 200 + 200 + 250 > 700
    AufzeichnendesAtom* e = atom(fluss(0, true), 100);
    AufzeichnendesAtom* f = atom(fluss(), 100); // fits with e: nothing moves
    zeichne();
    erwarteZeichnung(a, 1, 0);
    erwarteZeichnung(b, 2, 0);
    erwarteZeichnung(c, 2, 200);
    erwarteZeichnung(d, 2, 400);
    erwarteZeichnung(e, 3, 0); // 650 + 100 > 700
    erwarteZeichnung(f, 3, 100);
}

// The second flow element needs 400 points where 300 are left, and at that page change the drawing
// ends. No page 2 is opened, and the element for the last page is not drawn, although page 1 is
// then the highest page there is.
TEST_F(Paginierung, FirstPagePrintingStopsAtTheFirstPageChange) {
    PrintAPI::isErsteSeiteDruck = true;
    AufzeichnendesAtom* kopf = atom(gebunden("1"), 20);
    AufzeichnendesAtom* letzte = atom(gebunden("l"), 20);
    AufzeichnendesAtom* a = atom(fluss(), 400);
    AufzeichnendesAtom* b = atom(fluss(), 400);
    zeichne();
    EXPECT_EQ(1, umgebung.haru->getAnzahlSeiten());
    EXPECT_EQ(1u, kopf->zeichnungen.size());
    EXPECT_TRUE(letzte->zeichnungen.empty());
    EXPECT_EQ(1u, a->zeichnungen.size());
    EXPECT_TRUE(b->zeichnungen.empty());
}

// Two elements of 400 never share 700 points, so the flow fills three pages. Then "l" becomes page
// 3 and "v-l" pages 2 to 3. The element for all pages is drawn late, so its drawing on page 1
// already knows the count of 3.
TEST_F(Paginierung, LastPagesAreResolvedAtTheEnd) {
    AufzeichnendesAtom* letzte = atom(gebunden("l"), 10, true);
    AufzeichnendesAtom* beide = atom(gebunden("v-l"), 10);
    AufzeichnendesAtom* alle = atom(gebunden("a"), 10, true);
    for (int i = 0; i < 3; ++i) {
        atom(fluss(), 400);
    }
    zeichne();
    ASSERT_EQ(1u, letzte->zeichnungen.size());
    EXPECT_EQ(3, letzte->zeichnungen[0].seite);
    EXPECT_EQ(3, letzte->seitenAnzahlBeimZeichnen[0]);
    ASSERT_EQ(2u, beide->zeichnungen.size());
    EXPECT_EQ(2, beide->zeichnungen[0].seite);
    EXPECT_EQ(3, beide->zeichnungen[1].seite);
    ASSERT_EQ(3u, alle->zeichnungen.size());
    EXPECT_EQ(3, alle->seitenAnzahlBeimZeichnen[0]);
}

TEST_F(Paginierung, ARangeThatRunsBackwardsOnceResolvedIsNamedOneWhosePageIsMissingIsQuiet) {
    struct Fall {
        const char* bereich;
        int flussSeiten;         // pages the flow fills
        const char* variable;    // the range from the context: its variable, else null
        std::vector<int> seiten; // where it is drawn
        bool gemeldet;
    };
    // With three pages "l-1" becomes 3 to 1, "v-1" becomes 2 to 1 and "5-v" becomes 5 to 2: these
    // run backwards, are reported and draw nothing. With one page "l-1" is 1 to 1 and is drawn,
    // while "v" has no page to name, which is no error. "l-2" becomes 1 to 2 and is drawn on page
    // 2 as well, beyond the single page of the flow.
    const Fall faelle[] = {
        {"l-1", 3, nullptr, {}, true},
        {"v-1", 3, "druckbereich", {}, true},
        {"5-v", 3, nullptr, {}, true},
        {"5-3", 3, nullptr, {}, true}, // built without the placeable, which refuses it
        {"l-1", 1, nullptr, {1}, false},
        {"v", 1, nullptr, {}, false},
        {"v-1", 1, nullptr, {}, false},
        {"l-2", 1, nullptr, {1, 2}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.bereich) + " on " + std::to_string(fall.flussSeiten));
        // The capture has to stand before the drawing, and being local to the row it starts
        // without the messages of the row before.
        ScopedLogCapture capture(Level::Info);
        HaruUmgebung eigene; // one per row
        eigene.dokument.setRandUnten(pt(A4_HOEHE - 700));
        AufzeichnendesAtom gebundenes(eigene.haru.get(), gebunden(fall.bereich), 10);
        if (fall.variable != nullptr) {
            gebundenes.element.setSeitenbereichVariable(fall.variable, 3);
        }
        std::vector<std::unique_ptr<AufzeichnendesAtom> > flussAtome;
        std::vector<HaruElement*> zeiger = {&gebundenes};
        for (int i = 0; i < fall.flussSeiten; ++i) {
            flussAtome.emplace_back(new AufzeichnendesAtom(eigene.haru.get(), fluss(), 400));
            zeiger.push_back(flussAtome.back().get());
        }
        EXPECT_TRUE(eigene.haru->zeichne(zeiger));
        std::vector<int> seiten;
        for (const Zeichnung& z : gebundenes.zeichnungen) {
            seiten.push_back(z.seite);
        }
        EXPECT_EQ(fall.seiten, seiten);
        const std::string woher = fall.variable != nullptr ? "aus >druckbereich< [3 Zeichen]" : ">druckbereich<";
        const std::string zeile = "Seitenbereich " + woher +
                                  " von Element >Typ: RECHTECK (ID: 2)< beginnt im Dokument mit " +
                                  std::to_string(fall.flussSeiten) +
                                  " Seiten nach seiner letzten Seite - Ausgabe wird ignoriert";
        // The first count checks the full wording, the second just its opening word. Together they
        // rule out an additional message about the range that is worded differently.
        EXPECT_EQ(fall.gemeldet ? 1u : 0u, capture.sink().count(Level::Error, zeile));
        EXPECT_EQ(fall.gemeldet ? 1u : 0u, capture.sink().count(Level::Error, "Seitenbereich"));
    }
}

TEST_F(Paginierung, RunningPageBoundElementsFollowNewPages) {
    atom(fluss(), 10); // page 1 open
    // Page 2 does not exist yet when the list reaches this element. It is drawn once on each page
    // of its range as the flow opens them, and not on page 1, which is open already.
    AufzeichnendesAtom* abZwei = atom(gebunden("2-"), 10);
    atom(fluss(), 690);
    atom(fluss(), 690);
    atom(fluss(), 690);
    zeichne();
    ASSERT_EQ(2u, abZwei->zeichnungen.size()); // 10 + 690 fill page 1, then pages 2 and 3
    EXPECT_EQ(2, abZwei->zeichnungen[0].seite);
    EXPECT_EQ(3, abZwei->zeichnungen[1].seite);
}

TEST_F(Paginierung, ReservingElementsShrinkTheFlowArea) {
    struct Row {
        DruckPosInfo::DruckModus modus;
        float y;
        float hoehe;
        HaruSeitenBox erwartet;
    };
    // A reservation cuts off the end of the flow area it lies nearer to, judged by its centre
    // against the middle at 350. At 250 with height 180 the centre is 340, so the area starts
    // below the element, at 430. At 600 with height 50 the centre is 625, so the area ends at 600.
    // The plain SEITE mode reserves nothing. With no top margin, the content mode gives the same
    // result as the page mode.
    const Row rows[] = {
        {DruckPosInfo::SEITE_RESERVIERT, 0, 50, HaruSeitenBox(0, 50, 595.276f, 700)},
        {DruckPosInfo::SEITE_RESERVIERT, 600, 50, HaruSeitenBox(0, 0, 595.276f, 600)},
        {DruckPosInfo::SEITE_RESERVIERT, 300, 100, HaruSeitenBox(0, 0, 0, 0)}, // centre at or below the middle
        {DruckPosInfo::SEITE_RESERVIERT, 250, 180, HaruSeitenBox(0, 430, 595.276f, 700)}, // centre above the middle
        {DruckPosInfo::SEITE, 0, 50, HaruSeitenBox(0, 0, 595.276f, 700)},
        {DruckPosInfo::INHALT_RESERVIERT, 0, 50, HaruSeitenBox(0, 50, 595.276f, 700)},
    };
    for (const Row& row : rows) {
        HaruUmgebung umgebung;
        umgebung.dokument.setRandUnten(pt(A4_HOEHE - 700));
        AufzeichnendesAtom a(umgebung.haru.get(), gebunden("1", row.modus, 0, row.y), row.hoehe);
        // The reservation spans the page's whole width, so the rows differ in mode, position and
        // height alone.
        a.setBreite(595.276f);
        HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
        // Applies the element to one page directly, without the list and the flow, so that the
        // flow area can be read right after the reservation.
        EXPECT_TRUE(umgebung.haru->anwenden(&a, seite));
        EXPECT_NEAR(row.erwartet.oben, seite->fluss.oben, 1e-3) << row.y;
        EXPECT_NEAR(row.erwartet.unten, seite->fluss.unten, 1e-3) << row.y;
        EXPECT_NEAR(row.erwartet.links, seite->fluss.links, 1e-3) << row.y;
        EXPECT_NEAR(row.erwartet.rechts, seite->fluss.rechts, 1e-3) << row.y;
    }
}

// The recorded height counts from the top of the page and not from the start of the flow area:
// below a header of 80 points the first flow element is at 80, not at 0.
TEST_F(Paginierung, FlowStartsBelowAReservedHeader) {
    atom(gebunden("1-", DruckPosInfo::SEITE_RESERVIERT), 80)->setBreite(595.276f);
    AufzeichnendesAtom* a = atom(fluss(), 100);
    zeichne();
    erwarteZeichnung(a, 1, 80);
}

TEST_F(Paginierung, APageAClosedRangeReservesWholeIsLeftToItsPageBoundElements) {
    // A reservation over the whole flow area on the pages of its range; the flow goes on on the next page
    // with a flow area.
    struct Fall {
        const char* bereich;
        int ersteSeite;    // where the first flow element is drawn
        int nichtVor;      // of the second
        int zweiteSeite;   // where that one is drawn
        size_t reserviert; // pages the reservation is drawn on
    };
    // In the first row, a takes 400 points of page 1, b does not fit into the other 300, page 2
    // has no flow area, and so b lands on page 3. In the last row b may come on page 2 at the
    // earliest, but pages 2 and 3 are both taken, which makes it page 4. The pages passed over are
    // still opened, and the reservation is drawn on them.
    const Fall faelle[] = {
        {"2", 1, 0, 3, 1},   // moved by its height
        {"1", 2, 0, 3, 1},   // a cover page: the flow starts on page 2
        {"2-3", 1, 2, 4, 2}, // not before page 2
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.bereich);
        HaruUmgebung eigene; // one per row
        eigene.dokument.setRandUnten(pt(A4_HOEHE - 700));
        AufzeichnendesAtom ganz(eigene.haru.get(), gebunden(fall.bereich, DruckPosInfo::SEITE_RESERVIERT), 700);
        ganz.setBreite(595.276f);
        AufzeichnendesAtom a(eigene.haru.get(), fluss(), 400);
        AufzeichnendesAtom b(eigene.haru.get(), fluss(fall.nichtVor), 400);
        std::vector<HaruElement*> zeiger = {&ganz, &a, &b};
        EXPECT_TRUE(eigene.haru->zeichne(zeiger));
        EXPECT_EQ(fall.reserviert, ganz.zeichnungen.size());
        erwarteZeichnung(&a, fall.ersteSeite, 0);
        erwarteZeichnung(&b, fall.zweiteSeite, 0);
    }
}

// Page 2 may be skipped because its range is closed and a later page can be free again. The open
// range from page 3 on covers all later pages, so going on would open pages without end. The
// drawing stops with an exception at page 3, the first page behind the closed range.
TEST_F(Paginierung, AWholePageReservationPastEveryClosedRangeStopsTheDrawing) {
    ScopedLogCapture capture(Level::Fatal);
    atom(gebunden("2", DruckPosInfo::SEITE_RESERVIERT), 700)->setBreite(595.276f);
    atom(gebunden("3-", DruckPosInfo::SEITE_RESERVIERT), 700)->setBreite(595.276f);
    atom(fluss(), 400);
    atom(fluss(), 400);
    std::vector<HaruElement*> zeiger = liste();
    try {
        umgebung.haru->zeichne(zeiger);
        // Reached only if the call above returns, as a thrown exception jumps straight to the
        // handler.
        ADD_FAILURE() << "no exception";
    } catch (const OutputChannelException& e) {
        EXPECT_EQ(OutputChannelException::AUSGABE_UNVOLLSTAENDIG, e.getErrorCode());
    }
    EXPECT_TRUE(capture.sink().contains(
        Level::Fatal, "Seite 3 hat keinen Flussbereich - seitengebundene Elemente reservieren ihn ganz - Abbruch"));
}

// The cover page takes all 700 points of page 1, so the first flow element would belong on page 2.
// That move counts as the page change that ends first-page printing: the cover is drawn, the flow
// element and the last-page element are not.
TEST_F(Paginierung, FirstPagePrintingEndsWhereACoverPageSendsTheFlowOn) {
    PrintAPI::isErsteSeiteDruck = true;
    AufzeichnendesAtom* deckblatt = atom(gebunden("1", DruckPosInfo::SEITE_RESERVIERT), 700);
    deckblatt->setBreite(595.276f);
    AufzeichnendesAtom* letzte = atom(gebunden("l"), 20);
    AufzeichnendesAtom* a = atom(fluss(), 100);
    zeichne();
    EXPECT_EQ(1, umgebung.haru->getAnzahlSeiten());
    EXPECT_EQ(1u, deckblatt->zeichnungen.size());
    EXPECT_TRUE(a->zeichnungen.empty());
    EXPECT_TRUE(letzte->zeichnungen.empty());
}

TEST_F(Paginierung, RefusedApplications) {
    ScopedLogCapture capture(Level::Error);
    AufzeichnendesAtom fliessend(umgebung.haru.get(), gebunden("1", DruckPosInfo::FLIESSEND), 10);
    // Mode 7 is forced in by a cast. It is refused with a code of its own, apart from the one for
    // a flow element applied to a page.
    AufzeichnendesAtom unbekannt(umgebung.haru.get(), gebunden("1", static_cast<DruckPosInfo::DruckModus>(7)), 10);
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    EXPECT_FALSE(umgebung.haru->anwenden(&fliessend, 0u));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "ERROR002"));
    EXPECT_FALSE(umgebung.haru->anwenden(&fliessend, seite));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "ERROR003"));
    EXPECT_FALSE(umgebung.haru->anwenden(&unbekannt, seite));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "ERROR004"));
    // Three calls have been refused by now but ERROR005 stands there twice, so it does not
    // accompany each refusal. The null element below adds the third.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "ERROR005"));
    EXPECT_FALSE(umgebung.haru->anwenden(nullptr, seite));
    EXPECT_EQ(3u, capture.sink().count(Level::Error, "ERROR005"));
    EXPECT_TRUE(fliessend.zeichnungen.empty());
    // A page number above the limit yields null and opens nothing, so the count stays at 1. Using
    // up a shared page budget, by contrast, throws.
    EXPECT_EQ(nullptr, umgebung.haru->getSeite(HaruDokument::MAX_SEITEN + 1));
    EXPECT_EQ(1, umgebung.haru->getAnzahlSeiten());
}

// Without a flow element nothing would open a page, and "l" would have no page to stand for. Page
// 1 is opened for the running element first, and the last page is then resolved to it.
TEST_F(Paginierung, PageBoundElementsAloneOpenPageOneBeforeTheLastPageIsResolved) {
    AufzeichnendesAtom* laufend = atom(gebunden("1-"), 10);
    AufzeichnendesAtom* letzte = atom(gebunden("l"), 10, true);
    zeichne();
    EXPECT_EQ(1, umgebung.haru->getAnzahlSeiten());
    erwarteZeichnung(laufend, 1, 0);
    erwarteZeichnung(letzte, 1, 0);
    EXPECT_EQ(1, letzte->seitenAnzahlBeimZeichnen[0]);
}

// An empty list is drawn successfully and leaves the document without a page.
TEST_F(Paginierung, NoElementsNoPage) {
    zeichne();
    EXPECT_EQ(0, umgebung.haru->getAnzahlSeiten());
}

TEST(HaruDokument, TheDocumentsOfAFileShareOnePageBudget) {
    HaruUmgebung umgebung;
    // Both documents draw on this budget through a pointer. It is declared before them and
    // therefore outlives them.
    HaruSeitenBudget budget;
    HaruDokument erstes(*umgebung.fonts, umgebung.dokument, true, &budget);
    HaruDokument zweites(*umgebung.fonts, umgebung.dokument, true, &budget);
    // Takes 9,998 of the 10,000 pages, so the second document gets exactly two. Asking again for a
    // page that is open costs nothing, as the count of used pages below shows.
    ASSERT_NE(nullptr, erstes.getSeite(HaruSeitenBudget::MAX_SEITEN - 2));
    ASSERT_NE(nullptr, zweites.getSeite(2));
    EXPECT_EQ(2, zweites.getSeite(2)->seitenNummer); // numbered within its document
    EXPECT_EQ(HaruSeitenBudget::MAX_SEITEN, budget.getBelegt());
    ScopedLogCapture capture(Level::Fatal);
    try {
        zweites.getSeite(3);
        ADD_FAILURE() << "no exception";
    } catch (const OutputChannelException& e) {
        EXPECT_EQ(OutputChannelException::AUSGABE_UNVOLLSTAENDIG, e.getErrorCode());
    }
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Seitenlimit erreicht: hoechstens 10000 Seiten je Datei - Abbruch"));
    // The refused page leaves no trace: neither the document's page count nor the budget has
    // moved.
    EXPECT_EQ(2, zweites.getAnzahlSeiten());
    EXPECT_EQ(HaruSeitenBudget::MAX_SEITEN, budget.getBelegt());
}

TEST_F(Paginierung, FlowPastThePageLimitEndsDrawingANotBeforePageBeyondItIsLeftOut) {
    ScopedLogCapture capture(Level::Error);
    // The first element is kept with one that may not come before page 10,001. That one is left
    // out with an error and the drawing goes on. The third element then takes 600 of the 700
    // points of page 10,000, the fourth needs 200, and it is this step to a further page that ends
    // the drawing.
    AufzeichnendesAtom* zieht = atom(fluss(0, true), 10);
    AufzeichnendesAtom* jenseits = atom(fluss(HaruDokument::MAX_SEITEN + 1), 10);
    atom(fluss(HaruDokument::MAX_SEITEN), 600);
    atom(fluss(), 200); // no longer fits on page 10,000
    std::vector<HaruElement*> liste;
    for (const auto& a : atome) {
        liste.push_back(a.get());
    }
    zeichneBisZumSeitenlimit(*umgebung.haru, liste);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Seitenlimit erreicht: hoechstens 10000 Seiten je Datei"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Element benoetigt Seite 10001, hoechstens 10000 Seiten je Datei"));
    erwarteZeichnung(zieht, 1, 0); // the element it was kept with does not pull it on
    EXPECT_TRUE(jenseits->zeichnungen.empty());
    EXPECT_EQ(HaruDokument::MAX_SEITEN, umgebung.haru->getAnzahlSeiten());
}

TEST(HaruDokument, BookmarkRecordsTakeTheFirstDrawing) {
    HaruUmgebung umgebung;
    AufzeichnendesAtom a(umgebung.haru.get(), gebunden("1"), 10);
    EXPECT_FALSE(umgebung.haru->lesezeichenInfo(nullptr, nullptr, 0));
    EXPECT_FALSE(umgebung.haru->lesezeichenInfo(&a.element, nullptr, 0)); // no bookmark for it

    // A frame on pages 2 to 4, drawn once per page, with two bookmarks: both
    // point at its first drawing (page 2), none at a later one.
    DruckRechteck* rahmen = new DruckRechteck(gebunden("2-4", DruckPosInfo::SEITE, 0, 100), pt(50), pt(20));
    umgebung.dokument.add(rahmen, true);
    umgebung.dokument.addLesezeichen("Erstes", rahmen);
    umgebung.dokument.addLesezeichen("Zweites", rahmen);
    ASSERT_TRUE(umgebung.haru->ausgabe());
    ASSERT_EQ(4, umgebung.haru->getAnzahlSeiten());
    EXPECT_FALSE(umgebung.haru->lesezeichenInfo(rahmen, umgebung.haru->getSeite(4)->seite, 0)); // already taken
    const std::string json = qpdfJson(schreibeDatei("lesezeichen.pdf", umgebung.pdf()));
    // qpdf writes an entry's keys in name order: its destination before its title.
    const std::string::size_type gliederung = json.find("\n  \"outlines\": ["); // the document's, not a page's
    ASSERT_NE(std::string::npos, gliederung);
    for (const char* titel : {"\"title\": \"Erstes\"", "\"title\": \"Zweites\""}) {
        const std::string::size_type eintrag = json.find(titel, gliederung);
        ASSERT_NE(std::string::npos, eintrag) << titel;
        // Searches backwards from the title, as the page stands before it in the entry. The 20
        // skipped below are the length of the searched key with its quotes, colon and blank; the
        // comma in "2," keeps a number such as 20 from matching.
        const std::string::size_type seite = json.rfind("\"destpageposfrom1\": ", eintrag);
        ASSERT_NE(std::string::npos, seite);
        EXPECT_EQ("2,", json.substr(seite + 20, 2)) << titel;
        const std::string::size_type oben = json.rfind("741.89", eintrag); // 100 points below the top
        // The height must stand behind the nearest destination array before the title; otherwise
        // it would belong to another entry.
        EXPECT_TRUE(oben != std::string::npos && oben > json.rfind("\"dest\": [", eintrag)) << titel;
    }
}
