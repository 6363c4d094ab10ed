/*
 * Measures and draws the atoms for lines, frames, rectangles, rows, columns and flow text boxes,
 * and compares sizes, returned boxes and the PDF operators written. An element describes what is
 * wanted; the atom, built directly or by the factory from the element, answers getBreite and
 * getHoehe and then draws through zeichne, which returns the area covered. Positions are passed
 * with y growing downwards, while the content stream shows y negated, since the PDF axis points
 * up. Each test has its own HaruUmgebung, so no drawing leaks into another test, and the last test
 * checks only the row flags.
 */
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckSpalte.h"
#include "druck/DruckText.h"
#include "druck/DruckTrennlinie.h"
#include "druck/DruckZeile.h"
#include "druck/haru/HaruAtomFabrik.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruFliesstextBox.h"
#include "druck/haru/atome/HaruLinie.h"
#include "druck/haru/atome/HaruRahmen.h"
#include "druck/haru/atome/HaruRechteck.h"
#include "druck/haru/atome/HaruSpalte.h"
#include "druck/haru/atome/HaruText.h"
#include "druck/haru/atome/HaruZeile.h"

#include "druck/support/HaruUmgebung.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vemo::test;

namespace {

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }
DruckPosition pt(double wert) { return DruckPosition(wert, DruckPosition::PT); }
DruckPosition prozent(double wert) { return DruckPosition(wert, DruckPosition::PROZENT); }

DruckPosInfo bei(DruckPosition x, DruckPosition y) { return DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::FLIESSEND, x, y); }

// The page's content stream.
std::string inhalt(HaruUmgebung& umgebung) {
    // Takes the first stream in the file, which has to be the page's own and uncompressed for the
    // operator searches to work. The 8 skips "stream" and its line end: with the marker at 100 and
    // "endstream" at 150, the 42 characters from 108 are returned.
    const std::string pdf = umgebung.pdf();
    const std::string::size_type a = pdf.find("stream\r\n");
    const std::string::size_type b = pdf.find("endstream", a);
    return pdf.substr(a + 8, b - a - 8);
}

// The tolerance absorbs float rounding from converting millimetres and percentages to points.
void erwarteBox(const HaruBox& box, float x, float y, float w, float h) {
    EXPECT_NEAR(x, box.x, 1e-3);
    EXPECT_NEAR(y, box.y, 1e-3);
    EXPECT_NEAR(w, box.breite, 1e-3);
    EXPECT_NEAR(h, box.hoehe, 1e-3);
}

} // namespace

TEST(HaruAtome, SeparatorLine) {
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    DruckTrennlinie trenn(DruckPosInfo(false), mm(0.5), DruckLinie::DURCHGEZOGEN);
    HaruLinie linie(umgebung.haru.get(), &trenn);
    // A separator line has no length of its own here and takes the whole 400 pt offered; its
    // height is the thickness, 0.5 * 72 / 25.4 = 1.41732 pt.
    EXPECT_NEAR(400.0f, linie.getBreite(seite, 400, DruckPosition::PT), 1e-4);
    EXPECT_NEAR(1.417322f, linie.getHoehe(seite, 700, 400, DruckPosition::PT), 1e-5);
    erwarteBox(linie.zeichne(seite, 10, 100, 400, 700), 10, 100, 400, 1.417322f);
    const std::string strom = inhalt(umgebung);
    EXPECT_NE(std::string::npos, strom.find("1.41732 w")) << strom;
    // PDF strokes are centred on their path, so the path runs half a thickness below the top edge:
    // 100 + 1.41732 / 2 = 100.70866. The stroke then fills exactly the returned box.
    EXPECT_NE(std::string::npos, strom.find("10 -100.70866 m\n410 -100.70866 l\nS")) << strom;
    EXPECT_EQ(std::string::npos, strom.find(" d\n")) << strom; // solid: no dash
}

TEST(HaruAtome, VerticalDottedLine) {
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    // At 90 degrees length and thickness change places: the 50 pt length becomes the height and
    // the 2 pt thickness the width.
    DruckLinie senkrecht(DruckPosInfo(false), pt(50), pt(2), DruckLinie::GEPUNKTET, 90.0f);
    HaruLinie linie(umgebung.haru.get(), &senkrecht);
    EXPECT_EQ(2.0f, linie.getBreite(seite, 400, DruckPosition::PT));
    EXPECT_EQ(50.0f, linie.getHoehe(seite, 700, 400, DruckPosition::PT));
    erwarteBox(linie.zeichne(seite, 10, 20, 400, 700), 10, 20, 2, 50);
    const std::string strom = inhalt(umgebung);
    EXPECT_NE(std::string::npos, strom.find("[1 2 ] 0 d")) << strom;
    // x is shifted by half the thickness, 10 + 1 = 11, and the line runs down from 20 to 70.
    EXPECT_NE(std::string::npos, strom.find("11 -20 m\n11 -70 l")) << strom;
}

TEST(HaruAtome, FramesAndRectangles) {
    struct Row {
        int32_t art;
        const char* erwartet;
    };
    const Row rows[] = {
        {0x2F, "10 -20 100 -50 re\nS"},
        {0x22, "9 -20 m\n111 -20 l\nS"},
        {0x21, "9 -70 m\n111 -70 l\nS"},
        {0x24, "10 -19 m\n10 -71 l\nS"},
        {0x0F, "10 -19 m\n10 -71 l\n110 -19 m\n110 -71 l\n9 -20 m\n111 -20 l\n9 -70 m\n111 -70 l\nS"},
    };
    for (const Row& row : rows) {
        // A new document for each row: in a shared one, the search could find the operators of an
        // earlier row.
        HaruUmgebung umgebung;
        HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
        HaruRahmen rahmen(umgebung.haru.get(), static_cast<DruckAttribute::RahmenArt>(row.art), 2.0f,
                          DruckLinie::GESTRICHELT);
        // The returned box keeps its origin but grows by half a line thickness, 100 + 1 by 50 + 1,
        // so that whatever follows clears the stroke.
        erwarteBox(rahmen.zeichne(seite, 10, 20, 100, 50), 10, 20, 101, 51);
        const std::string strom = inhalt(umgebung);
        EXPECT_NE(std::string::npos, strom.find(row.erwartet)) << row.art << "\n" << strom;
        EXPECT_NE(std::string::npos, strom.find("[5 ] 0 d")) << strom;
    }
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    HaruRahmen nurBox(umgebung.haru.get(), DruckAttribute::RAHMEN_GEZEICHNET, 1.0f, DruckLinie::DURCHGEZOGEN);
    nurBox.zeichne(seite, 0, 0, 10, 10); // no edge: nothing to stroke, no library error
    DruckRechteck element(DruckPosInfo(false), prozent(50), pt(20));
    HaruRechteck rechteck(umgebung.haru.get(), &element);
    EXPECT_EQ(100.0f, rechteck.getBreite(seite, 200, DruckPosition::PT));
    // The percentage is taken from the 200 passed as width, giving 100. In the stream the
    // rectangle's height is negative because it extends downwards from its top edge.
    erwarteBox(rechteck.zeichne(seite, 5, 6, 200, 700), 5, 6, 100, 20);
    EXPECT_NE(std::string::npos, inhalt(umgebung).find("1 w\n5 -6 100 -20 re\nS"));
    // An atom without an element measures 0 instead of reading through the null pointer.
    HaruRechteck ohne(umgebung.haru.get(), nullptr);
    EXPECT_EQ(0.0f, ohne.getHoehe(seite, 1, 1, DruckPosition::PT));
}

TEST(HaruAtome, RowHeightWithPercentOverhang) {
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    DruckZeile zeile(DruckPosInfo(false), pt(4));
    DruckRechteck* oben = new DruckRechteck(bei(pt(0), pt(0)), pt(30), pt(10));
    // The percentage in y refers to the row's height before any overhang, here 10 from the
    // children. The rectangle starts at 5 and ends at 15, which becomes the height of the row.
    DruckRechteck* mitte = new DruckRechteck(bei(pt(40), prozent(50)), pt(20), pt(10));
    zeile.add(oben, true);
    zeile.add(mitte, true);
    std::unique_ptr<HaruElement> atom = umgebung.haru->createHaruElement(&zeile);
    ASSERT_TRUE(atom);
    EXPECT_NEAR(15.0f, atom->getHoehe(seite, 700, 400, DruckPosition::PT), 1e-4);
    EXPECT_NEAR(54.0f, atom->getBreite(seite, 400, DruckPosition::PT), 1e-4); // 30 + 20 + 4
    // The drawn box is 60 wide, not the measured 54: measuring adds the widths and the gap, while
    // drawing reports the right end of the second child, 40 + 20.
    erwarteBox(atom->zeichne(seite, 100, 200, 400, 700), 100, 200, 60, 15);

    // A set height is measured and covered even where the children end earlier.
    DruckPosInfo hoch(false);
    hoch.hoehe = pt(40);
    DruckZeile gesetzt(hoch, pt(0));
    gesetzt.add(new DruckRechteck(bei(pt(0), pt(0)), pt(30), pt(10)), true);
    gesetzt.add(new DruckRechteck(bei(pt(0), prozent(90)), pt(30), pt(10)), true);
    std::unique_ptr<HaruElement> gesetztesAtom = umgebung.haru->createHaruElement(&gesetzt);
    // With a set height the percentage refers to it: 90 % of 40 is 36, and with the child's 10 the
    // row ends at 46, an overhang of 6.
    EXPECT_NEAR(46.0f, gesetztesAtom->getHoehe(seite, 700, 400, DruckPosition::PT), 1e-4); // 40 + 36 + 10 - 40
    erwarteBox(gesetztesAtom->zeichne(seite, 0, 0, 400, 700), 0, 0, 30, 46);
    DruckPosInfo flach(false);
    flach.hoehe = pt(40);
    DruckZeile nurOben(flach, pt(0));
    nurOben.add(new DruckRechteck(bei(pt(0), pt(0)), pt(30), pt(10)), true);
    std::unique_ptr<HaruElement> obenAtom = umgebung.haru->createHaruElement(&nurOben);
    erwarteBox(obenAtom->zeichne(seite, 0, 0, 400, 700), 0, 0, 30, 40);

    DruckZeile leer(DruckPosInfo(false), pt(0));
    std::unique_ptr<HaruElement> leeresAtom = umgebung.haru->createHaruElement(&leer);
    // An empty row covers nothing, but still reports the position it was given.
    erwarteBox(leeresAtom->zeichne(seite, 1, 2, 3, 4), 1, 2, 0, 0);
}

TEST(HaruAtome, ColumnStacksItsChildren) {
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    DruckSpalte spalte(DruckPosInfo(false), pt(0));
    HaruSpalte atom(umgebung.haru.get(), &spalte);
    AufzeichnendesAtom* kinder[3];
    for (AufzeichnendesAtom*& kind : kinder) {
        // The loop variable is a reference to the array slot, so the raw pointer stays available
        // for the checks after ownership has passed to the column with the unique_ptr.
        kind = new AufzeichnendesAtom(umgebung.haru.get(), DruckPosInfo(false), 10);
        atom.addKind(std::unique_ptr<HaruElement>(kind));
    }
    EXPECT_EQ(30.0f, atom.getHoehe(seite, 700, 400, DruckPosition::PT));
    erwarteBox(atom.zeichne(seite, 50, 100, 400, 700), 50, 100, 10, 30);
    for (int i = 0; i < 3; ++i) {
        // Exactly one drawing also proves that measuring the height did not draw. It is an ASSERT
        // because the next lines index the first entry.
        ASSERT_EQ(1u, kinder[i]->zeichnungen.size());
        // Each child starts where the one before ended, at 100, 110 and 120.
        EXPECT_EQ(100.0f + 10 * i, kinder[i]->zeichnungen[0].y);
        EXPECT_EQ(50.0f, kinder[i]->zeichnungen[0].x);
    }
}

TEST(HaruAtome, FlowTextBoxKeepsItsMinimumHeight) {
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    DruckFliesstextBox box(DruckPosInfo(false), DruckAttribute::AUSRICHTUNG_LINKS,
                           static_cast<DruckAttribute::RahmenArt>(0x2F), DruckLinie::DURCHGEZOGEN, pt(1), mm(50));
    box.setBreite(pt(200));
    box.add(new DruckText(DruckPosInfo(false), "eine Zeile", VPE_4), true);
    std::unique_ptr<HaruElement> atom = umgebung.haru->createHaruElement(&box);
    // 50 mm is 141.73228 pt, well above the single line of text, so the minimum decides the
    // height.
    const float minimum = static_cast<float>(mm(50).get(0, DruckPosition::PT));
    EXPECT_NEAR(minimum, atom->getHoehe(seite, 700, 400, DruckPosition::PT), 1e-3);
    const HaruBox gezeichnet = atom->zeichne(seite, 10, 20, 400, 700);
    EXPECT_NEAR(minimum, gezeichnet.hoehe, 1e-3);
    // The frame has to enclose the minimum height and not just the text, at the box's own width of
    // 200 instead of the 400 offered.
    EXPECT_NE(std::string::npos, inhalt(umgebung).find("10 -20 200 -141.73228 re")) << inhalt(umgebung);
}

TEST(HaruAtome, FlowTextBoxStacksAndAddsSpacingOfNonTexts) {
    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = umgebung.haru->getSeite(1);
    DruckFliesstextBox box(DruckPosInfo(false), DruckAttribute::AUSRICHTUNG_UNTEN, DruckAttribute::RAHMEN_KEIN,
                           DruckLinie::DURCHGEZOGEN, pt(0), pt(0));
    DruckRechteck* a = new DruckRechteck(DruckPosInfo(false), pt(50), pt(10));
    a->setAbstandDavor(pt(5));
    a->setAbstandDanach(pt(3));
    box.add(a, true);
    box.add(new DruckRechteck(DruckPosInfo(false), pt(60), pt(20)), true);
    std::unique_ptr<HaruElement> atom = umgebung.haru->createHaruElement(&box);
    // Spacing before and after counts towards the height: 5 + 10 + 3 + 20 = 38.
    EXPECT_NEAR(38.0f, atom->getHoehe(seite, 700, 400, DruckPosition::PT), 1e-4);
    // Measuring adds the children's widths, 50 + 60, although they are stacked; the box returned
    // by drawing is only as wide as the widest child, 60.
    EXPECT_NEAR(110.0f, atom->getBreite(seite, 400, DruckPosition::PT), 1e-4);
    // Bottom-aligned: the box ends at y.
    erwarteBox(atom->zeichne(seite, 0, 100, 400, 700), 0, 62, 60, 38);
    const std::string strom = inhalt(umgebung);
    // The box starts at 100 - 38 = 62. The first rectangle follows its spacing of 5 at 67, and the
    // second comes after 10 of height and 3 of spacing at 80.
    EXPECT_NE(std::string::npos, strom.find("0 -67 50 -10 re")) << strom;
    EXPECT_NE(std::string::npos, strom.find("0 -80 60 -20 re")) << strom;
}

// A row marks every atom below it as standing in a row, those of a column built before it joined the row
// included; a column or box outside a row marks nothing.
TEST(HaruAtome, ARowMarksEveryAtomBelowItAsStandingInARow) {
    HaruUmgebung umgebung;
    DruckZeile zeile(bei(mm(0), mm(0)), mm(0));
    DruckSpalte* spalte = new DruckSpalte(bei(mm(0), mm(0)), mm(0));
    spalte->add(new DruckText(bei(mm(0), mm(0)), "in der Zeile", 9.0f, DruckText::NORMAL, DruckText::SERIFENLOS), true);
    // The column already holds its text at this point, so the mark has to reach two levels down.
    zeile.add(spalte, true);
    DruckSpalte allein(bei(mm(0), mm(0)), mm(0));
    allein.add(new DruckText(bei(mm(0), mm(0)), "frei", 9.0f, DruckText::NORMAL, DruckText::SERIFENLOS), true);

    const std::unique_ptr<HaruElement> zeilenAtom = HaruAtomFabrik_erzeuge(umgebung.haru.get(), &zeile);
    const std::unique_ptr<HaruElement> spaltenAtom = HaruAtomFabrik_erzeuge(umgebung.haru.get(), &allein);
    ASSERT_TRUE(zeilenAtom && spaltenAtom);
    // The mark concerns what stands inside a row, so the outermost row does not carry it.
    EXPECT_FALSE(zeilenAtom->isInZeile());
    // The dynamic_cast to a reference throws if the row's first child is not a container, which
    // fails the test instead of reading a wrong type.
    const HaruContainer& innen = dynamic_cast<const HaruContainer&>(*static_cast<HaruContainer&>(*zeilenAtom).getKinder()[0]);
    EXPECT_TRUE(innen.isInZeile());
    EXPECT_TRUE(innen.getKinder()[0]->isInZeile());
    EXPECT_FALSE(spaltenAtom->isInZeile());
    EXPECT_FALSE(static_cast<HaruContainer&>(*spaltenAtom).getKinder()[0]->isInZeile());
}
