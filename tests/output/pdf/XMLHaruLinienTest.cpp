/*
 * Checks lines, separators and rectangles built from XML attributes, including their defaults and
 * the values they fall back to. All cases stand in one table. The loop at the end turns each of
 * them into the general element case of the test support and has it rendered and compared. None of
 * these elements reads a variable, so the variables are left empty there.
 */
#include "output/support/PdfTestSupport.h"

#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckTrennlinie.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace outputtest;

namespace {

// Has no field for variables, unlike the element case it is copied into.
struct GraphicCase {
    const char* name;
    const char* element;
    std::function<void(DruckElement*)> check; // null: nothing drawn
    std::vector<const char*> errors;           // in this order
};

} // namespace

TEST(XMLHaruGraphics, LinesSeparatorsAndRectangles) {
    const std::vector<GraphicCase> cases = {
        {"line", "<linie laenge=\"50\" xpos=\"20\"/>",
         [](DruckElement* e) {
             DruckLinieWaagrecht* l = dynamic_cast<DruckLinieWaagrecht*>(e);
             ASSERT_NE(nullptr, l);
             EXPECT_DOUBLE_EQ(50.0, mm(l->getLaenge()));
             // Without dicke a line gets thickness 0, while a separator gets 0.5 mm. A negative
             // dicke falls back to the same value as a missing one, and the message names it.
             EXPECT_DOUBLE_EQ(0.0, mm(l->getDicke()));
             EXPECT_EQ(DruckLinie::DURCHGEZOGEN, l->getLinienArt());
             EXPECT_EQ(0.0f, l->getWinkel());
             const DruckPosInfo& p = l->getPosInfo();
             // This mode is expected from xpos alone. A line marked as page-bound is refused
             // further down, even with both positions given.
             EXPECT_EQ(DruckPosInfo::INHALT_RESERVIERT, p.modus);
             EXPECT_EQ(0, p.seiten.ersteSeite);
             EXPECT_EQ(0, p.seiten.letzteSeite);
             EXPECT_DOUBLE_EQ(20.0, mm(p.x));
             // No ypos is given, and y is then a percentage of 100 rather than a length. That is
             // why unit and value are read directly here and not through mm().
             EXPECT_TRUE(p.y.isProzent());
             EXPECT_DOUBLE_EQ(100.0, p.y.getWert());
         },
         {}},
        {"line in points", "<linie laenge=\"5\" xpos=\"0\" dicke=\"1p\" stil=\"GESTRICHELT\"/>",
         [](DruckElement* e) {
             DruckLinie* l = dynamic_cast<DruckLinie*>(e);
             // The suffix in "1p" selects points. Unit and value are compared separately, which
             // shows that the 1 is stored as given and not converted to millimetres.
             EXPECT_EQ(DruckPosition::PT, l->getDicke().getEinheit());
             EXPECT_DOUBLE_EQ(1.0, l->getDicke().getWert());
             EXPECT_EQ(DruckLinie::GESTRICHELT, l->getLinienArt());
         },
         {}},
        {"line with comma", "<linie laenge=\"5\" xpos=\"0\" dicke=\"0,3\" stil=\"gestrichelt\"/>",
         [](DruckElement* e) {
             DruckLinie* l = dynamic_cast<DruckLinie*>(e);
             // The comma in "0,3" counts as a decimal separator. The case after this one accepts
             // "0.4 mm" with the unit written out.
             EXPECT_DOUBLE_EQ(0.3, mm(l->getDicke()));
             // The border attribute rahmenstil takes the same lower-case word in the tests for
             // plain texts, so the two attributes must not be assumed to share one lookup.
             EXPECT_EQ(DruckLinie::DURCHGEZOGEN, l->getLinienArt()); // case matters for lines
         },
         {"Unknown line type given: gestrichelt. Ignoring it..."}},
        {"line with unit text", "<linie laenge=\"5\" xpos=\"0\" dicke=\"0.4 mm\"/>",
         [](DruckElement* e) { EXPECT_DOUBLE_EQ(0.4, mm(dynamic_cast<DruckLinie*>(e)->getDicke())); },
         {}},
        {"line with negative thickness", "<linie laenge=\"5\" xpos=\"0\" dicke=\"-1\"/>",
         [](DruckElement* e) { EXPECT_DOUBLE_EQ(0.0, mm(dynamic_cast<DruckLinie*>(e)->getDicke())); },
         {"Negative Liniendicke >-1< - verwende 0 mm"}},
        {"line without xpos", "<linie laenge=\"50\"/>", nullptr,
         {"No x-position specified in format info Ignoring output",
          "Positionsermittlung fuer die Ausgabe von >XMLHaruDruckLinie< fehlgeschlagen - Ausgabe wird ignoriert"}},
        {"page-bound line", "<linie laenge=\"50\" xpos=\"1\" ypos=\"1\" istStatischeAusgabe=\"true\"/>", nullptr,
         {"Linie ist als \"statisch zu drucken\" markiert, wird jedoch nicht unterstuetzt! - Ausgabe wird ignoriert.",
          "Positionsermittlung fuer die Ausgabe von >XMLHaruDruckLinie< fehlgeschlagen"}},
        {"line without length", "<linie xpos=\"1\"/>", nullptr, {"no length specified - ignoring field..."}},
        {"separator", "<trennlinie/>",
         [](DruckElement* e) {
             DruckTrennlinie* t = dynamic_cast<DruckTrennlinie*>(e);
             ASSERT_NE(nullptr, t);
             EXPECT_DOUBLE_EQ(0.5, mm(t->getDicke()));
             EXPECT_EQ(DruckLinie::DURCHGEZOGEN, t->getLinienArt());
             // The separator has no laenge attribute in these cases. Its length is a percentage,
             // so unit and value are checked one after the other.
             EXPECT_TRUE(t->getLaenge().isProzent());
             EXPECT_DOUBLE_EQ(100.0, t->getLaenge().getWert());
             // The default spacing is uneven: 10 mm before the separator and 5 mm after it.
             EXPECT_DOUBLE_EQ(10.0, mm(t->getAbstandDavor()));
             EXPECT_DOUBLE_EQ(5.0, mm(t->getAbstandDanach()));
         },
         {}},
        {"separator thickness and style", "<trennlinie dicke=\"2\" stil=\"GEPUNKTET\"/>",
         [](DruckElement* e) {
             DruckTrennlinie* t = dynamic_cast<DruckTrennlinie*>(e);
             EXPECT_DOUBLE_EQ(2.0, mm(t->getDicke()));
             EXPECT_EQ(DruckLinie::GEPUNKTET, t->getLinienArt());
         },
         {}},
        {"separator with faults", "<trennlinie dicke=\"-0.2\" stil=\"GRAU\"/>",
         [](DruckElement* e) {
             DruckTrennlinie* t = dynamic_cast<DruckTrennlinie*>(e);
             // -0.2 leads back to the separator's own default of 0.5 mm, not to 0 as for a line.
             // The style fault in the same element is reported second.
             EXPECT_DOUBLE_EQ(0.5, mm(t->getDicke()));
             EXPECT_EQ(DruckLinie::DURCHGEZOGEN, t->getLinienArt());
         },
         {"Negative Liniendicke >-0.2< - verwende 0.5 mm", "Unknown line type given: GRAU. Ignoring it..."}},
        {"separator page-bound without ypos", "<trennlinie istStatischeAusgabe=\"true\" xpos=\"1\"/>", nullptr,
         {"enthaelt jedoch keine ypos!",
          "Positionsermittlung fuer die Ausgabe von >XMLHaruDruckTrennlinie< fehlgeschlagen - Ausgabe wird ignoriert"}},
        {"rectangle", "<rechteck breite=\"30\" hoehe=\"10\" xpos=\"5\" ypos=\"5\"/>",
         [](DruckElement* e) {
             DruckRechteck* r = dynamic_cast<DruckRechteck*>(e);
             ASSERT_NE(nullptr, r);
             EXPECT_DOUBLE_EQ(30.0, mm(r->getBreite()));
             EXPECT_DOUBLE_EQ(10.0, mm(r->getHoehe()));
             // The rectangle stays in the flow although ypos is 5: x keeps its 5 mm, but y is
             // expected as 0. Still, ypos cannot be left out, since the next case is refused for
             // lack of it.
             EXPECT_EQ(DruckPosInfo::FLIESSEND, r->getPosInfo().modus);
             EXPECT_DOUBLE_EQ(5.0, mm(r->getPosInfo().x));
             EXPECT_DOUBLE_EQ(0.0, mm(r->getPosInfo().y));
         },
         {}},
        {"rectangle without ypos", "<rechteck breite=\"30\" hoehe=\"10\" xpos=\"5\"/>", nullptr,
         {"Rechteck benoetigt Angaben x,y,breite,hoehe - wird ignoriert"}},
    };
    for (const GraphicCase& c : cases) {
        // The braces fill the fields by position, so the empty variables have to stand third,
        // between the element and its check.
        runElementCase({c.name, c.element, {}, c.check, c.errors});
    }
}
