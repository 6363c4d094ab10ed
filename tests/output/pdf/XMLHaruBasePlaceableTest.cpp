/*
 * Checks how a placeable turns its XML attributes and the variables of its context into a print
 * position, keep-together flags and spacing, without drawing a page. placeable() builds a text tag
 * from attributes and nodeWith() a node whose context holds the variables; getPrintCoordinates()
 * then fills a DruckPosInfo and getAbstaende() a DruckZeile. The keep-together count is state of
 * the channel, shared by the tags printed through it, so the order of those calls matters. Refused
 * values are checked through the captured log as well as through the result.
 */
#include "output/support/PdfTestSupport.h"

#include "druck/DruckPosInfo.h"
#include "druck/DruckZeile.h"
#include "output/pdf/XMLHaruDruckText.h"
#include "output/pdf/XMLHaruDruckZeile.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::output::pdf::OutputChannelPDF;
using vemo::print::output::pdf::XMLHaruBasePlaceable;
using vemo::print::output::pdf::XMLHaruDruckText;

namespace {

typedef XMLConfigObject::parameter_map_t attributes_t;

// The returned pointer owns the tag. Tests that collect raw pointers from it have to keep it alive
// while they use them.
boost::shared_ptr<XMLHaruDruckText> placeable(const attributes_t& attributes) {
    boost::shared_ptr<XMLHaruDruckText> tag(new XMLHaruDruckText());
    tag->setParameters(attributes);
    return tag;
}

// Stores each value as a string variable, so the code under test has to parse numbers, ranges and
// yes/no words itself.
Node nodeWith(const std::vector<std::pair<std::string, std::string> >& variables) {
    BaseIntrusivePtr<FormatContext> context = contextOf("k", 1);
    for (const auto& v : variables) {
        context->variables->setStringVariable(v.first, v.second);
    }
    return nodeOver(context, OutputNode::COMPLEX);
}

} // namespace

TEST(XMLHaruBasePlaceable, Placements) {
    // modus tells flow from page-bound output. erste and letzte are the page range, where -1 as
    // the last page means open-ended and 0/0 means no range. A null error demands that nothing is
    // logged at error level.
    struct Case {
        const char* name;
        attributes_t attributes;
        std::vector<std::pair<std::string, std::string> > variables;
        bool result;
        DruckPosInfo::DruckModus modus;
        int erste, letzte;
        double xMm, yMm;
        int nichtVor;
        bool neueSeite;
        const char* error;
    };
    // Precedence differs by setting: a druckbereich attribute beats the variable ("3-" wins over
    // "2" and gives 3 to -1), while a druckAbsolut variable beats the attribute in both
    // directions. In the flow ypos is dropped, and page-bound output ignores neueSeite. A
    // page-bound tag without xpos or ypos is refused and leaves the defaults in the result.
    const std::vector<Case> cases = {
        {"flow", {}, {}, true, DruckPosInfo::FLIESSEND, 0, 0, 0, 0, 0, false, nullptr},
        {"flow x", {{"xpos", "25"}, {"ypos", "7"}}, {}, true, DruckPosInfo::FLIESSEND, 0, 0, 25, 0, 0, false, nullptr},
        {"flow wishes", {{"nichtVorSeite", "3"}, {"neueSeite", "ja"}}, {}, true, DruckPosInfo::FLIESSEND, 0, 0, 0, 0,
         3, true, nullptr},
        {"static without xpos", {{"istStatischeAusgabe", "true"}, {"ypos", "5"}}, {}, false, DruckPosInfo::FLIESSEND,
         0, 0, 0, 0, 0, false, "enthaelt jedoch keine xpos! - Ausgabe wird ignoriert."},
        {"static without ypos", {{"istStatischeAusgabe", "true"}, {"xpos", "5"}}, {}, false, DruckPosInfo::FLIESSEND,
         0, 0, 0, 0, 0, false, "enthaelt jedoch keine ypos! - Ausgabe wird ignoriert."},
        {"static all pages", {{"istStatischeAusgabe", "true"}, {"xpos", "5"}, {"ypos", "6"}, {"neueSeite", "true"}},
         {}, true, DruckPosInfo::SEITE, 1, -1, 5, 6, 0, false, nullptr},
        {"static range", {{"istStatischeAusgabe", "true"}, {"xpos", "5"}, {"ypos", "6"}, {"druckbereich", "3-"}},
         {{"druckbereich", "2"}}, true, DruckPosInfo::SEITE, 3, -1, 5, 6, 0, false, nullptr},
        {"static range from context", {{"istStatischeAusgabe", "true"}, {"xpos", "5"}, {"ypos", "6"}},
         {{"druckbereich", "2"}}, true, DruckPosInfo::SEITE, 2, 2, 5, 6, 0, false, nullptr},
        {"context range at the page limit", {{"istStatischeAusgabe", "true"}, {"xpos", "5"}, {"ypos", "6"}},
         {{"druckbereich", "9999-10000"}}, true, DruckPosInfo::SEITE, 9999, 10000, 5, 6, 0, false, nullptr},
        {"attribute range beyond the limit is left to the drawing",
         {{"istStatischeAusgabe", "true"}, {"xpos", "5"}, {"ypos", "6"}, {"druckbereich", "20000"}}, {}, true,
         DruckPosInfo::SEITE, 20000, 20000, 5, 6, 0, false, nullptr},
        {"absolute attribute", {{"istStatischeAusgabe", "true"}, {"xpos", "1"}, {"ypos", "2"}, {"druckAbsolut", "1"}},
         {}, true, DruckPosInfo::SEITE_RESERVIERT, 1, -1, 1, 2, 0, false, nullptr},
        {"context overrides true", {{"istStatischeAusgabe", "true"}, {"xpos", "1"}, {"ypos", "2"}, {"druckAbsolut", "1"}},
         {{"druckAbsolut", "nein"}}, true, DruckPosInfo::SEITE, 1, -1, 1, 2, 0, false, nullptr},
        {"context overrides false", {{"istStatischeAusgabe", "true"}, {"xpos", "1"}, {"ypos", "2"}},
         {{"druckAbsolut", "ja"}}, true, DruckPosInfo::SEITE_RESERVIERT, 1, -1, 1, 2, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture capture(Level::Error);
        // A new channel per case keeps the count of one case from reaching the next.
        OutputChannelPDF channel;
        boost::shared_ptr<XMLHaruDruckText> tag = placeable(c.attributes);
        Node node = nodeWith(c.variables);
        DruckPosInfo out(false);
        EXPECT_EQ(c.result, tag->getPrintCoordinates(&channel, nullptr, node.get(), out));
        EXPECT_EQ(c.modus, out.modus);
        EXPECT_EQ(c.erste, out.seiten.ersteSeite);
        EXPECT_EQ(c.letzte, out.seiten.letzteSeite);
        EXPECT_DOUBLE_EQ(c.xMm, mm(out.x));
        EXPECT_DOUBLE_EQ(c.yMm, mm(out.y));
        EXPECT_EQ(c.nichtVor, out.zwang.nichtVorSeite);
        EXPECT_EQ(c.neueSeite, out.zwang.neueSeite);
        // No case sets zusammenMit, so with a count of 0 the flag has to stay off in the flow as
        // well as on the page.
        EXPECT_FALSE(out.zwang.zusammenMitNaechstem);
        if (c.error != nullptr) {
            EXPECT_TRUE(capture.sink().contains(Level::Error, c.error));
        } else {
            EXPECT_TRUE(capture.sink().records().empty());
        }
    }
}

TEST(XMLHaruBasePlaceable, KeepTogetherCountIsSharedByTheFlow) {
    OutputChannelPDF channel;
    boost::shared_ptr<XMLHaruDruckText> first = placeable({{"zusammenMit", "2"}});
    boost::shared_ptr<XMLHaruDruckText> plain = placeable({});
    boost::shared_ptr<XMLHaruDruckText> zero = placeable({{"zusammenMit", "0"}});
    boost::shared_ptr<XMLHaruDruckText> pageBound =
        placeable({{"zusammenMit", "5"}, {"istStatischeAusgabe", "true"}, {"xpos", "1"}, {"ypos", "1"}});
    Node node = nodeWith({});
    // zusammenMit 2: this and the next flow element keep with their successors;
    // a page-bound element neither counts nor consumes.
    XMLHaruDruckText* order[] = {first.get(), plain.get(), pageBound.get(), plain.get(), zero.get()};
    const bool flags[] = {true, true, false, false, false};
    for (size_t i = 0; i < 5; ++i) {
        DruckPosInfo out(false);
        ASSERT_TRUE(order[i]->getPrintCoordinates(&channel, nullptr, node.get(), out));
        EXPECT_EQ(flags[i], out.zwang.zusammenMitNaechstem) << i;
    }
    EXPECT_EQ(0u, channel.getZusammenhaengend());

    ScopedLogCapture capture(Level::Error);
    // Preset by hand so that the negative value meets a running count: it must neither replace nor
    // clear the 3, only lower it to 2 as any flow element does.
    channel.setZusammenhaengend(3);
    EXPECT_EQ(3u, channel.getZusammenhaengend());
    boost::shared_ptr<XMLHaruDruckText> negative = placeable({{"zusammenMit", "-2"}});
    DruckPosInfo out(false);
    negative->getPrintCoordinates(&channel, nullptr, node.get(), out);
    EXPECT_TRUE(out.zwang.zusammenMitNaechstem); // counts as not given: it only consumes
    EXPECT_EQ(2u, channel.getZusammenhaengend());
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Negativer Wert -2 fuer >zusammenMit<"));
}

TEST(XMLHaruBasePlaceable, SpacingFromAttributeOrContext) {
    // A bare number is in millimetres, "p" means points and "c" centimetres: "2p" is 2 * 25.4 /
    // 72, about 0.706 mm, and "1c" is 10 mm. A haru. variable replaces the attribute, so 5 mm
    // becomes 10.
    struct Case {
        attributes_t attributes;
        std::vector<std::pair<std::string, std::string> > variables;
        double davorMm, danachMm;
    };
    const Case cases[] = {
        {{}, {}, 0, 0},
        {{{"platzDavor", "5"}, {"platzDanach", "2p"}}, {}, 5, 2 * 25.4 / 72},
        {{{"platzDavor", "5"}}, {{"haru.platzDavor", "1c"}, {"haru.platzDanach", "3"}}, 10, 3},
        {{{"platzDavor", "4x"}}, {}, 4, 0}, // a malformed text keeps what was read
        {{{"platzDavor", "0.4 mm"}}, {}, 0.4, 0},
        {{}, {{"haru.platzDanach", "2.5"}}, 0, 2.5},
        {{{"platzDanach", "50%"}}, {}, 0, 0}, // a percentage stays one: read as 0 mm here
    };
    for (const Case& c : cases) {
        boost::shared_ptr<XMLHaruDruckText> tag = placeable(c.attributes);
        Node node = nodeWith(c.variables);
        DruckZeile zeile(DruckPosInfo(false), DruckPosition());
        tag->getAbstaende(nullptr, nullptr, node.get(), &zeile);
        // Conversion between units leaves rounding errors, hence a small tolerance instead of an
        // exact comparison.
        EXPECT_NEAR(c.davorMm, mm(zeile.getAbstandDavor()), 1e-9);
        EXPECT_NEAR(c.danachMm, mm(zeile.getAbstandDanach()), 1e-9);
        // The line also records which variable a spacing came from. The name is expected just when
        // the case supplies that variable, and stays empty for spacing from an attribute or from
        // the default.
        bool davorAusKontext = false;
        bool danachAusKontext = false;
        for (const auto& v : c.variables) {
            davorAusKontext = davorAusKontext || v.first == "haru.platzDavor";
            danachAusKontext = danachAusKontext || v.first == "haru.platzDanach";
        }
        EXPECT_EQ(davorAusKontext ? "haru.platzDavor" : "", zeile.getAbstandDavorVariable());
        EXPECT_EQ(danachAusKontext ? "haru.platzDanach" : "", zeile.getAbstandDanachVariable());
    }
}

// A page range or spacing from the context holds a case value: a refusal
// names the variable and the value's length; no line above debug holds the
// letter or the digit marker of the value.
TEST(XMLHaruBasePlaceable, RefusedContextValuesAreNamedByTheirLengthOnly) {
    // The two markers do not occur in the expected messages, their lengths or the page limit, so
    // finding one in a log line means that part of the value was written out.
    const std::string BUCHSTABEN = "QZXQ";
    const std::string ZIFFERN = "70013";
    // The variable druckbereich matters to page-bound output. xpos and ypos must be present, or
    // the tag would be refused for their absence before the range is looked at.
    const attributes_t STATISCH = {{"istStatischeAusgabe", "true"}, {"xpos", "5"}, {"ypos", "6"}};
    struct Case {
        std::string variable;
        std::string wert;
        std::string zeile; // the refusal, up to the length
    };
    // The lengths follow from the parts: 4 + 5 = 9, 2 + 5 + 4 = 11, 5 + 395 = 400, 5 + 300 + 1 =
    // 306. A number of 400 digits exceeds the range of a double and is refused as inadmissible;
    // one of 305 digits still fits and is refused as too large.
    const std::vector<Case> cases = {
        {"druckbereich", BUCHSTABEN + "58420", "Seitenbereich aus >druckbereich< [9 Zeichen] liegt nach Seite 10000"},
        {"druckbereich", "3-" + ZIFFERN + BUCHSTABEN, "Seitenbereich aus >druckbereich< [11 Zeichen]"},
        {"haru.platzDavor", BUCHSTABEN, "Unzulaessiger Abstand aus >haru.platzDavor< [4 Zeichen]"},
        {"haru.platzDavor", ZIFFERN + std::string(395, '0'), "Unzulaessiger Abstand aus >haru.platzDavor< [400 Zeichen]"},
        {"haru.platzDanach", BUCHSTABEN + ZIFFERN, "Unzulaessiger Abstand aus >haru.platzDanach< [9 Zeichen]"},
        {"haru.platzDanach", ZIFFERN + std::string(300, '0') + "%",
         "Abstand aus >haru.platzDanach< [306 Zeichen] ist zu gross"},
        {"haru.platzDanach", ZIFFERN + std::string(300, '0'), "Abstand aus >haru.platzDanach< [305 Zeichen] ist zu gross"},
    };
    for (const Case& c : cases) {
        // Shortened because some values are several hundred characters long.
        SCOPED_TRACE(c.wert.substr(0, 40));
        // Captures from info upwards, so the marker counts below also cover lines less severe than
        // the error itself.
        ScopedLogCapture capture(Level::Info);
        OutputChannelPDF channel;
        boost::shared_ptr<XMLHaruDruckText> tag = placeable(STATISCH);
        Node node = nodeWith({{c.variable, c.wert}});
        DruckPosInfo out(false);
        DruckZeile zeile(DruckPosInfo(false), DruckPosition());
        // A spacing of 3 mm is set beforehand, so the 0 expected later proves that a refusal
        // overwrites the old value and does not just leave it.
        zeile.setAbstandDavor(DruckPosition(3, DruckPosition::MM));
        zeile.setAbstandDanach(DruckPosition(3, DruckPosition::MM));
        const bool seiten = c.variable == "druckbereich";
        if (seiten) {
            // A refused page range makes the call fail, whereas a refused spacing has no return
            // value to report it and falls back to 0.
            EXPECT_FALSE(tag->getPrintCoordinates(&channel, nullptr, node.get(), out));
        } else {
            tag->getAbstaende(nullptr, nullptr, node.get(), &zeile);
            EXPECT_EQ(0.0, mm(c.variable == "haru.platzDavor" ? zeile.getAbstandDavor() : zeile.getAbstandDanach()));
        }
        // One record in total and one matching error together mean that the refusal is the sole
        // line: no second message repeats it.
        EXPECT_EQ(1u, capture.sink().records().size());
        EXPECT_EQ(1u, capture.sink().count(Level::Error, c.zeile));
        EXPECT_EQ(0u, vemo::test::countWithText(capture.sink(), BUCHSTABEN));
        EXPECT_EQ(0u, vemo::test::countWithText(capture.sink(), ZIFFERN));
    }
}
