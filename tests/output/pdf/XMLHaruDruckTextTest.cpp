/*
 * Turns small XML templates into print documents and checks which text element comes out and what
 * is logged on the way. Most cases stand in one table and go through a shared runner, which wraps
 * the element in a template with ID "v", renders it with the case's variables and then compares
 * document and log. Two separate tests cover what the table has no place for: a variable stored as
 * an int, and texts nested in a row.
 */
#include "output/support/PdfTestSupport.h"

#include "druck/DruckText.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckZeile.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

struct LogExpectation {
    Level level;
    // Looked up together with the level, so the right words logged at another level do not satisfy
    // the case.
    const char* text;
};

struct TextCase {
    const char* name;
    const char* element; // inside <vorlage ID="v">
    // Keys are the names that inhalt refers to. Some cases set feld.kennung or
    // feld.kennzahlIgnoriert instead, which changes the message expected for a missing value.
    PdfRendering::variables_t variables;
    std::function<void(DruckText*)> check; // null: nothing printed
    // An empty list demands that nothing at all was captured. A filled list only demands that each
    // entry is present: further records pass, and the order is not compared.
    std::vector<LogExpectation> logs;
};

// Each case gets its own factory scope and rendering. A failed ASSERT leaves just this function,
// so the log checks of that case are skipped while the calling loop goes on with the next one.
void runCase(const TextCase& c) {
    SCOPED_TRACE(c.name);
    PdfFactoryScope factory;
    PdfRendering rendering(std::string("<vorlage ID=\"v\">") + c.element + "</vorlage>");
    // Starts after the rendering object exists, so anything logged while constructing it does not
    // count for the case.
    ScopedLogCapture capture(Level::Info);
    rendering.render("v", c.variables);
    DruckText* text = rendering.elementAs<DruckText>();
    // A check function stands for exactly one element in the document. The pointer is asserted
    // first because the checks dereference it straight away.
    if (c.check) {
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(1u, rendering.document()->getAnzahlKinder());
        c.check(text);
    } else {
        EXPECT_EQ(0u, rendering.document()->getAnzahlKinder());
    }
    for (const LogExpectation& log : c.logs) {
        EXPECT_TRUE(capture.sink().contains(log.level, log.text)) << log.text;
    }
    if (c.logs.empty()) {
        // The streamed message is evaluated only when the expectation fails, and then there is at
        // least one record, so front() has something to return.
        EXPECT_TRUE(capture.sink().records().empty()) << capture.sink().records().front().line;
    }
}

} // namespace

TEST(XMLHaruDruckText, BuildsTheTextFromItsAttributes) {
    const std::vector<TextCase> cases = {
        {"defaults", "<text inhalt=\"feld.wert\" breite=\"40\"/>", {{"feld.wert", "Max"}},
         [](DruckText* t) {
             EXPECT_EQ(DruckAtom::TEXT, t->getTyp());
             EXPECT_EQ("Max", t->getText());
             EXPECT_EQ(8.0f, t->getFontGroesse());
             EXPECT_EQ(DruckText::SERIFENLOS, t->getSchriftArt());
             EXPECT_DOUBLE_EQ(40.0, mm(t->getBreite()));
             EXPECT_TRUE(t->isEinzeilig()); // never wrapped without textumbruch
             EXPECT_FALSE(t->isFett() || t->isUnterstrichen() || t->isKursiv());
             EXPECT_EQ(DruckAttribute::RAHMEN_KEIN, t->getRahmen());
             EXPECT_EQ(DruckFarbe::SCHWARZ, t->getFarbe());
             EXPECT_EQ(DruckAttribute::AUSRICHTUNG_LINKS, t->getAusrichtung());
             // Neither ypos nor istStatischeAusgabe is given, which leaves the text in the flow.
             EXPECT_EQ(DruckPosInfo::FLIESSEND, t->getPosInfo().modus);
             EXPECT_DOUBLE_EQ(0.0, mm(t->getRand()));
         },
         {}},
        {"every attribute",
         "<text inhalt=\"feld.wert\" breite=\"30\" xpos=\"12\" fontgroesse=\"12\" textumbruch=\"true\" fett=\"true\" "
         "unterstrichen=\"true\" rand=\"2\" rahmen=\"1;0;1;0\" rahmenstil=\"gestrichelt\" farbe=\"Rot\" "
         "ausrichtung=\"zentriertUnten\"/>",
         {{"feld.wert", "x"}},
         [](DruckText* t) {
             EXPECT_EQ(12.0f, t->getFontGroesse());
             EXPECT_DOUBLE_EQ(12.0, mm(t->getPosInfo().x));
             EXPECT_FALSE(t->isEinzeilig());
             EXPECT_TRUE(t->isFett());
             EXPECT_TRUE(t->isUnterstrichen());
             EXPECT_DOUBLE_EQ(2.0, mm(t->getRand()));
             // Of the four values in 1;0;1;0 two are non-zero. The 1 also supplies the border
             // thickness expected on the next line.
             EXPECT_EQ(0x23, t->getRahmen());
             EXPECT_DOUBLE_EQ(1.0, mm(t->getRahmenDicke()));
             // The style, colour and alignment words are written in lower or mixed case here and
             // still match. The messages for faulty words further down show them in capitals, for
             // example WELLIG for "wellig".
             EXPECT_EQ(DruckLinie::GESTRICHELT, t->getRahmenLinienArt());
             EXPECT_EQ(DruckFarbe::ROT, t->getFarbe());
             EXPECT_EQ(9, t->getAusrichtung());
         },
         {}},
        {"colour word of another kind", "<text inhalt=\"feld.wert\" breite=\"10\" farbe=\"LINKS\"/>",
         {{"feld.wert", "x"}}, [](DruckText* t) { EXPECT_EQ(DruckFarbe::SCHWARZ, t->getFarbe()); }, {}},
        {"negative margin", "<text inhalt=\"feld.wert\" breite=\"10\" rand=\"-1\"/>", {{"feld.wert", "x"}},
         [](DruckText* t) { EXPECT_DOUBLE_EQ(0.0, mm(t->getRand())); }, {}},
        {"faulty words keep the defaults",
         "<text inhalt=\"feld.wert\" breite=\"10\" rahmen=\"a\" rahmenstil=\"wellig\" farbe=\"RECHTSUNTEN\" "
         "ausrichtung=\"GRAU\"/>",
         {{"feld.wert", "x"}},
         [](DruckText* t) {
             // Four faulty attributes in one element: each keeps its own default and logs its own
             // error, and the text is printed all the same.
             EXPECT_EQ(DruckAttribute::RAHMEN_KEIN, t->getRahmen());
             EXPECT_EQ(DruckLinie::DURCHGEZOGEN, t->getRahmenLinienArt());
             // RECHTSUNTEN is reported as unknown, whereas LINKS in the earlier colour case also
             // leaves black but must log nothing.
             EXPECT_EQ(DruckFarbe::SCHWARZ, t->getFarbe());
             EXPECT_EQ(DruckAttribute::AUSRICHTUNG_LINKS, t->getAusrichtung());
         },
         {{Level::Error, "Unknown border type given: a. Ignoring it..."},
          {Level::Error, "Unknown border line type given: WELLIG. Ignoring it..."},
          {Level::Error, "Unknown color given: RECHTSUNTEN. Ignoring it..."},
          {Level::Error, "Unbekannte Ausrichtung: GRAU. Wert wird ignoriert..."}}},
        {"font size out of range", "<text inhalt=\"feld.wert\" breite=\"10\" fontgroesse=\"700\"/>",
         {{"feld.wert", "x"}}, [](DruckText* t) { EXPECT_EQ(8.0f, t->getFontGroesse()); },
         {{Level::Error, "Ungueltige Fontgroesse 700"}}},
        {"page text", "<text inhalt=\"seite\" breite=\"40\" ersetzeSeitenzahlen=\"true\" fett=\"true\"/>",
         {{"seite", "Seite ${haru.seitennummer} von ${haru.seitengesamt}"}},
         [](DruckText* t) {
             // The runner has already found the element as a DruckText, so a page text can be used
             // like a plain one. The type code and the cast below tell the two apart.
             EXPECT_EQ(DruckAtom::TEXT_SEITE, t->getTyp());
             EXPECT_NE(nullptr, dynamic_cast<DruckTextSeite*>(t));
             // Ordinary text attributes have to reach the page text as well.
             EXPECT_TRUE(t->isFett());
         },
         {}},
        {"without content", "<text breite=\"10\"/>", {}, nullptr,
         {{Level::Error, "no content variable specified - ignoring field..."}}},
        {"without width", "<text inhalt=\"feld.wert\"/>", {{"feld.wert", "x"}}, nullptr,
         {{Level::Error, "No width specified in format info used to printout field=\"feld.wert\". Ignoring output"}}},
        {"page-bound without ypos", "<text inhalt=\"feld.wert\" breite=\"10\" istStatischeAusgabe=\"true\" xpos=\"1\"/>",
         {{"feld.wert", "x"}}, nullptr,
         {{Level::Error, "enthaelt jedoch keine ypos!"},
          {Level::Error, "Positionsermittlung fuer die Ausgabe von >feld.wert< fehlgeschlagen - Ausgabe wird ignoriert"}}},
        {"missing value", "<text inhalt=\"fehlt\" breite=\"10\"/>", {}, nullptr,
         {{Level::Warn, "Kein Wert mit Schluessel=\"fehlt\" im Context mit ID=1 definiert. Ignoriere die Ausgabe!"}}},
        {"missing value of a field", "<text inhalt=\"fehlt\" breite=\"10\"/>", {{"feld.kennung", "0100001"}}, nullptr,
         {{Level::Warn, "Kein Wert mit Schluessel=\"fehlt\" bei Feld mit Kennung=0100001 definiert."}}},
        {"missing value of a deleted Kennzahl", "<text inhalt=\"fehlt\" breite=\"10\"/>",
         {{"feld.kennzahlIgnoriert", "1"}}, nullptr,
         {{Level::Info, "Ignoriere die Ausgabe! [Kennzahl-Loeschung]"}}},
        {"missing value ignored", "<text inhalt=\"fehlt\" breite=\"10\" ignoriereKeinInhalt=\"true\"/>", {}, nullptr,
         {}},
    };
    for (const TextCase& c : cases) {
        runCase(c);
    }
}

// Builds the context and the node by hand, because the variables map used by the other tests takes
// its values as text.
TEST(XMLHaruDruckText, AnIntVariableIsPrintedAsDecimalText) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"v\"><text inhalt=\"zahl\" breite=\"10\"/></vorlage>");
    BaseIntrusivePtr<FormatContext> context = contextOf("k", 1);
    context->variables->setIntVariable("zahl", 1234);
    Node node = nodeOver(context, OutputNode::COMPLEX);
    // This form of render() receives nodes and no template ID, so the node has to carry its
    // template before the call.
    node->setFormatInfo(rendering.vorlage("v"));
    rendering.render({node});
    ASSERT_NE(nullptr, rendering.elementAs<DruckText>());
    EXPECT_EQ("1234", rendering.elementAs<DruckText>()->getText());
}

// Both texts in the row print the same variable and differ just in ersetzeSeitenzahlen, so that
// attribute alone decides which of them is refused.
TEST(XMLHaruDruckText, APageTextInsideARowIsRefused) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"v\"><zeile xpos=\"0\">"
                           "<text inhalt=\"seite\" breite=\"40\" ersetzeSeitenzahlen=\"true\"/>"
                           "<text inhalt=\"seite\" breite=\"40\"/></zeile></vorlage>");
    ScopedLogCapture capture(Level::Warn);
    rendering.render("v", {{"seite", "S. ${haru.seitennummer}"}});
    DruckZeile* zeile = rendering.elementAs<DruckZeile>();
    ASSERT_NE(nullptr, zeile);
    ASSERT_EQ(1u, zeile->getAnzahlKinder()); // only the plain text
    // The count asserted above makes index 0 valid. The type shows that the survivor is the plain
    // text and not the page text.
    EXPECT_EQ(DruckAtom::TEXT, dynamic_cast<DruckText*>(zeile->getKinder()[0].get())->getTyp());
    EXPECT_TRUE(capture.sink().contains(Level::Warn, "Ein >XMLHaruDruckText< mit gesetztem Attribut "
                                                     ">ersetzeSeitenzahlen< ist nicht innerhalb einer "
                                                     ">XMLHaruDruckZeile< erlaubt - Ausgabe wird ignoriert"));
}
