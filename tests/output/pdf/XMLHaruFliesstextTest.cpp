/*
 * Checks text boxes and freely placed, rotatable texts, each built from one XML element. The tests
 * are tables of cases that are handed one after the other to a runner from the test support. A
 * case holds the element, its variables, a check on the resulting print element and the expected
 * messages. A null check marks input that must not produce an element.
 */
#include "output/support/PdfTestSupport.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace outputtest;

namespace {

// Takes the whole table as one argument, so a test can pass its cases as a braced list without
// declaring a variable.
void runCases(const std::vector<ElementCase>& cases) {
    for (const ElementCase& c : cases) {
        runElementCase(c);
    }
}

// Gives null for a null pointer as well as for an element of another type, so one null check
// covers both.
DruckFliesstextBox* box(DruckElement* e) { return dynamic_cast<DruckFliesstextBox*>(e); }
DruckTextFrei* frei(DruckElement* e) { return dynamic_cast<DruckTextFrei*>(e); }

} // namespace

TEST(XMLHaruDruckFliesstextBox, BoxesFromTheirAttributes) {
    runCases({
        {"two texts", "<box breite=\"80\"><text inhalt=\"a\" breite=\"80\"/><text inhalt=\"b\" breite=\"80\"/></box>",
         {{"a", "eins"}, {"b", "zwei"}},
         [](DruckElement* e) {
             // An ASSERT in a lambda leaves just that lambda. It still keeps the lines below from
             // using a null box.
             ASSERT_NE(nullptr, box(e));
             EXPECT_DOUBLE_EQ(80.0, mm(box(e)->getBreite()));
             // Fixes the number of children before they are read by index. Their order follows the
             // order of the texts in the XML.
             ASSERT_EQ(2u, box(e)->getAnzahlKinder());
             EXPECT_EQ("eins", dynamic_cast<DruckText*>(box(e)->getKinder()[0].get())->getText());
             EXPECT_EQ("zwei", dynamic_cast<DruckText*>(box(e)->getKinder()[1].get())->getText());
             EXPECT_EQ(DruckAttribute::RAHMEN_KEIN, box(e)->getRahmen());
             EXPECT_DOUBLE_EQ(0.0, mm(box(e)->getMinHoehe()));
         },
         {}},
        {"words in lower case", "<box breite=\"10\" rahmen=\"0.5\" rahmenstil=\"gepunktet\" ausrichtung=\"zentriert\" "
                                "rand=\"0\" minhoehe=\"25\"/>",
         {},
         [](DruckElement* e) {
             // A single number is read as the thickness, here 0.5 mm, and the border is expected
             // as 0x2f. The form with four values, 1;0;1;0, leads to 0x23 in the tests for plain
             // texts.
             EXPECT_EQ(0x2f, box(e)->getRahmen());
             EXPECT_DOUBLE_EQ(0.5, mm(box(e)->getRahmenDicke()));
             EXPECT_EQ(DruckLinie::GEPUNKTET, box(e)->getRahmenLinienArt());
             EXPECT_EQ(DruckAttribute::AUSRICHTUNG_ZENTRIERT, box(e)->getAusrichtung());
             EXPECT_DOUBLE_EQ(0.0, mm(box(e)->getRand()));
             EXPECT_DOUBLE_EQ(25.0, mm(box(e)->getMinHoehe()));
         },
         {}},
        {"ignored values", "<box breite=\"10\" rand=\"-1\" minhoehe=\"0\" rahmen=\"1;2\" ausrichtung=\"rechts\"/>", {},
         [](DruckElement* e) {
             // The margin of -1 and the minimum height of 0 both end at 0 mm, and no message is
             // expected for either. Just the faulty border has to show up in the log.
             EXPECT_DOUBLE_EQ(0.0, mm(box(e)->getRand()));
             EXPECT_DOUBLE_EQ(0.0, mm(box(e)->getMinHoehe()));
             // Two values are neither the single thickness nor the list of four used elsewhere, so
             // 1;2 is refused as a whole and no border is set.
             EXPECT_EQ(DruckAttribute::RAHMEN_KEIN, box(e)->getRahmen());
             EXPECT_EQ(DruckAttribute::AUSRICHTUNG_RECHTS, box(e)->getAusrichtung());
         },
         {"Unknown border type given: 1;2. Ignoring it..."}},
        {"without width", "<box><text inhalt=\"a\" breite=\"5\"/><vorlage ID=\"fremd\"/></box>", {{"a", "x"}},
         [](DruckElement* e) {
             // A missing width is logged as an error, yet the box is still delivered with width 0.
             // A plain text without a width is dropped instead.
             EXPECT_DOUBLE_EQ(0.0, mm(box(e)->getBreite()));
             // Of the two children only the text is kept. The nested vorlage causes the second of
             // the expected messages.
             EXPECT_EQ(1u, box(e)->getAnzahlKinder());
         },
         {"Fliesstextbox muss Breite gesetzt haben!",
          "Got an unknown child element within <XMLHaruDruckFliesstextBox>. Ignored..."}},
        {"placement refused", "<box breite=\"10\" istStatischeAusgabe=\"true\"/>", {}, nullptr,
         {"enthaelt jedoch keine xpos!",
          "Positionsermittlung fuer die Ausgabe von Fliestesxtrahmen fehlgeschlagen - Ausgabe wird ignoriert"}},
    });
}

// Absolute printing is refused from either side: druckAbsolut "ja" in the context wins over the
// attribute "false", and the attribute "true" stands against "nein" in the context.
TEST(XMLHaruDruckTextFrei, FreeTextsFromTheirAttributes) {
    // The refusals also pin the order of the checks. An element lacking both winkel and xpos
    // expects just the message about winkel, and one lacking breite and both positions expects
    // just the one about breite.
    runCases({
        {"page-bound and rotated", "<textfrei inhalt=\"z\" winkel=\"90\" breite=\"10\" xpos=\"20\" ypos=\"30\"/>",
         {{"z", "42"}},
         [](DruckElement* e) {
             ASSERT_NE(nullptr, frei(e));
             EXPECT_EQ("42", frei(e)->getText());
             EXPECT_EQ(8.0f, frei(e)->getFontGroesse());
             EXPECT_EQ(DruckText::SERIFENLOS, frei(e)->getSchriftArt());
             EXPECT_FALSE(frei(e)->isFett());
             EXPECT_EQ(DruckFarbe::SCHWARZ, frei(e)->getFarbe());
             EXPECT_EQ(90.0f, frei(e)->getWinkel());
             // No istStatischeAusgabe is given here, and the text is bound to the page. The case
             // "in the flow" has to set the attribute to false to get the other mode, in which
             // xpos may be missing but ypos may not.
             EXPECT_EQ(DruckPosInfo::SEITE, frei(e)->getPosInfo().modus);
             EXPECT_DOUBLE_EQ(20.0, mm(frei(e)->getPosInfo().x));
             EXPECT_DOUBLE_EQ(30.0, mm(frei(e)->getPosInfo().y));
         },
         {}},
        {"colour and bold", "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" xpos=\"1\" ypos=\"1\" farbe=\"rot\" "
                            "fett=\"true\" fontgroesse=\"14\"/>",
         {{"z", "x"}},
         [](DruckElement* e) {
             // The colour is given as "rot" in lower case and still found. The next case expects
             // BLAU in its message although the attribute says "blau".
             EXPECT_EQ(DruckFarbe::ROT, frei(e)->getFarbe());
             EXPECT_TRUE(frei(e)->isFett());
             EXPECT_EQ(14.0f, frei(e)->getFontGroesse());
             // An angle of 0 is a valid value and differs from a missing winkel, which stops the
             // output.
             EXPECT_EQ(0.0f, frei(e)->getWinkel());
         },
         {}},
        {"unknown colour", "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" xpos=\"1\" ypos=\"1\" farbe=\"blau\"/>",
         {{"z", "x"}}, [](DruckElement* e) { EXPECT_EQ(DruckFarbe::SCHWARZ, frei(e)->getFarbe()); },
         {"Unknown color given: BLAU. Ignoring it..."}},
        {"in the flow", "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" ypos=\"1\" istStatischeAusgabe=\"false\"/>",
         {{"z", "x"}}, [](DruckElement* e) { EXPECT_EQ(DruckPosInfo::FLIESSEND, frei(e)->getPosInfo().modus); }, {}},
        {"checks in order", "<textfrei inhalt=\"z\" breite=\"1\" xpos=\"1\"/>", {{"z", "x"}}, nullptr,
         {"Attribut >winkel< nicht definiert fuer die Variable >z< - Ausgabe wird ignoriert"}},
        {"without width", "<textfrei inhalt=\"z\" winkel=\"1\"/>", {{"z", "x"}}, nullptr,
         {"Attribut >breite< nicht definiert fuer die Variable >z<"}},
        {"without ypos in the flow", "<textfrei inhalt=\"z\" winkel=\"1\" breite=\"1\" istStatischeAusgabe=\"false\"/>",
         {{"z", "x"}}, nullptr, {"Attribut >ypos< nicht definiert fuer die Variable >z<"}},
        {"without content", "<textfrei winkel=\"1\"/>", {}, nullptr,
         {"no content variable specified - ignoring field..."}},
        {"missing value", "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" xpos=\"1\" ypos=\"1\"/>", {}, nullptr,
         {"Kein Wert mit Schluessel=\"z\" im Context mit ID=1 definiert. Ignoring this entry!"}},
        {"missing value ignored",
         "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" xpos=\"1\" ypos=\"1\" ignoriereKeinInhalt=\"true\"/>", {},
         nullptr, {}},
        {"absolute by context",
         "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" xpos=\"1\" ypos=\"1\" druckAbsolut=\"false\"/>",
         {{"z", "x"}, {"druckAbsolut", "ja"}}, nullptr,
         {">XMLHaruDruckTextFrei< kann nicht absolut gedruckt werden - Ausgabe von >z< wird ignoriert"}},
        {"absolute attribute stays", "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" xpos=\"1\" ypos=\"1\" "
                                     "druckAbsolut=\"true\"/>",
         {{"z", "x"}, {"druckAbsolut", "nein"}}, nullptr, {"kann nicht absolut gedruckt werden"}},
        {"without xpos", "<textfrei inhalt=\"z\" winkel=\"0\" breite=\"1\" ypos=\"1\"/>", {{"z", "x"}}, nullptr,
         {"enthaelt jedoch keine xpos!",
          "Positionsermittlung fuer die Ausgabe von >z< fehlgeschlagen - Ausgabe wird ignoriert"}},
    });
}
