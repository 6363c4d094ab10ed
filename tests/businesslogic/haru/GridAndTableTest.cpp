/*
 * Renders the entry grids, the explanation tables and the VAT note from page description elements
 * and compares their cells, lines and texts with positions worked out from the attributes. Cell
 * edges add up from the column widths, texts sit slightly inside their cells, and a grid's or
 * table's total extent is taken from its rectangles. The tests also fix the child order, which
 * differs between the boxes: heads may precede all cells or only those of their group, and in the
 * tables a cell comes before its label. Each rendering needs a factory scope set up before it.
 */
#include "businesslogic/haru/BoxTestSupport.h"

#include "description/xml/XDBasePlaceable.h"
#include "druck/DruckAttribute.h"
#include "util/BaseIntrusivePtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace boxtest;
using outputtest::mm;

namespace {

// Right and bottom edge of all cells of a box.
std::pair<double, double> ausdehnung(const Teile& t) {
    // Starting from 0 means a box without rectangles gives (0, 0). Lines and texts do not count
    // towards the extent.
    double rechts = 0;
    double unten = 0;
    for (const DruckRechteck* r : t.rechtecke) {
        rechts = std::max(rechts, x(r) + mm(r->getBreite()));
        unten = std::max(unten, y(r) + mm(r->getHoehe()));
    }
    return {rechts, unten};
}

// The rows (y of the text's row, from its centre) where a preprinted text appears.
std::vector<int> zeilenMit(const Teile& t, const std::string& inhalt, int hoehe) {
    std::vector<int> zeilen;
    for (const DruckText* text : t.texte) {
        if (text->getText() == inhalt) {
            // The texts sit 3 mm below the top of their row, so the integer division gives the row
            // counted from 0: with 7 mm rows, y = 17 becomes row 2. The rows come back in child
            // order, and a text found twice in a row is listed twice.
            zeilen.push_back(static_cast<int>(y(text)) / hoehe);
        }
    }
    return zeilen;
}

} // namespace

TEST(EntryGrid, IncomeTaxGridPlacesHeadsAndCells) {
    BoxFactoryScope factory;
    const Gerendert g = rendere("<boxGitter xpos=\"4\" zeilen=\"3\" spalten=\"2\" breiteSBKz=\"10\" breiteWert=\"30\" "
                                "hoehe=\"6\"/>");
    const Teile& t = g.teile;
    ASSERT_EQ(6u, t.texte.size());
    ASSERT_EQ(18u, t.rechtecke.size());
    EXPECT_TRUE(t.linien.empty());
    // Each head stands 1 mm right of its cell's left edge. A group is 10 + 10 + 30 = 50 mm wide,
    // so the second group repeats the first one 50 mm further right.
    const double kopfX[] = {2, 12, 22, 52, 62, 72};
    const char* const koepfe[] = {"SB", "Kz", "WERT", "SB", "Kz", "WERT"};
    for (size_t i = 0; i < 6; ++i) {
        const DruckText* k = t.texte[i];
        EXPECT_EQ(koepfe[i], k->getText());
        expectAt(k, kopfX[i], 3, koepfe[i]);
        EXPECT_EQ(8.0f, k->getFontGroesse());
        EXPECT_TRUE(k->isFett());
        EXPECT_TRUE(k->isEinzeilig());
        EXPECT_EQ(DruckAttribute::AUSRICHTUNG_MITTE, k->getAusrichtung());
    }
    // Sets make the comparison independent of child order. Two cells at the same place would
    // collapse into one entry, but 18 rectangles were asserted and 18 different places are
    // expected, so duplicates fail as well.
    std::set<std::pair<double, double> > zellen;
    for (const DruckRechteck* r : t.rechtecke) {
        zellen.insert({x(r), y(r)});
        EXPECT_DOUBLE_EQ(6.0, mm(r->getHoehe()));
        EXPECT_DOUBLE_EQ(x(r) == 21 || x(r) == 71 ? 30.0 : 10.0, mm(r->getBreite()));
    }
    std::set<std::pair<double, double> > erwartet;
    for (double cx : {1, 11, 21, 51, 61, 71}) {
        for (double cy : {0, 6, 12}) {
            erwartet.insert({cx, cy});
        }
    }
    EXPECT_EQ(erwartet, zellen);
    // The last column starts at 71 and is 30 mm wide, giving 101; three rows of 6 mm give 18.
    EXPECT_EQ(std::make_pair(101.0, 18.0), ausdehnung(t));
    // heads of a group come before its cells
    EXPECT_NE(nullptr, dynamic_cast<const DruckText*>(t.alle[0]));
    // The three heads of the first group take indices 0 to 2, so index 3 is its first cell.
    EXPECT_NE(nullptr, dynamic_cast<const DruckRechteck*>(t.alle[3]));
    // xpos moves the box as a whole; the cells inside still start at 1 mm.
    EXPECT_DOUBLE_EQ(4.0, x(g.box()));
    // one "hoehe" attribute sets the grid's row height and the placement height
    BaseIntrusivePtr<BaseObject> tag(objectFactory->allocateObjectForClassname("XMLHaruDruckVariableAngaben"));
    // The same object seen through its placement base. The pointer is not an owner and is valid
    // only while tag holds the object.
    XDBasePlaceable* platz = dynamic_cast<XDBasePlaceable*>(tag.get());
    ASSERT_NE(nullptr, platz);
    dynamic_cast<XMLConfigObject*>(tag.get())->setParameters({{"hoehe", "6"}});
    EXPECT_TRUE(platz->isHoeheSet());
    EXPECT_EQ(6, platz->getHoehe());
}

TEST(EntryGrid, ApportionmentGridPreprintsTheSubjectAreas) {
    struct Case {
        int zeilen;
        // Rows counted from 0 in which "26" is expected; mit27 does the same for "27". Row 0 holds
        // the column heads and gets neither.
        std::vector<int> mit26;
        std::vector<int> mit27;
    };
    // The preprinted texts depend on the number of rows: with five rows "26" fills rows 1 to 4 and
    // "27" rows 1 and 2, with three rows only "26" remains, and a single row has just its heads.
    for (const Case& c : std::vector<Case>{{5, {1, 2, 3, 4}, {1, 2}}, {3, {1, 2}, {}}, {1, {}, {}}}) {
        SCOPED_TRACE(c.zeilen);
        BoxFactoryScope factory;
        const Gerendert g = rendere("<boxGitterZer xpos=\"0\" zeilen=\"" + std::to_string(c.zeilen) +
                                    "\" spalten=\"1\" breiteSBKz=\"6\" breiteWert1=\"20\" breiteWert2=\"22\" "
                                    "breiteUSB=\"7\" hoehe=\"7\"/>");
        const Teile& t = g.teile;
        EXPECT_EQ(c.mit26, zeilenMit(t, "26", 7));
        EXPECT_EQ(c.mit27, zeilenMit(t, "27", 7));
        EXPECT_EQ(7u * static_cast<size_t>(c.zeilen), t.rechtecke.size());
        const std::vector<std::string> koepfe = {"SB", "Kz", "WERT", "SB", "USB", "Kz", "Wert"};
        // Head positions follow from the widths 6, 6, 20, 6, 7, 6 and 22: the cells start at 1, 7,
        // 13, 33, 39, 46 and 52, and each head stands 1 mm further right.
        const double kopfX[] = {2, 8, 14, 34, 40, 47, 53};
        for (size_t i = 0; i < koepfe.size(); ++i) {
            EXPECT_EQ(koepfe[i], t.texte[i]->getText());
            expectAt(t.texte[i], kopfX[i], 3, koepfe[i]);
        }
        if (c.zeilen == 5) {
            // Occurrence 1 is the second "26", which stands in row 2: two rows of 7 mm plus the 3
            // mm text offset give 17.
            expectAt(text(t, "26", 1), 2, 3 + 14, "26 in row 2");
            expectAt(text(t, "27", 0), 34, 3 + 7, "27 in row 1");
            // texts before cells; last cell: "Wert" column of the last row
            EXPECT_NE(nullptr, dynamic_cast<const DruckText*>(t.alle[7 + 4 + 2 - 1]));
            const DruckRechteck* letzte = t.rechtecke.back();
            expectAt(letzte, 52, 28, "last cell");
            EXPECT_DOUBLE_EQ(22.0, mm(letzte->getBreite()));
            // The last cell starts at (52, 28) and measures 22 by 7 mm, hence 74 and 35.
            EXPECT_EQ(std::make_pair(74.0, 35.0), ausdehnung(t));
        }
    }
}

// The widths are close to the largest int, so adding up even two columns in int would overflow.
// The expected sums are formed in double, which holds whole numbers of this size exactly.
TEST(EntryGrid, HugeWidthsStayExact) {
    BoxFactoryScope factory;
    const Gerendert g = rendere("<boxGitter xpos=\"0\" zeilen=\"1000\" spalten=\"100\" breiteSBKz=\"2147483646\" "
                                "breiteWert=\"2147483646\" hoehe=\"2147483646\"/>");
    const Teile& t = g.teile;
    // 1000 rows times 100 groups times 3 cells.
    ASSERT_EQ(300000u, t.rechtecke.size());
    const double big = std::numeric_limits<int>::max() - 1;
    const DruckRechteck* letzte = t.rechtecke.back();
    // In front of the last cell lie 99 full groups of three columns and two more columns, plus the
    // 1 mm margin, written here as the head's 2 mm less 1.
    EXPECT_DOUBLE_EQ(2 + 99 * 3 * big + 2 * big - 1, x(letzte));
    EXPECT_DOUBLE_EQ(999 * big, y(letzte));
    EXPECT_DOUBLE_EQ(2 + 99 * 3 * big + 2 * big, x(t.texte.back()));
}

TEST(ExplanationTable, ThreeTablesWithTheirCodesAndGrid) {
    struct Case {
        const char* element;
        double breite;
        double hoehe;
        const char* code;
        float codeGroesse;
        const char* ueberschrift;
        // Written as a sum to show the parts of the table: the first table has 2 + 20 + 8 = 30
        // cells, the last one lacks the final 8 and has 22.
        size_t zellen;
    };
    // The umlaut is the single byte \344 inside the elements, whereas words read back from a
    // finished PDF carry it as the two UTF-8 bytes \303\244.
    const std::vector<Case> cases = {
        {"<boxErl xpos=\"2\"/>", 177, 24, "12", 6, "Erl\344uterungstexte", 2 + 20 + 8},
        {"<boxGewStErl xpos=\"2\" ueberschriftErlaeuterungstexte=\"Kopf\" ueberschriftAngaben=\"Angaben\" "
         "ergaenzungAngaben=\"\"/>",
         172, 24, "12", 6, "Kopf", 4 + 20 + 8},
        {"<boxGewStZerErl xpos=\"2\"/>", 172, 16, "42", 8, "Erl\344uterungstexte", 2 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        BoxFactoryScope factory;
        const Gerendert g = rendere(c.element);
        const Teile& t = g.teile;
        EXPECT_EQ(c.zellen, t.rechtecke.size());
        EXPECT_EQ(std::make_pair(c.breite, c.hoehe), ausdehnung(t));
        const DruckText* kopf = t.texte[0];
        EXPECT_EQ(c.ueberschrift, kopf->getText());
        expectAt(kopf, 0, 0, "heading");
        EXPECT_DOUBLE_EQ(30.0, mm(kopf->getBreite()));
        EXPECT_TRUE(kopf->isFett());
        EXPECT_EQ(8.0f, kopf->getFontGroesse());
        const DruckText* code = text(t, c.code);
        expectAt(code, 40, 1, "second code");
        // The second code varies in size between the tables (6 or 8), while the first "99" is 8 in
        // all three.
        EXPECT_EQ(c.codeGroesse, code->getFontGroesse());
        EXPECT_TRUE(code->isFett());
        EXPECT_EQ(8.0f, text(t, "99")->getFontGroesse());
        // the first "Nr." cell starts right of the second code cell
        const DruckText* nr = text(t, "Nr.");
        expectAt(nr, 48, 1, "first Nr.");
        size_t i = 0;
        while (t.alle[i] != nr) {
            ++i;
        }
        // The cell is the child directly before its label, and the label is inset by 1 mm both
        // ways: (47, 0) against (48, 1).
        expectAt(t.alle[i - 1], 47, 0, "first Nr. cell");
        EXPECT_DOUBLE_EQ(8.0, mm(dynamic_cast<const DruckRechteck*>(t.alle[i - 1])->getBreite()));
        EXPECT_FALSE(nr->isFett());
        EXPECT_EQ(6.0f, nr->getFontGroesse());
        EXPECT_DOUBLE_EQ(0.0, mm(nr->getBreite()));
        EXPECT_DOUBLE_EQ(2.0, x(g.box()));
    }
}

// The three-table test leaves ergaenzungAngaben empty; here it is set, and the block under the
// second heading is checked.
TEST(ExplanationTable, TradeTaxBlockOfItsOwn) {
    BoxFactoryScope factory;
    const Gerendert g = rendere("<boxGewStErl xpos=\"0\" ueberschriftErlaeuterungstexte=\"Kopf\" "
                                "ueberschriftAngaben=\"Angaben\" ergaenzungAngaben=\"Ergaenzung\"/>");
    const Teile& t = g.teile;
    expectAt(text(t, "Angaben"), 0, 16, "second heading");
    EXPECT_DOUBLE_EQ(30.0, mm(text(t, "Angaben")->getBreite()));
    const DruckText* ergaenzung = text(t, "Ergaenzung");
    expectAt(ergaenzung, 0, 19, "supplement");
    EXPECT_EQ(6.0f, ergaenzung->getFontGroesse());
    EXPECT_FALSE(ergaenzung->isFett());
    // Occurrence 1 skips the "99" of the upper block. The codes of the lower block keep the 1 mm
    // inset below its heading at 16 and stand 8 mm apart.
    expectAt(text(t, "99", 1), 57, 17, "second 99");
    expectAt(text(t, "37"), 65, 17, "37");
}

TEST(VatNote, FrameHalvesAndRemarkBox) {
    BoxFactoryScope factory;
    const Gerendert g = rendere("<boxUSt xpos=\"3\" titel=\"Titel\" textzeile1=\"Eins\" breitevermerk=\"40\" "
                                "vermerk=\"Vermerk\"/>");
    const Teile& t = g.teile;
    // The asserted counts protect the fixed indices below. Both the frame and the remark box
    // consist of lines, so no rectangle may appear.
    ASSERT_EQ(12u, t.linien.size());
    ASSERT_EQ(4u, t.texte.size());
    EXPECT_TRUE(t.rechtecke.empty());
    // outer frame: top, bottom, left, right
    expectAt(t.linien[0], 1, 1, "top");
    EXPECT_DOUBLE_EQ(176.0, mm(t.linien[0]->getLaenge()));
    expectAt(t.linien[1], 1, 41, "bottom");
    expectAt(t.linien[3], 177, 1, "right");
    EXPECT_DOUBLE_EQ(40.0, mm(t.linien[3]->getLaenge()));
    // The divider lies halfway between the top at 1 and the bottom at 41.
    expectAt(t.linien[4], 1, 21, "divider");
    // remark box
    expectAt(t.linien[8], 137, 21, "remark top");
    EXPECT_DOUBLE_EQ(40.0, mm(t.linien[8]->getLaenge()));
    expectAt(t.linien[11], 177, 21, "remark right");
    for (const DruckLinie* l : t.linien) {
        EXPECT_NEAR(0.3, mm(l->getDicke()), 1e-6);
    }
    const DruckText* titel = t.texte[0];
    EXPECT_EQ("Titel", titel->getText());
    expectAt(titel, 3, 2, "title");
    EXPECT_EQ(8.0f, titel->getFontGroesse());
    EXPECT_FALSE(titel->isFett());
    EXPECT_DOUBLE_EQ(172.0, mm(titel->getBreite()));
    expectAt(t.texte[1], 3, 9, "line 1");
    EXPECT_EQ(6.0f, t.texte[1]->getFontGroesse());
    expectAt(t.texte[2], 3, 15, "line 2");
    // textzeile2 is not set but still yields an empty text child, so the remark keeps index 3.
    EXPECT_EQ("", t.texte[2]->getText());
    const DruckText* vermerk = t.texte[3];
    EXPECT_EQ("Vermerk", vermerk->getText());
    expectAt(vermerk, 139, 22, "remark");
    // The text keeps 2 mm on both sides of the remark box: 40 - 4 = 36. The title does the same
    // within the 176 mm frame, giving 172.
    EXPECT_DOUBLE_EQ(36.0, mm(vermerk->getBreite()));
    EXPECT_DOUBLE_EQ(3.0, x(g.box()));
}
