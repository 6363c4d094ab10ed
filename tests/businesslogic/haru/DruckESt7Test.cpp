/*
 * Builds the income-tax line element directly, without a page description or factory, and checks
 * the children it creates in its constructor. The first test covers the plain line with its
 * number, label, value and two dotted lines; the second covers the framed code cells that are
 * added depending on the 99 flag and the two codes. The child positions are measured from the
 * line's own left edge.
 */
#include "businesslogic/haru/BoxTestSupport.h"

#include "businesslogic/est/haru/DruckESt7.h"
#include "druck/DruckAttribute.h"
#include "druck/DruckPosZwangsbedingung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace boxtest;
using outputtest::mm;

namespace {

// The 20 mm are the place of the whole line. They show up in x(&line) only and are not added to
// the children, whose x values start at 7.
DruckPosInfo zeile() {
    return DruckPosInfo(DruckPosZwangsbedingung(0, false, false), DruckPosition(20, DruckPosition::MM));
}

// Code cells share font, weight and frame; only place, content, width and alignment vary. The
// frame value is cast to int so that it is compared as a plain number.
void expectCodeCell(const DruckText* t, double ex, const std::string& inhalt, double breite,
                    DruckAttribute::Ausrichtung ausrichtung) {
    ASSERT_NE(nullptr, t) << inhalt;
    EXPECT_EQ(inhalt, t->getText());
    EXPECT_DOUBLE_EQ(ex, x(t)) << inhalt;
    EXPECT_DOUBLE_EQ(breite, mm(t->getBreite())) << inhalt;
    EXPECT_EQ(10.0f, t->getFontGroesse());
    EXPECT_TRUE(t->isFett());
    EXPECT_EQ(ausrichtung, t->getAusrichtung());
    EXPECT_EQ(0x2f, static_cast<int>(t->getRahmen()));
    EXPECT_DOUBLE_EQ(1.0, mm(t->getRahmenDicke()));
}

} // namespace

TEST(DruckESt7, LineNumberLabelValueAndDottedLines) {
    DruckESt7 line(zeile(), "12", "Bezeichnung", "1.234", false, "", "", "Ende");
    // t points to children owned by line, so line must outlive it.
    const Teile t = teile(&line);
    ASSERT_EQ(5u, t.alle.size());
    // "Ende" was passed as the closing text but is missing here, because it is printed only
    // together with the second code, which is empty.
    EXPECT_EQ((std::vector<std::string>{"12", "Bezeichnung", "1.234"}), inhalte(t));
    EXPECT_DOUBLE_EQ(2.0, mm(line.getAbstandDavor()));
    EXPECT_DOUBLE_EQ(2.0, mm(line.getAbstandDanach()));
    EXPECT_DOUBLE_EQ(20.0, x(&line));
    const DruckText* nummer = t.texte[0];
    EXPECT_DOUBLE_EQ(7.0, x(nummer));
    EXPECT_EQ(8.0f, nummer->getFontGroesse());
    EXPECT_EQ(DruckAttribute::AUSRICHTUNG_RECHTS, nummer->getAusrichtung());
    EXPECT_DOUBLE_EQ(0.0, mm(nummer->getBreite()));
    EXPECT_EQ(DruckPosInfo::FLIESSEND, nummer->getPosInfo().modus);
    const DruckText* label = t.texte[1];
    EXPECT_DOUBLE_EQ(10.0, x(label));
    EXPECT_DOUBLE_EQ(75.0, mm(label->getBreite()));
    EXPECT_EQ(10.0f, label->getFontGroesse());
    const DruckText* wert = t.texte[2];
    // The label covers 10 to 85 mm and the value 87 to 125 mm, which leaves 2 mm between them.
    EXPECT_DOUBLE_EQ(87.0, x(wert));
    EXPECT_DOUBLE_EQ(38.0, mm(wert->getBreite()));
    EXPECT_EQ(11.0f, wert->getFontGroesse());
    EXPECT_TRUE(wert->isKursiv());
    EXPECT_FALSE(wert->isFett());
    // The dotted lines repeat the start and width of the label and the value; if a text column
    // moves, its line has to move with it.
    const double laengen[] = {75, 38};
    const double xs[] = {10, 87};
    for (size_t i = 0; i < 2; ++i) {
        const DruckLinie* l = t.linien[i];
        EXPECT_EQ(DruckLinie::GEPUNKTET, l->getLinienArt());
        EXPECT_EQ(DruckPosInfo::INHALT_RESERVIERT, l->getPosInfo().modus);
        EXPECT_EQ(0, l->getPosInfo().seiten.ersteSeite);
        EXPECT_DOUBLE_EQ(xs[i], x(l));
        // The y of these lines is a percentage, so the raw value is compared and not a length in
        // millimetres.
        EXPECT_TRUE(l->getPosInfo().y.isProzent());
        EXPECT_DOUBLE_EQ(100.0, l->getPosInfo().y.getWert());
        EXPECT_DOUBLE_EQ(laengen[i], mm(l->getLaenge()));
        EXPECT_NEAR(0.1, mm(l->getDicke()), 1e-9);
    }
}

TEST(DruckESt7, CodeCells) {
    struct Case {
        bool mit99;
        const char* code1;
        const char* code2;
        // Expected left edges, one per cell in child order. Each content has a fixed column, so
        // code "A" alone stays at 136 and does not move up to the empty place at 128.
        std::vector<double> zellenX;
    };
    const std::vector<Case> cases = {
        {true, "", "", {128}},
        {false, "A", "", {136}},
        {false, "", "B", {144, 152}},
        {true, "A", "B", {128, 136, 144, 152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zellenX.size()) + c.code1 + c.code2);
        DruckESt7 line(zeile(), "1", "L", "W", c.mit99, c.code1, c.code2, "Schluss");
        const Teile t = teile(&line);
        ASSERT_EQ(3 + c.zellenX.size(), t.texte.size());
        for (size_t i = 0; i < c.zellenX.size(); ++i) {
            // The first three texts are number, label and value, so the cells start at index 3;
            // the fullest case has 3 + 4 = 7 texts.
            const DruckText* zelle = t.texte[3 + i];
            const double zx = c.zellenX[i];
            // The column decides the content. The first three cells are 8 mm wide and touch each
            // other (128, 136, 144), and the closing cell runs from 152 to 177 mm.
            const std::string inhalt = zx == 128 ? "99" : zx == 136 ? c.code1 : zx == 144 ? c.code2 : "Schluss";
            expectCodeCell(zelle, zx, inhalt, zx == 152 ? 25 : 8,
                           zx == 152 ? DruckAttribute::AUSRICHTUNG_RECHTS : DruckAttribute::AUSRICHTUNG_ZENTRIERT);
        }
        // Both sides are booleans: the closing text must be missing exactly when code2 is empty,
        // even if "99" or code1 is printed.
        EXPECT_EQ(std::string(c.code2).empty(), text(t, "Schluss") == nullptr);
    }
}
