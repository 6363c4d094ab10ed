/*
 * Checks how table rows, column definitions and columns work together. A tabellenzeile installs
 * column information on the print stack of the channel, a spaltedef stores its position and width
 * there, and a spalte looks its definition up by ID and is added to the row which that information
 * belongs to. The information outlives its row and node, so the order in which templates are
 * rendered decides where a column goes. The tests therefore look at the resulting rows, at the log
 * and in two places at the stack itself.
 */
#include "output/support/PdfTestSupport.h"

#include "druck/DruckSpalte.h"
#include "druck/DruckSpaltenInfo.h"
#include "druck/DruckText.h"
#include "druck/DruckZeile.h"
#include "output/pdf/DruckSpalteDef.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Returns null for a null container, an index past the end or a child of another type. Calls can
// therefore be nested, row to column to text, with a single check at the end.
template <class T>
T* child(const DruckContainer* container, size_t n) {
    return container != nullptr && n < container->getAnzahlKinder()
               ? dynamic_cast<T*>(container->getKinder()[n].get())
               : nullptr;
}

// A table row with the definition a (xpos 10, breite 40) and one column on it.
std::string tableWith(const std::string& column) {
    // The template is closed here, so callers may append further ones to the result. An empty
    // column gives a row that holds just the definition.
    return "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\" breite=\"40\" xpos=\"10\"/>" + column +
           "</tabellenzeile></vorlage>";
}

// Returns the width in millimetres of the first text in the first column, or -1 if row, column or
// text is missing. No expected width is negative, so a lost text fails the comparison instead of
// crashing.
double textWidthInColumn(const std::string& column) {
    PdfFactoryScope factory;
    PdfRendering rendering(tableWith(column));
    rendering.render("v", {{"w", "x"}});
    DruckSpalte* spalte = child<DruckSpalte>(rendering.elementAs<DruckZeile>(), 0);
    DruckText* text = child<DruckText>(spalte, 0);
    return text != nullptr ? mm(text->getBreite()) : -1.0;
}

} // namespace

TEST(XMLHaruTabellen, AColumnStandsAtItsDefinitionAndPassesItsWidth) {
    PdfFactoryScope factory;
    PdfRendering rendering(tableWith("<spalte spalte-ref=\"a\"><text inhalt=\"w\"/></spalte>"));
    rendering.render("v", {{"w", "Wert"}});
    DruckZeile* zeile = rendering.elementAs<DruckZeile>();
    ASSERT_NE(nullptr, zeile);
    ASSERT_EQ(1u, zeile->getAnzahlKinder());
    DruckSpalte* spalte = child<DruckSpalte>(zeile, 0);
    ASSERT_NE(nullptr, spalte);
    // The column itself has no xpos. The 10 comes from the definition, as does the 40 for the
    // text, which has no breite of its own.
    EXPECT_DOUBLE_EQ(10.0, mm(spalte->getPosInfo().x));
    DruckText* text = child<DruckText>(spalte, 0);
    ASSERT_NE(nullptr, text);
    EXPECT_DOUBLE_EQ(40.0, mm(text->getBreite()));
    EXPECT_EQ("Wert", text->getText());

    // The width holds for that rendering only: the cached tag keeps no width.
    PdfRendering again(tableWith("<spalte spalte-ref=\"a\"/>") +
                       "<vorlage ID=\"w\"><text inhalt=\"w\"/></vorlage>");
    ScopedLogCapture capture(Level::Error);
    // Only template "w" is rendered, which has no column around its text. Had the 40 from the
    // first rendering been kept, the text would print and the expected error would be missing.
    again.render("w", {{"w", "x"}});
    EXPECT_TRUE(capture.sink().contains(Level::Error, "No width specified"));
}

TEST(XMLHaruTabellen, EffectiveWidthOfColumnsAndTheirTexts) {
    // Column (50) and text (60) both ask for more than the 40 of the definition, and the text ends
    // up with 40.
    EXPECT_DOUBLE_EQ(40.0, textWidthInColumn("<spalte spalte-ref=\"a\" breite=\"50\"><text inhalt=\"w\" breite=\"60\"/>"
                                             "</spalte>"));
    // The column's own 30 is below the 40 of the definition, and here the text keeps its 60.
    EXPECT_DOUBLE_EQ(60.0, textWidthInColumn("<spalte spalte-ref=\"a\" breite=\"30\"><text inhalt=\"w\" breite=\"60\"/>"
                                             "</spalte>"));
    // Without a breite on the text, the column's 30 is passed on in place of the 40 from the
    // definition.
    EXPECT_DOUBLE_EQ(30.0, textWidthInColumn("<spalte spalte-ref=\"a\" breite=\"30\"><text inhalt=\"w\"/></spalte>"));
    // A text narrower than its column keeps its own width.
    EXPECT_DOUBLE_EQ(25.0, textWidthInColumn("<spalte spalte-ref=\"a\"><text inhalt=\"w\" breite=\"25\"/></spalte>"));
}

TEST(XMLHaruTabellen, ColumnReferencesAndTheirFaults) {
    struct Case {
        const char* name;
        const char* formats;
        // For spalte-refvar these hold the column ID under the name given in the attribute: with v
        // set to "b", the column looks for definition b.
        PdfRendering::variables_t variables;
        size_t rowChildren; // of the first row
        double firstColumnX;  // millimetres, or -1
        // Null demands an empty log. Otherwise exactly one record is allowed, and it must contain
        // this text.
        const char* error;
    };
    // In the first case v names b, which is not defined, so the column can only appear if
    // spalte-ref is used. In the second, the character \032 between a and b has to be dropped for
    // the definition ab to be found. The escape must stay octal: it ends after three digits,
    // whereas a hexadecimal one would swallow the b.
    const Case cases[] = {
        {"ref wins over refvar",
         "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\" breite=\"4\" xpos=\"1\"/>"
         "<spalte spalte-ref=\"a\" spalte-refvar=\"v\"/></tabellenzeile></vorlage>",
         {{"v", "b"}}, 1, 1, nullptr},
        {"refvar read without guards",
         "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"ab\" breite=\"4\" xpos=\"3\"/>"
         "<spalte spalte-refvar=\"v\"/></tabellenzeile></vorlage>",
         {{"v", "a\032b"}}, 1, 3, nullptr},
        {"refvar names a missing definition",
         "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\"/><spalte spalte-refvar=\"v\"/></tabellenzeile>"
         "</vorlage>",
         {{"v", "b"}}, 0, -1,
         "Keine passende Definition zu Spaltenid-Ref 'v=[1 Zeichen]' gefunden! - ignoring data..."},
        {"refvar missing",
         "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\"/><spalte spalte-refvar=\"v\"/></tabellenzeile>"
         "</vorlage>",
         {}, 0, -1, "Spaltenid-RefVar (de-ref) nicht in Ausgabeknoten 'v' gefunden! - ignoring data..."},
        {"no reference",
         "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\"/><spalte/></tabellenzeile></vorlage>", {}, 0, -1,
         "Spaltenid-Ref nicht gesetzt! - ignoring data"},
        {"no table row before", "<vorlage ID=\"v\"><zeile xpos=\"0\"><spalte spalte-ref=\"a\"/></zeile></vorlage>", {},
         0, -1, "keine Spalten-Information auf Stack gefunden!"},
        {"definition without table row", "<vorlage ID=\"v\"><spaltedef spaltenid=\"a\"/></vorlage>", {}, 0, -1,
         "Kein passendes Stack-Element gefunden!"},
        {"later definition wins",
         "<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\" xpos=\"1\"/><spaltedef spaltenid=\"a\" "
         "xpos=\"7\"/><spalte spalte-ref=\"a\"/></tabellenzeile></vorlage>",
         {}, 1, 7, nullptr},
        {"unusable child", "<vorlage ID=\"v\"><zeile xpos=\"0\"><vorlage ID=\"innen\"/><trennlinie/></zeile></vorlage>",
         {}, 1, -1, "Got an unknown Element within <harudruckzeile>. Ignoring it..."},
        {"row without xpos", "<vorlage ID=\"v\"><zeile/></vorlage>", {}, 0, -1, "No x-position specified for HaruDruckZeile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfFactoryScope factory;
        PdfRendering rendering(c.formats);
        // Captures from Error upwards, so warnings and infos do not disturb the count of exactly
        // one record.
        ScopedLogCapture capture(Level::Error);
        rendering.render("v", c.variables);
        DruckZeile* zeile = rendering.elementAs<DruckZeile>();
        // A row that was never created counts as one without children, so both are expected as 0.
        EXPECT_EQ(c.rowChildren, zeile != nullptr ? zeile->getAnzahlKinder() : 0u);
        if (c.error != nullptr) {
            EXPECT_EQ(1u, capture.sink().records().size());
            EXPECT_TRUE(capture.sink().contains(Level::Error, c.error));
        } else {
            EXPECT_TRUE(capture.sink().records().empty());
        }
        if (c.firstColumnX >= 0) {
            // This ASSERT stands in the test body itself, so a missing column ends the test and
            // the remaining cases are not run.
            ASSERT_NE(nullptr, child<DruckSpalte>(zeile, 0));
            EXPECT_DOUBLE_EQ(c.firstColumnX, mm(child<DruckSpalte>(zeile, 0)->getPosInfo().x));
        }
    }
}

TEST(XMLHaruTabellen, AColumnIdFromTheContextStaysOutOfTheLog) {
    // Has 19 characters. The log may give that length in place of the value, as in feld.wert=[19
    // Zeichen].
    const std::string marker = "Spalte-91d4-Kontext";
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"v\"><tabellenzeile><spaltedef spaltenid=\"a\"/>"
                           "<spalte spalte-refvar=\"feld.wert\"/></tabellenzeile></vorlage>");
    // Captures from Info, so the search for the marker also covers messages below the expected
    // error.
    ScopedLogCapture capture(Level::Info);
    rendering.render("v", {{"feld.wert", marker}});
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Spaltenid-Ref 'feld.wert=[19 Zeichen]' gefunden!"));
    EXPECT_EQ(0u, vemo::test::countWithText(capture.sink(), marker));
}

TEST(XMLHaruTabellen, ColumnsGoToTheLastTableRow) {
    PdfFactoryScope factory;
    // The table row is built without a column of its own, so the child counted in it later can
    // only come from the plain row.
    PdfRendering rendering(tableWith("") + "<vorlage ID=\"zeile\"><zeile xpos=\"0\"><spalte spalte-ref=\"a\">"
                                           "<text inhalt=\"w\"/></spalte></zeile></vorlage>"
                                           "<vorlage ID=\"zweite\"><tabellenzeile><spalte spalte-ref=\"a\"/>"
                                           "</tabellenzeile></vorlage>");
    ScopedLogCapture capture(Level::Error);
    // All three nodes go through one call in this order: the first defines a, the second uses it
    // from a plain row, and the third starts a new table row in which a is unknown.
    rendering.render({rendering.node("v"), rendering.node("zeile", {{"w", "x"}}), rendering.node("zweite")});
    // Makes the three indexes below valid.
    ASSERT_EQ(3u, rendering.document()->getAnzahlKinder());
    DruckZeile* tabelle = rendering.elementAs<DruckZeile>(0);
    DruckZeile* zeile = rendering.elementAs<DruckZeile>(1);
    DruckZeile* zweite = rendering.elementAs<DruckZeile>(2);
    EXPECT_EQ(1u, tabelle->getAnzahlKinder()); // the column of the plain row
    EXPECT_EQ(0u, zeile->getAnzahlKinder());
    EXPECT_EQ(0u, zweite->getAnzahlKinder()); // a new table row starts with no definitions
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Keine passende Definition zu Spaltenid-Ref 'a' gefunden!"));
}

TEST(XMLHaruTabellen, AColumnAfterATableRowThatWasNotPlacedAddsNothing) {
    PdfFactoryScope factory;
    // The table row is page-bound but has no xpos, so its placement fails. A definition and a
    // column then follow outside of it.
    PdfRendering rendering("<vorlage ID=\"v\"><tabellenzeile istStatischeAusgabe=\"true\">"
                           "<spaltedef spaltenid=\"a\"/></tabellenzeile>"
                           "<spaltedef spaltenid=\"a\"/><spalte spalte-ref=\"a\"><text inhalt=\"w\"/></spalte>"
                           "</vorlage>");
    ScopedLogCapture capture(Level::Error);
    rendering.render("v", {{"w", "x"}});
    EXPECT_EQ(0u, rendering.document()->getAnzahlKinder());
    EXPECT_TRUE(capture.sink().contains(Level::Error, "enthaelt jedoch keine xpos!"));
    // The column gets the same message as in a template without any table row, although the
    // information object is on the stack, as checked below.
    EXPECT_TRUE(capture.sink().contains(Level::Error, "keine Spalten-Information auf Stack gefunden!"));
    vemo::print::druck::DruckSpaltenInfo* info =
        dynamic_cast<vemo::print::druck::DruckSpaltenInfo*>(rendering.channel->getDruckStack()->get());
    ASSERT_NE(nullptr, info); // installed all the same; the definition after it was stored
    EXPECT_EQ(1u, info->getSpaltenDefs().size());
}

// Index 0 has to be the table row and index 1 the plain one, as in the template, even though the
// table row is added only after its children.
TEST(XMLHaruTabellen, ATableRowAddsItsRowAfterItsChildrenAndARowBefore) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"v\"><tabellenzeile platzDavor=\"3\"><spaltedef spaltenid=\"a\" xpos=\"2\" "
                           "breite=\"9\"/><spalte spalte-ref=\"a\"/><spalte spalte-ref=\"a\"/></tabellenzeile>"
                           "<zeile xpos=\"0\" platzDanach=\"4\"><trennlinie/><trennlinie/></zeile></vorlage>");
    rendering.render("v");
    DruckZeile* tabelle = rendering.elementAs<DruckZeile>(0);
    DruckZeile* zeile = rendering.elementAs<DruckZeile>(1);
    ASSERT_NE(nullptr, tabelle);
    ASSERT_NE(nullptr, zeile);
    // Both columns refer to the same definition. Using it once does not consume it.
    EXPECT_EQ(2u, tabelle->getAnzahlKinder());
    EXPECT_EQ(2u, zeile->getAnzahlKinder());
    EXPECT_DOUBLE_EQ(3.0, mm(tabelle->getAbstandDavor()));
    EXPECT_DOUBLE_EQ(4.0, mm(zeile->getAbstandDanach()));
    // The definition holds the table row's placement and is never added anywhere.
    vemo::print::druck::DruckSpaltenInfo* info =
        dynamic_cast<vemo::print::druck::DruckSpaltenInfo*>(rendering.channel->getDruckStack()->get());
    // Filled by getSpaltenDef(), whose return value tells whether the ID was found.
    BaseIntrusivePtr<DruckElement> definition;
    ASSERT_TRUE(info->getSpaltenDef("a", definition));
    vemo::print::druck::DruckSpalteDef* def = dynamic_cast<vemo::print::druck::DruckSpalteDef*>(definition.get());
    ASSERT_NE(nullptr, def);
    // The width is compared as a plain whole number, while the position needs mm() like other
    // lengths.
    EXPECT_EQ(9u, def->getBreite());
    EXPECT_DOUBLE_EQ(2.0, mm(def->getX()));
    // The plain row was rendered afterwards and has not taken over the information, which still
    // refers to the table row.
    EXPECT_EQ(info->getZeilenKinder(), static_cast<DruckContainer*>(tabelle));
}
