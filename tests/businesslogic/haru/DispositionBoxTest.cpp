/*
 * Renders one disposition box element at a time from a small page description and checks the child
 * elements that come out. The first test walks a table of elements, each with expected counts per
 * kind of child and a check of its own; the second feeds the corporate-tax box with ufa values
 * that lead to its general layout. rendere() delivers the box and its children as a Teile, and the
 * expect helpers find a child by its text and then go on by child order. Positions in millimetres
 * and the sequence of children are therefore both fixed by these tests.
 */
#include "businesslogic/haru/BoxTestSupport.h"

#include "druck/DruckAttribute.h"
#include "druck/DruckLinieSenkrecht.h"
#include "druck/DruckLinieWaagrecht.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace boxtest;
using outputtest::mm;

namespace {

// One row of the layout table. The three counts must add up to the box's whole child list, for
// example 21 + 10 + 35 = 66 children for the income-tax box.
struct BoxCase {
    const char* name;
    std::string element;
    size_t linien;
    size_t rechtecke;
    size_t texte;
    // Runs after the counts were compared. It receives raw pointers into the rendered box, so it
    // must not keep them beyond the call.
    std::function<void(const Teile&)> check;
};

// labels() compares whole texts exactly, so both spellings are listed: the GewStZer box prints
// "Ja" and "Nein", the other boxes checked with this list print small letters.
const std::vector<std::string> JA_NEIN = {"ja", "nein", "Ja", "Nein"};

// The heading child exists even when the element has no verfuegung attribute; its text is then
// empty, which is why inhalt may be "". A failed ASSERT leaves only this helper, and the calling
// check continues.
void expectHeading(const DruckText* t, const std::string& inhalt) {
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(inhalt, t->getText());
    expectAt(t, 3, 4, "heading");
    EXPECT_EQ(8.0f, t->getFontGroesse());
    EXPECT_TRUE(t->isFett());
    EXPECT_TRUE(t->isEinzeilig());
    EXPECT_EQ(DruckAttribute::AUSRICHTUNG_MITTE, t->getAusrichtung());
    EXPECT_DOUBLE_EQ(0.0, mm(t->getBreite()));
    EXPECT_EQ(DruckPosInfo::SEITE_RESERVIERT, t->getPosInfo().modus);
}

// Number, optional checkbox and text of an item, in box millimetres.
void expectItem(const Teile& t, const std::string& nummer, double nx, double ny, double textX, double breite) {
    const DruckText* n = text(t, nummer);
    expectAt(n, nx, ny, nummer);
    // The null check inside expectAt returns from expectAt alone, so n has to be asserted again
    // before it is dereferenced here.
    ASSERT_NE(nullptr, n);
    EXPECT_DOUBLE_EQ(3.0, mm(n->getBreite())) << nummer;
    EXPECT_EQ(6.0f, n->getFontGroesse()) << nummer;
    // The item's text is found by its place after the number, not by content, so items whose text
    // attribute is not set can be checked too.
    size_t i = 0;
    while (i < t.alle.size() && t.alle[i] != n) {
        ++i;
    }
    ASSERT_LT(i + 1, t.alle.size());
    const DruckElement* naechstes = t.alle[i + 1];
    // With a checkbox the children run number, rectangle, text; without one the text follows the
    // number directly. Only one rectangle is skipped.
    if (dynamic_cast<const DruckRechteck*>(naechstes) != nullptr) {
        ASSERT_LT(i + 2, t.alle.size());
        naechstes = t.alle[i + 2];
    }
    // A child of another kind turns into null here and is reported by expectAt as a missing text.
    const DruckText* inhalt = dynamic_cast<const DruckText*>(naechstes);
    expectAt(inhalt, textX, ny, nummer + " text");
    ASSERT_NE(nullptr, inhalt);
    EXPECT_DOUBLE_EQ(breite, mm(inhalt->getBreite())) << nummer;
}

// Accepts any element, so a child taken by index can be passed directly; one that is not a
// rectangle fails the null check.
void expectCheckbox(const DruckElement* e, double ex, double ey) {
    const DruckRechteck* r = dynamic_cast<const DruckRechteck*>(e);
    ASSERT_NE(nullptr, r);
    expectAt(r, ex, ey, "checkbox");
    EXPECT_DOUBLE_EQ(2.0, mm(r->getBreite()));
    EXPECT_DOUBLE_EQ(2.0, mm(r->getHoehe()));
}

std::vector<std::string> numbers(int bis) {
    std::vector<std::string> out;
    for (int i = 1; i <= bis; ++i) {
        out.push_back(std::to_string(i) + ".");
    }
    return out;
}

// Checks that the items run from 1 to bis and that the next number is absent: with bis = 10, "1."
// to "10." must be there and "11." must not. It does not look at their order.
void expectNumbers(const Teile& t, int bis) {
    for (const std::string& n : numbers(bis)) {
        EXPECT_NE(nullptr, text(t, n)) << n;
    }
    EXPECT_EQ(nullptr, text(t, std::to_string(bis + 1) + "."));
}

// Each text attribute has a value of its own, so a test can tell from the printed texts which
// attributes a layout uses. ufaAttribute is pasted in directly after a closing quote and needs its
// own leading blank, as in " ufa=\"32\""; an empty string leaves the attribute out.
std::string kst(const std::string& ufaAttribute) {
    return "<boxKSt xpos=\"5\" verfuegung=\"Verf\" text2=\"T2\" text3=\"T3\" text3a=\"T3a\" text3b=\"T3b\" "
           "text6a=\"T6a\" text7a=\"T7a\" text10a=\"T10a\" text13a=\"T13a\" text15=\"T15\" fussnote1=\"F1\" "
           "fussnote2=\"F2\" erledigt=\"Erl\"" +
           ufaAttribute + "/>";
}

} // namespace

// Each disposition box parsed from a page description and rendered through
// the PDF channel: counts, fixed labels and the places the Parts name.
TEST(DispositionBox, LayoutsFromThePageDescription) {
    const std::vector<BoxCase> cases = {
        {"ESt with xpos only", "<boxEst xpos=\"0\"/>", 21, 10, 35,
         [](const Teile& t) {
             expectNumbers(t, 10);
             EXPECT_EQ((std::vector<std::string>{"nein", "ja", "ja", "nein"}), labels(t, JA_NEIN));
             // Only xpos is given in this case, so the heading is expected with empty text, still
             // as the first text child.
             expectHeading(t.texte[0], "");
             const DruckLinieWaagrecht* oben = dynamic_cast<const DruckLinieWaagrecht*>(t.linien[0]);
             ASSERT_NE(nullptr, oben);
             expectAt(oben, 1, 1, "top");
             EXPECT_DOUBLE_EQ(171.0, mm(oben->getLaenge()));
             EXPECT_NEAR(0.3, mm(oben->getDicke()), 1e-6);
             EXPECT_EQ(DruckLinie::DURCHGEZOGEN, oben->getLinienArt());
             const DruckLinieSenkrecht* links = dynamic_cast<const DruckLinieSenkrecht*>(t.linien[1]);
             ASSERT_NE(nullptr, links);
             EXPECT_EQ(90.0f, links->getWinkel());
             EXPECT_DOUBLE_EQ(41.0, mm(links->getLaenge()));
             for (const DruckText* text : t.texte) {
                 // The heading is the one bold, single-line text of this box, so it is left out by
                 // pointer comparison.
                 if (text != t.texte[0]) {
                     EXPECT_FALSE(text->isFett());
                     EXPECT_FALSE(text->isEinzeilig());
                     EXPECT_EQ(DruckText::SERIFENLOS, text->getSchriftArt());
                 }
             }
         }},
        {"ESt texts", "<boxEst xpos=\"3\" verfuegung=\"Verfuegung ESt\" erledigt=\"Erledigt\" text2=\"Zwei\" "
                      "text10=\"Zehn\" erfasst=\"Erfasst\"/>",
         21, 10, 35,
         [](const Teile& t) {
             expectHeading(t.texte[0], "Verfuegung ESt");
             // The single erledigt attribute is printed twice, once per half of the box; the last
             // argument of text() picks the occurrence in child order, 0 for the left and 1 for
             // the right.
             expectAt(text(t, "Erledigt", 0), 32, 17, "erledigt left");
             expectAt(text(t, "Erledigt", 1), 141, 17, "erledigt right");
             EXPECT_DOUBLE_EQ(28.0, mm(text(t, "Erledigt")->getBreite()));
             // The number starts at 4 mm and its text at 11 mm with a width of 23 mm, so the text
             // column ends at 34 mm. Item 1 below has its text only 3 mm after the number, exactly
             // the number's own width.
             expectItem(t, "2.", 4, 21, 11, 23);
             expectItem(t, "10.", 103, 36, 106, 30);
             expectItem(t, "1.", 24, 4, 27, 140);
             const DruckText* erfasst = text(t, "Erfasst");
             expectAt(erfasst, 3, 43, "erfasst");
             EXPECT_EQ(8.0f, erfasst->getFontGroesse());
         }},
        {"Fein", "<boxFein xpos=\"0\" erledigt=\"E\"/>", 23, 12, 39,
         [](const Teile& t) {
             expectNumbers(t, 12);
             expectAt(text(t, "12."), 103, 46, "item 12");
             expectItem(t, "11.", 104, 41, 111, 30);
             EXPECT_EQ((std::vector<std::string>{"nein", "ja", "ja", "nein"}), labels(t, JA_NEIN));
             expectAt(text(t, "E", 1), 141, 17, "erledigt right");
             EXPECT_DOUBLE_EQ(72.0, y(t.linien[7]));
         }},
        {"GewSt", "<boxGewSt xpos=\"0\" verfuegung=\"GewSt\" erledigt=\"E\"/>", 16, 6, 32,
         [](const Teile& t) {
             expectNumbers(t, 9);
             // Index 16 equals the number of lines in this box, and the GewStZer case likewise
             // uses index 9 with 9 lines. The cast yields null for any other kind of child, which
             // expectHeading reports.
             expectHeading(dynamic_cast<const DruckText*>(t.alle[16]), "GewSt");
             EXPECT_EQ((std::vector<std::string>{"nein", "ja", "ja", "nein", "ja", "nein"}), labels(t, JA_NEIN));
             expectAt(text(t, "E", 0), 41, 22, "erledigt left");
             expectAt(text(t, "E", 1), 106, 22, "erledigt right");
             expectItem(t, "6.", 70, 25, 73, 41);
         }},
        {"GewStZer", "<boxGewStZer xpos=\"0\" verfuegung=\"Zer\" text2a=\"A2\" text3a=\"A3\" text3b=\"B3\"/>", 9, 6,
         26,
         [](const Teile& t) {
             expectNumbers(t, 5);
             expectHeading(dynamic_cast<const DruckText*>(t.alle[9]), "Zer");
             EXPECT_EQ((std::vector<std::string>{"Nein", "Ja", "Ja", "Nein", "Ja", "Nein"}), labels(t, JA_NEIN));
             EXPECT_DOUBLE_EQ(72.0, x(text(t, "A2")));
             EXPECT_DOUBLE_EQ(53.0, x(text(t, "A3")));
             EXPECT_DOUBLE_EQ(104.0, x(text(t, "B3")));
             EXPECT_DOUBLE_EQ(3.0, mm(text(t, "4.")->getBreite()));
         }},
        {"KSt 32", kst(" ufa=\"32\""), 31, 19, 55,
         [](const Teile& t) {
             expectNumbers(t, 14);
             EXPECT_DOUBLE_EQ(155.0, y(t.linien[7]));
             expectAt(text(t, "F1"), 31, 149, "footnote 1");
             expectAt(text(t, "F2"), 31, 152, "footnote 2");
             EXPECT_NE(nullptr, text(t, "T6a"));
             EXPECT_NE(nullptr, text(t, "T10a"));
             // These attributes are set by kst() as well, but this layout must not print them. The
             // ufa 33 case differs: there T3 appears, while T3a and T6a do not.
             for (const char* unused : {"T3", "T3b", "T7a", "T15"}) {
                 EXPECT_EQ(nullptr, text(t, unused)) << unused;
             }
             expectAt(text(t, "Erl", 0), 54, 31, "erledigt left");
             expectAt(text(t, "Erl", 1), 136, 31, "erledigt right");
         }},
        {"KSt 33", kst(" ufa=\"33\""), 30, 17, 55,
         [](const Teile& t) {
             expectNumbers(t, 15);
             EXPECT_NE(nullptr, text(t, "T3"));
             EXPECT_NE(nullptr, text(t, "T13a"));
             EXPECT_EQ(nullptr, text(t, "T3a"));
             EXPECT_EQ(nullptr, text(t, "T6a"));
             EXPECT_NE(nullptr, text(t, "F1"));
         }},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope is declared before the rendering, so it is destroyed after it and the factory
        // set-up stays in place for as long as the box exists.
        BoxFactoryScope factory;
        const Gerendert g = rendere(c.element);
        // The pointers in t belong to the box held by g.rendering, so g has to live until the end
        // of the pass.
        const Teile& t = g.teile;
        EXPECT_EQ(c.linien, t.linien.size());
        EXPECT_EQ(c.rechtecke, t.rechtecke.size());
        EXPECT_EQ(c.texte, t.texte.size());
        EXPECT_EQ(c.linien + c.rechtecke + c.texte, t.alle.size());
        for (const DruckElement* e : t.alle) {
            // Holds for lines, rectangles and texts alike: each child is in the page-reserved mode
            // and has first page 0.
            EXPECT_EQ(DruckPosInfo::SEITE_RESERVIERT, e->getPosInfo().modus);
            EXPECT_EQ(0, e->getPosInfo().seiten.ersteSeite);
        }
        if (c.check) {
            c.check(t);
        }
    }
}

// Every ufa other than exactly "32" or "33" selects the general layout.
TEST(DispositionBox, CorporateTaxGeneralLayout) {
    // The values show that ufa is compared as text and not as a number: " 32" with a leading blank
    // and "032" would both read as 32, yet they get the general layout, just like a missing or
    // empty attribute.
    for (const char* ufa : {"", " ufa=\"\"", " ufa=\"30\"", " ufa=\" 32\"", " ufa=\"032\""}) {
        SCOPED_TRACE(ufa);
        BoxFactoryScope factory;
        const Gerendert g = rendere(kst(ufa));
        const Teile& t = g.teile;
        EXPECT_EQ(34u, t.linien.size());
        EXPECT_EQ(21u, t.rechtecke.size());
        EXPECT_EQ(59u, t.texte.size());
        expectNumbers(t, 16);
        const DruckLinie* tabBoden = t.linien[7];
        EXPECT_DOUBLE_EQ(150.0, y(tabBoden));
        EXPECT_DOUBLE_EQ(24.0, x(tabBoden));
        EXPECT_DOUBLE_EQ(118.0, mm(tabBoden->getLaenge()));
        // T6a and T10a belong to the ufa 32 layout, T3 and T13a to the ufa 33 layout, and the
        // footnotes to both; the general layout drops them although kst() sets them.
        for (const char* unused : {"F1", "F2", "T10a", "T13a", "T3", "T6a"}) {
            EXPECT_EQ(nullptr, text(t, unused)) << unused;
        }
        expectAt(text(t, "T3b"), 12, 46, "text3b");
        // item "2." with its checkbox: number, checkbox and text 4 mm apart
        const DruckText* zwei = text(t, "2.");
        expectAt(zwei, 4, 36, "2.");
        size_t i = 0;
        while (t.alle[i] != zwei) {
            ++i;
        }
        // The checkbox and the text must be the next two children after the number, at 8 and 12 mm
        // for a number at 4 mm.
        expectCheckbox(t.alle[i + 1], 8, 36);
        expectAt(t.alle[i + 2], 12, 36, "2. text");
        // The content ties the attribute text2 to item 2, which the position alone would not show.
        EXPECT_EQ("T2", dynamic_cast<const DruckText*>(t.alle[i + 2])->getText());
        // item "9." without a checkbox: the text 4 mm after the number
        expectItem(t, "9.", 85, 36, 89, 55);
        EXPECT_EQ(3u, labels(t, {"ja"}).size());
        EXPECT_EQ(3u, labels(t, {"nein"}).size());
    }
}
