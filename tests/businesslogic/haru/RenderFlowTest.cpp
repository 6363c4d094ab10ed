/*
 * Checks how the haru box elements are turned into drawn boxes: which input is refused and with
 * which log line, which limits pass, and how accepted boxes are placed, spaced and kept together.
 * Most tests build a small format from element text, render it over nodes named "v", and then
 * inspect the document's children, the channel's keep-together count or the captured error lines.
 * A table of all box elements feeds the tests that must hold for every box. The factory scope is
 * opened before a rendering or an object is created, and the last test bypasses the format by
 * creating the objects by class name.
 */
#include "businesslogic/haru/BoxTestSupport.h"

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/BaseIntrusivePtr.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace boxtest;
using outputtest::mm;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The attribute set with which a boxGitter is accepted. The refusal cases below leave out or spoil
// one of these values at a time, or several to show which one is reported.
const char* const GITTER = "zeilen=\"2\" spalten=\"1\" breiteSBKz=\"5\" breiteWert=\"20\" hoehe=\"6\"";
// The boxGitterZer counterpart needs two value widths and breiteUSB in place of the single
// breiteWert.
const char* const GITTER_ZER =
    "zeilen=\"2\" spalten=\"1\" breiteSBKz=\"5\" breiteWert1=\"20\" breiteWert2=\"20\" breiteUSB=\"5\" hoehe=\"6\"";
const char* const GEWST_ERL = "ueberschriftErlaeuterungstexte=\"K\" ueberschriftAngaben=\"A\" ergaenzungAngaben=\"E\"";
const char* const UST = "titel=\"T\" breitevermerk=\"40\"";

// A drawable element of every box, with the given further attributes.
std::vector<std::string> alleBoxen(const std::string& mehr) {
    // The blanks on both sides keep the element well formed: the appended constants start without
    // one, and with mehr empty "<boxEst" simply becomes "<boxEst  />". KeepTogetherCount also
    // relies on the blank after the element name.
    const std::string m = " " + mehr + " ";
    return {"<boxEst" + m + "/>",
            "<boxGitter" + m + GITTER + "/>",
            "<boxGewSt" + m + "/>",
            "<boxGewStErl" + m + GEWST_ERL + "/>",
            "<boxGewStZer" + m + "/>",
            "<boxGitterZer" + m + GITTER_ZER + "/>",
            "<boxGewStZerErl" + m + "/>",
            "<boxKSt" + m + "/>",
            "<boxErl" + m + "/>",
            "<boxFein" + m + "/>",
            "<boxUSt" + m + UST + "/>"};
}

// The message part of the captured error lines ("<file>:<line> - <text>").
std::vector<std::string> meldungen(ScopedLogCapture& capture) {
    // Cuts at the first " - " and not the last, because the messages contain that separator
    // themselves: "a.cpp:12 - Angaben zur xpos fehlen - Ausgabe wird ignoriert!" must yield
    // everything from "Angaben" on. The offset 3 is the length of the separator. A line without it
    // is kept whole, so it still shows up in a comparison.
    std::vector<std::string> out;
    for (const auto& record : capture.sink().records()) {
        const std::string::size_type trenner = record.line.find(" - ");
        out.push_back(trenner == std::string::npos ? record.line : record.line.substr(trenner + 3));
    }
    return out;
}

// The expected texts are compared as whole strings, so spacing and punctuation count, including
// the missing blank after a comma in the next constant and the missing exclamation mark in the
// width messages.
const std::string XPOS_FEHLT = "Angaben zur xpos fehlen - Ausgabe wird ignoriert!";
const std::string GEWST_ERL_FEHLT =
    "Mindestens eine der folgenden Angaben fehlt in der Deklaration der GewSt-Erlaeuterungstexte: "
    "ueberschriftErlaeuterungstexte, ueberschriftAngaben,ergaenzungAngaben - Ausgabe wird ignoriert!";
const std::string TITEL_FEHLT = "Angaben zum Titel fuer die USt-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!";
const std::string BREITE_FEHLT =
    "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist nicht gesetzt. Ausgabe wird ignoriert";

// The number appears as a plain integer with its sign, so -5 gives "ungueltig: -5. Ausgabe wird
// ignoriert".
std::string breiteUngueltig(int n) {
    return "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist ungueltig: " +
           std::to_string(n) + ". Ausgabe wird ignoriert";
}

// A grid size below 1.
std::string gitterUnzulaessig(const std::string& name, const std::string& wert) {
    // The message names HaruDruckZeile for boxGitter and boxGitterZer alike, and quotes the value,
    // as in zeilen="-3".
    return "Unzulaessiger Wert in <HaruDruckZeile>: " + name + "=\"" + wert + "\" - Ausgabe wird ignoriert!";
}

} // namespace

// A refused box writes exactly its line; the element after it is still drawn.
TEST(BoxRenderFlow, RefusalsWithTheirLines) {
    struct Case {
        std::string element;
        std::vector<std::string> zeilen;
    };
    std::vector<Case> cases;
    // Without xpos every box but boxUSt is refused. boxUSt is left out because it accepts a
    // missing xpos and is then placed at 0, as AcceptedEdges shows.
    for (const std::string& ohneXpos : alleBoxen("")) {
        if (ohneXpos.find("boxUSt") == std::string::npos) {
            cases.push_back({ohneXpos, {XPOS_FEHLT}});
        }
    }
    // Only one line is expected even when several values are wrong, which fixes the order of the
    // checks. A boxUSt without title and width reports the title, a boxGitter with nothing but
    // xpos reports zeilen, and zeilen -3 with spalten -1 and breiteSBKz -5 reports zeilen only.
    // The limits sit right beside accepted values: widths 3 and 177 fail while 4 and 176 pass, and
    // 1001 rows or 101 columns fail while 1000 and 100 pass.
    const std::vector<Case> weitere = {
        {"<boxGewStErl xpos=\"0\" ueberschriftErlaeuterungstexte=\"K\" ueberschriftAngaben=\"A\"/>",
         {GEWST_ERL_FEHLT}},
        {"<boxGewStErl xpos=\"0\"/>", {GEWST_ERL_FEHLT}},
        {"<boxUSt xpos=\"0\" breitevermerk=\"40\"/>", {TITEL_FEHLT}},
        {"<boxUSt xpos=\"0\" titel=\"T\"/>", {BREITE_FEHLT}},
        {"<boxUSt xpos=\"0\"/>", {TITEL_FEHLT}},
        {"<boxUSt xpos=\"0\" titel=\"T\" breitevermerk=\"3\"/>", {breiteUngueltig(3)}},
        {"<boxUSt xpos=\"0\" titel=\"T\" breitevermerk=\"177\"/>", {breiteUngueltig(177)}},
        {"<boxUSt xpos=\"0\" titel=\"T\" breitevermerk=\"-5\"/>", {breiteUngueltig(-5)}},
        {"<boxGitter xpos=\"0\" zeilen=\"2\" breiteSBKz=\"5\" breiteWert=\"20\" hoehe=\"6\"/>",
         {"Angaben zu spalten fehlen - Ausgabe wird ignoriert!"}},
        {"<boxGitter xpos=\"0\"/>", {"Angaben zu zeilen fehlen - Ausgabe wird ignoriert!"}},
        {"<boxGitterZer xpos=\"0\" zeilen=\"2\" spalten=\"1\" breiteSBKz=\"5\" breiteWert1=\"20\" "
         "breiteWert2=\"20\" hoehe=\"6\"/>",
         {"Angaben zu breiteUSB fehlen - Ausgabe wird ignoriert!"}},
        {"<boxGitter xpos=\"0\" zeilen=\"1001\" spalten=\"1\" breiteSBKz=\"5\" breiteWert=\"20\" hoehe=\"6\"/>",
         {"Angabe zu zeilen ist zu gross: 1001 (hoechstens 1000) - Ausgabe wird ignoriert!"}},
        {"<boxGitterZer xpos=\"0\" zeilen=\"2\" spalten=\"101\" breiteSBKz=\"5\" breiteWert1=\"20\" "
         "breiteWert2=\"20\" breiteUSB=\"5\" hoehe=\"6\"/>",
         {"Angabe zu spalten ist zu gross: 101 (hoechstens 100) - Ausgabe wird ignoriert!"}},
        {"<boxGitter xpos=\"0\" zeilen=\"0\" spalten=\"1\" breiteSBKz=\"5\" breiteWert=\"20\" hoehe=\"6\"/>",
         {gitterUnzulaessig("zeilen", "0")}},
        {"<boxGitter xpos=\"0\" zeilen=\"-3\" spalten=\"-1\" breiteSBKz=\"-5\" breiteWert=\"20\" hoehe=\"6\"/>",
         {gitterUnzulaessig("zeilen", "-3")}},
        {"<boxGitter xpos=\"0\" zeilen=\"2\" spalten=\"0\" breiteSBKz=\"5\" breiteWert=\"20\" hoehe=\"6\"/>",
         {gitterUnzulaessig("spalten", "0")}},
        {"<boxGitter xpos=\"0\" zeilen=\"2\" spalten=\"1\" breiteSBKz=\"5\" breiteWert=\"0\" hoehe=\"6\"/>",
         {gitterUnzulaessig("breiteWert", "0")}},
        {"<boxGitterZer xpos=\"0\" zeilen=\"2\" spalten=\"1\" breiteSBKz=\"5\" breiteWert1=\"20\" "
         "breiteWert2=\"20\" breiteUSB=\"-7\" hoehe=\"6\"/>",
         {gitterUnzulaessig("breiteUSB", "-7")}},
        {"<boxGitter xpos=\"0\" zeilen=\"2\" spalten=\"1\" breiteSBKz=\"5\" breiteWert=\"20\" hoehe=\"-6\"/>",
         {gitterUnzulaessig("hoehe", "-6")}},
    };
    cases.insert(cases.end(), weitere.begin(), weitere.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Declared before the rendering, the factory scope is destroyed after it, so it covers the
        // whole life of the objects built from the format.
        BoxFactoryScope factory;
        // The extra boxEst at 7 mm is the probe: if the first element is refused, it is the only
        // child and its x is 7. If the first box were drawn after all, the child count would be 2.
        BoxRendering rendering(BoxRendering::format(c.element + "<boxEst xpos=\"7\"/>"));
        // Opened only after the format has been built, so the comparison covers messages from
        // rendering alone.
        ScopedLogCapture capture(Level::Error);
        rendering.render("v");
        EXPECT_EQ(c.zeilen, meldungen(capture));
        // An assertion rather than an expectation, because the next line reads the element. A
        // failure ends the whole test, not just this case.
        ASSERT_EQ(1u, rendering.document()->getAnzahlKinder());
        EXPECT_DOUBLE_EQ(7.0, x(rendering.element()));
    }
}

// Limits and texts given as "" that still make a box.
TEST(BoxRenderFlow, AcceptedEdges) {
    // Covers the accepted ends of the ranges, plus texts that are present but empty: only a
    // missing attribute is refused, "" is not. The first entry has no xpos and must still end up
    // at 0.
    const std::vector<std::string> elemente = {
        "<boxUSt titel=\"T\" breitevermerk=\"40\"/>",
        "<boxUSt xpos=\"0\" titel=\"\" breitevermerk=\"4\"/>",
        "<boxUSt xpos=\"0\" titel=\"T\" breitevermerk=\"176\"/>",
        "<boxGewStErl xpos=\"0\" ueberschriftErlaeuterungstexte=\"\" ueberschriftAngaben=\"\" ergaenzungAngaben=\"\"/>",
        "<boxGitter xpos=\"0\" zeilen=\"1000\" spalten=\"100\" breiteSBKz=\"1\" breiteWert=\"1\" hoehe=\"1\"/>",
    };
    for (const std::string& e : elemente) {
        SCOPED_TRACE(e);
        BoxFactoryScope factory;
        BoxRendering rendering(BoxRendering::format(e));
        ScopedLogCapture capture(Level::Error);
        rendering.render("v");
        EXPECT_TRUE(meldungen(capture).empty());
        ASSERT_EQ(1u, rendering.document()->getAnzahlKinder());
        EXPECT_DOUBLE_EQ(0.0, x(rendering.element()));
        EXPECT_EQ(DruckPosInfo::FLIESSEND, rendering.element()->getPosInfo().modus);
    }
    // The scopes of the loop are gone by now, so this separate rendering needs its own.
    BoxFactoryScope factory;
    const Gerendert leerTitel = rendere("<boxUSt xpos=\"0\" titel=\"\" breitevermerk=\"4\"/>");
    // The empty title still produces its text part, with empty content, so the other parts keep
    // their index.
    EXPECT_EQ("", leerTitel.teile.texte[0]->getText());
    // With the smallest accepted width of 4, the fourth text is left with a width of exactly 0 mm.
    EXPECT_DOUBLE_EQ(0.0, mm(leerTitel.teile.texte[3]->getBreite()));
}

// 10 mm before and 2 mm after every box, whatever the attributes and
// context variables say; only xpos places it; no keep-with-next of its own.
TEST(BoxRenderFlow, PlacementAndSpacingAreFixed) {
    // Each attribute carries a value that differs from the expected result, so one that took
    // effect would be noticed: ypos 40 against y 0, breite 9 against 0, platzDavor 30 against 10
    // mm, platzDanach 7 against 2 mm. Only xpos 12 comes through.
    for (const std::string& e : alleBoxen("xpos=\"12\" ypos=\"40\" breite=\"9\" platzDavor=\"30\" platzDanach=\"7\" "
                                          "nichtVorSeite=\"3\" neueSeite=\"true\" druckbereich=\"2-\"")) {
        SCOPED_TRACE(e);
        BoxFactoryScope factory;
        BoxRendering rendering(BoxRendering::format(e));
        // The context variables use a third pair of numbers, 33 and 44, so a wrong distance also
        // tells whether it came from the attribute or from the variable.
        rendering.render({rendering.node("v", {{"haru.platzDavor", "33"}, {"haru.platzDanach", "44"}})});
        ASSERT_EQ(1u, rendering.document()->getAnzahlKinder());
        const DruckElement* box = rendering.element();
        EXPECT_DOUBLE_EQ(10.0, mm(box->getAbstandDavor()));
        EXPECT_DOUBLE_EQ(2.0, mm(box->getAbstandDanach()));
        const DruckPosInfo& p = box->getPosInfo();
        EXPECT_EQ(DruckPosInfo::FLIESSEND, p.modus);
        EXPECT_DOUBLE_EQ(12.0, mm(p.x));
        EXPECT_DOUBLE_EQ(0.0, mm(p.y));
        EXPECT_DOUBLE_EQ(0.0, mm(p.breite));
        EXPECT_EQ(0, p.seiten.ersteSeite);
        EXPECT_EQ(0, p.zwang.nichtVorSeite);
        EXPECT_FALSE(p.zwang.neueSeite);
        EXPECT_FALSE(p.zwang.zusammenMitNaechstem);
    }
}

// zusammenMit acts through getPrintCoordinates: +2 and -1 at a disposition box
// or grid, also at a refused VAT note; nothing at the explanation tables.
TEST(BoxRenderFlow, KeepTogetherCount) {
    struct Case {
        std::string element;
        unsigned danach;
        size_t boxen;
    };
    std::vector<Case> cases;
    for (const std::string& e : alleBoxen("xpos=\"0\" zusammenMit=\"2\"")) {
        // Finds the explanation tables by an element name ending in "Erl": boxGewStErl, boxErl and
        // boxGewStZerErl. The character after "Erl" matters, since the attribute
        // ueberschriftErlaeuterungstexte also contains these three letters but goes on with "a".
        const bool tabelle = e.find("Erl ") != std::string::npos || e.find("Erl/") != std::string::npos;
        cases.push_back({e, tabelle ? 0u : 1u, 1});
    }
    // Neither title nor xpos is given, so no box is drawn, yet the count still ends at 2 - 1 = 1.
    // The title is therefore checked only after the count has been changed.
    cases.push_back({"<boxUSt zusammenMit=\"2\" breitevermerk=\"40\"/>", 1, 0});
    cases.push_back({"<boxEst zusammenMit=\"2\"/>", 0, 0}); // refused before getPrintCoordinates
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        BoxFactoryScope factory;
        BoxRendering rendering(BoxRendering::format(c.element));
        rendering.render("v");
        // Reads what is left in the channel after rendering: 1 for zusammenMit="2" at a
        // disposition box or grid, 0 where the attribute has no effect.
        EXPECT_EQ(c.danach, rendering.channel->getZusammenhaengend());
        ASSERT_EQ(c.boxen, rendering.document()->getAnzahlKinder());
        if (c.boxen == 1) {
            EXPECT_FALSE(rendering.element()->getPosInfo().zwang.zusammenMitNaechstem);
        }
    }
}

// Static output without ypos logs one error but is no refusal: the box is drawn in the flow at its
// xpos of 5 mm.
TEST(BoxRenderFlow, StaticOutputWithoutYposStillDrawsInTheFlow) {
    // Both entries are made std::string explicitly, because the list needs one common type and the
    // second is put together with +.
    for (const std::string& e : {std::string("<boxEst xpos=\"5\" istStatischeAusgabe=\"true\"/>"),
                                 std::string("<boxUSt xpos=\"5\" istStatischeAusgabe=\"true\" ") + UST + "/>"}) {
        SCOPED_TRACE(e);
        BoxFactoryScope factory;
        BoxRendering rendering(BoxRendering::format(e));
        ScopedLogCapture capture(Level::Error);
        rendering.render("v");
        // The size is asserted first because the next line reads entry 0.
        ASSERT_EQ(1u, meldungen(capture).size());
        EXPECT_NE(std::string::npos, meldungen(capture)[0].find("enthaelt jedoch keine ypos!"));
        ASSERT_EQ(1u, rendering.document()->getAnzahlKinder());
        EXPECT_EQ(DruckPosInfo::FLIESSEND, rendering.element()->getPosInfo().modus);
        EXPECT_DOUBLE_EQ(5.0, x(rendering.element()));
    }
}

// One tag object, two output nodes: two independent boxes alike.
TEST(BoxRenderFlow, EachRenderBuildsANewBox) {
    for (const std::string& e : alleBoxen("xpos=\"1\" verfuegung=\"V\"")) {
        SCOPED_TRACE(e);
        BoxFactoryScope factory;
        BoxRendering rendering(BoxRendering::format(e));
        // Both nodes pass through the same format and thus the same tag object, so anything the
        // tag kept from the first run would show in the second box.
        rendering.render({rendering.node("v"), rendering.node("v")});
        ASSERT_EQ(2u, rendering.document()->getAnzahlKinder());
        const DruckElement* erste = rendering.element(0);
        const DruckElement* zweite = rendering.element(1);
        EXPECT_NE(erste, zweite);
        // The boxes must be different objects, so their content is compared through the dump text,
        // and the number of their parts separately.
        std::ostringstream a;
        std::ostringstream b;
        erste->dump(a);
        zweite->dump(b);
        EXPECT_EQ(a.str(), b.str());
        EXPECT_EQ(teile(erste).alle.size(), teile(zweite).alle.size());
    }
}

// Created by class name with their tag names; render without a target is refused.
TEST(BoxRenderFlow, CreatedByClassNameWithTheirTagNames) {
    BoxFactoryScope factory;
    for (const auto& n : boxNames()) {
        SCOPED_TRACE(n.second);
        BaseIntrusivePtr<BaseObject> object(objectFactory->allocateObjectForClassname(n.second));
        // The factory hands out a BaseObject, hence the cast. The raw pointer owns nothing and is
        // valid only as long as object lives.
        vemo::print::output::pdf::XMLHaruBasePlaceable* tag =
            dynamic_cast<vemo::print::output::pdf::XMLHaruBasePlaceable*>(object.get());
        ASSERT_NE(nullptr, tag);
        // Three groups: classes with "Erlaeuterungstexte" in their name use the class name as tag
        // name, the USt class uses its name without the leading "XML", and the remaining ones
        // share HaruDruckZeile.
        const std::string erwartet = n.second.find("Erlaeuterungstexte") != std::string::npos ? n.second
                                     : n.second == "XMLHaruDruckUStBearbeitungshinweis"
                                         ? "HaruDruckUStBearbeitungshinweis"
                                         : "HaruDruckZeile";
        EXPECT_EQ(erwartet, tag->getTagname());
        XMLConfigObject::parameter_map_t parameter = {{"xpos", "0"}, {"titel", "T"}, {"breitevermerk", "40"}};
        tag->setParameters(parameter);
        // Provides a real channel and, below it, a real container, so that each render call lacks
        // exactly one of the two.
        outputtest::PdfRendering leer("");
        DruckZeile ziel(DruckPosInfo(false), DruckPosition());
        ScopedLogCapture capture(Level::Error);
        tag->render(nullptr, &ziel, nullptr);
        tag->render(leer.channel.get(), nullptr, nullptr);
        EXPECT_EQ(0u, ziel.getAnzahlKinder());
        const std::vector<std::string> zeilen = meldungen(capture);
        // One line per call and no more, so a missing target ends the rendering before any further
        // error is logged.
        ASSERT_EQ(2u, zeilen.size());
        EXPECT_EQ("Kein Ausgabekanal oder kein Container fuer " + n.second + " - Ausgabe wird ignoriert!", zeilen[0]);
        EXPECT_EQ(0u, leer.channel->getZusammenhaengend());
    }
}
