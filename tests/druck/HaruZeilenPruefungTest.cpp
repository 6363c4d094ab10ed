// The line check's rules on lines handed to it directly: the page's edge
// (0.5 pt), the flow area's top and bottom, reservations and other lines
// (1 pt), each with a near miss on either side; turned lines by their exact
// rectangle; which line of a covering pair is reported; one finding per
// element and page; the page of the file in the line; never the text.
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/haru/HaruZeilenPruefung.h"

#include "druck/support/HaruUmgebung.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using vemo::logger::Level;

namespace {

const float BREITE = 595.276f; // A4 in points
const float HOEHE = 841.89f;
// The sample's flow area: 20 and 40 mm from the top-left corner, to 195 and 272 mm.
const HaruSeitenBox FLUSS(56.6929f, 113.386f, 552.756f, 771.024f);
// Ascent and descent of a 10 pt line about its baseline.
const float OBEN = -7.18f;
// Coordinates count downwards from the top edge, so the ascent is negative and the descent
// positive. A line with its baseline at 400 spans 392.82 to 402.07.
const float UNTEN = 2.07f;

const HaruZeilenPruefung::Bereich GEBUNDEN = HaruZeilenPruefung::SEITENGEBUNDEN;

// The three plain texts share this label, so a message tells them apart only by the position it
// gives.
const char* const TEXT = "Typ: TEXT (ID: 3)";
const char* const FREI = "Typ: TEXT_FREI (ID: 5)";

std::string mm(float punkte) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f mm", static_cast<double>(punkte) * 25.4 / 72.0);
    return text;
}

// The check's line for an element first reported on page seite at (links, oben) points.
std::string meldung(const char* art, int seite, float links, float oben, const std::string& was, int seiten = 1) {
    return std::string("Textzeile von Element >") + art + "< auf Seite " + std::to_string(seite) + " bei (" +
           mm(links) + ", " + mm(oben) + ") " + was + " - auf " + std::to_string(seiten) + " Seite(n)";
}

// The position here is that of the covered line, while meldung() gives that of the line being
// reported.
std::string ueberdeckt(const char* art, float links, float oben) {
    return std::string("ueberdeckt Element >") + art + "< bei (" + mm(links) + ", " + mm(oben) + ")";
}

const char* const RAND = "ragt ueber den Seitenrand";
const char* const FLUSSBEREICH = "ragt ueber den Flussbereich";
const char* const RESERVIERT = "liegt in einem reservierten Bereich";

// One check over the pages of a test document; elements 0 to 2 are texts, 3 a free text, none printed.
struct Zeilen {
    // The text of every element is the same word, which pruefe() looks for in the log: the check
    // may name an element but not quote it.
    Zeilen() {
        for (int i = 0; i < 3; ++i) {
            elemente.emplace_back(new DruckText(DruckPosInfo(false), "Geheim", 10.0f, DruckText::NORMAL,
                                                DruckText::SERIFENLOS));
        }
        elemente.emplace_back(new DruckTextFrei(DruckPosInfo(false), "Geheim", 10.0f, DruckText::SERIFENLOS, false,
                                                false, false, 45.0f));
        seite(1);
    }

    // Sets the sample flow area once per page and remembers the highest page done. A later call
    // for the same page therefore keeps a flow area that a case has changed in the meantime. New
    // pages have to be requested in rising order, or a skipped one would stay without its flow
    // area.
    HaruSeitenInfo& seite(int nummer) {
        HaruSeitenInfo* info = umgebung.haru->getSeite(static_cast<uint32_t>(nummer));
        if (info->seitenNummer > static_cast<int32_t>(flussGesetzt)) {
            info->fluss = FLUSS;
            flussGesetzt = static_cast<size_t>(info->seitenNummer);
        }
        return *info;
    }
    void zeile(HaruZeilenPruefung::Bereich bereich, int e, float l, float o, float r, float u, int auf = 1) {
        // Has to be a named variable that lives until the line has been handed over; an unnamed
        // temporary would end with its own statement. The same holds in gedreht().
        const HaruZeilenPruefung::Bereichswahl wahl(pruefung, bereich, elemente[e].get());
        pruefung.zeile(seite(auf), *elemente[e], l, o, r, u);
    }
    void fluss(int e, float l, float o, float r, float u, int auf = 1) {
        zeile(HaruZeilenPruefung::FLUSS, e, l, o, r, u, auf);
    }
    void gebunden(int e, float l, float o, float r, float u, int auf = 1) {
        zeile(HaruZeilenPruefung::SEITENGEBUNDEN, e, l, o, r, u, auf);
    }
    // A 10 pt line of laenge points from (x, grundlinie), turned by grad.
    void gedreht(HaruZeilenPruefung::Bereich bereich, int e, float x, float grundlinie, float laenge, float grad) {
        const HaruZeilenPruefung::Bereichswahl wahl(pruefung, bereich, elemente[e].get());
        // The line is given in its own unturned frame, from 0 to laenge along the baseline and
        // from OBEN to UNTEN across it, and the check does the turning. Turned lines are placed on
        // page 1.
        pruefung.zeileGedreht(seite(1), *elemente[e], x, grundlinie, 0, laenge, OBEN, UNTEN, grad);
    }
    // The messages of the lines the check logs.
    std::vector<std::string> pruefe(int32_t vorherigeSeiten = 0) {
        vemo::logger::ScopedLogCapture log(Level::Info);
        pruefung.pruefe(umgebung.haru->getSeiten(), vorherigeSeiten);
        std::vector<std::string> zeilen;
        for (const auto& record : log.sink().records()) {
            EXPECT_EQ(record.line.find("Geheim"), std::string::npos) << record.line;
            // The first " - " ends the log line's own header; the message has another one before
            // its page count, so searching from the end would cut too much.
            const std::string::size_type beginn = record.line.find(" - ");
            EXPECT_EQ(record.level, Level::Error) << record.line;
            zeilen.push_back(beginn == std::string::npos ? record.line : record.line.substr(beginn + 3));
        }
        return zeilen;
    }

    // Members are destroyed in reverse order, so the check goes before the elements and the pages
    // it was given.
    vemo::test::HaruUmgebung umgebung;
    std::vector<std::unique_ptr<DruckText> > elemente;
    HaruZeilenPruefung pruefung;
    size_t flussGesetzt = 0;
};

struct Fall {
    const char* name;
    std::function<void(Zeilen&)> zeichne;
    std::vector<std::string> erwartet;
    int32_t vorherigeSeiten = 0;
};

// Each case gets a new Zeilen, so no line, reservation or reported element carries over to the
// next.
void pruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        Zeilen zeilen;
        fall.zeichne(zeilen);
        EXPECT_EQ(zeilen.pruefe(fall.vorherigeSeiten), fall.erwartet) << fall.name;
    }
}

// Every edge has a pair of cases 0.01 pt on either side of the limit. The last case leaves both
// the flow area (bottom 771.024) and the page (bottom 841.89), yet yields one finding, the one for
// the page.
TEST(HaruZeilenPruefung, ALineOffThePageCountsBeyondHalfAPoint) {
    pruefeFaelle({
        {"left, 0.49 pt", [](Zeilen& z) { z.gebunden(0, -0.49f, 300, 100, 310); }, {}},
        {"left, 0.51 pt", [](Zeilen& z) { z.gebunden(0, -0.51f, 300, 100, 310); },
         {meldung(TEXT, 1, -0.51f, 300, RAND)}},
        {"right, 0.49 pt", [](Zeilen& z) { z.gebunden(0, 500, 300, BREITE + 0.49f, 310); }, {}},
        {"right, 0.51 pt", [](Zeilen& z) { z.gebunden(0, 500, 300, BREITE + 0.51f, 310); },
         {meldung(TEXT, 1, 500, 300, RAND)}},
        {"top, 0.49 pt", [](Zeilen& z) { z.gebunden(0, 100, -0.49f, 200, 10); }, {}},
        {"top, 0.51 pt", [](Zeilen& z) { z.gebunden(0, 100, -0.51f, 200, 10); },
         {meldung(TEXT, 1, 100, -0.51f, RAND)}},
        {"bottom, 0.49 pt", [](Zeilen& z) { z.gebunden(0, 100, 830, 200, HOEHE + 0.49f); }, {}},
        {"bottom, 0.51 pt", [](Zeilen& z) { z.gebunden(0, 100, 830, 200, HOEHE + 0.51f); },
         {meldung(TEXT, 1, 100, 830, RAND)}},
        {"two lines of one element off the page: one finding",
         [](Zeilen& z) {
             // Both lines stick out by 5 pt. The single message carries the position of the first,
             // at 300.
             z.gebunden(0, -5, 300, 100, 310);
             z.gebunden(0, -5, 320, 100, 330);
         },
         {meldung(TEXT, 1, -5, 300, RAND)}},
        {"a flow line off the page is reported for the page",
         [](Zeilen& z) { z.fluss(0, 100, 835, 200, HOEHE + 2); }, {meldung(TEXT, 1, 100, 835, RAND)}},
    });
}

TEST(HaruZeilenPruefung, AFlowLineStaysWithinItsFlowAreasTopAndBottomAndOutOfReservations) {
    pruefeFaelle({
        {"top, 0.99 pt above", [](Zeilen& z) { z.fluss(0, 100, FLUSS.oben - 0.99f, 200, FLUSS.oben + 10); }, {}},
        {"top, 1.01 pt above", [](Zeilen& z) { z.fluss(0, 100, FLUSS.oben - 1.01f, 200, FLUSS.oben + 10); },
         {meldung(TEXT, 1, 100, FLUSS.oben - 1.01f, FLUSSBEREICH)}},
        {"bottom, 0.99 pt below", [](Zeilen& z) { z.fluss(0, 100, FLUSS.unten - 10, 200, FLUSS.unten + 0.99f); }, {}},
        {"bottom, 1.01 pt below", [](Zeilen& z) { z.fluss(0, 100, FLUSS.unten - 10, 200, FLUSS.unten + 1.01f); },
         {meldung(TEXT, 1, 100, FLUSS.unten - 10, FLUSSBEREICH)}},
        {"the left and right margins are not checked",
         [](Zeilen& z) {
             // Both lines leave the flow area sideways, the first starting at 2 instead of 56.69
             // and the second ending at 590 instead of 552.756, but they stay on the page.
             z.fluss(0, 2, 300, 100, 310);
             z.fluss(1, 500, 400, 590, 410);
         },
         {}},
        {"a page-bound line outside the flow area", [](Zeilen& z) { z.gebunden(0, 100, 50, 200, 60); }, {}},
        {"a reservation, 0.99 pt across", [](Zeilen& z) {
             // The reserved box begins at x 200 and y 300. The first line reaches 0.99 pt into it
             // from the left, the second 0.99 pt from above, so each direction is tried by itself.
             z.pruefung.reserviert(z.seite(1), HaruSeitenBox(200, 300, 300, 400));
             z.fluss(0, 100, 350, 200.99f, 360);
             z.fluss(1, 250, 290, 260, 300.99f);
         },
         {}},
        {"a reservation, 1.01 pt across", [](Zeilen& z) {
             z.pruefung.reserviert(z.seite(1), HaruSeitenBox(200, 300, 300, 400));
             z.fluss(0, 100, 350, 201.01f, 360);
             z.fluss(1, 250, 290, 260, 301.01f);
         },
         {meldung(TEXT, 1, 100, 350, RESERVIERT), meldung(TEXT, 1, 250, 290, RESERVIERT)}},
        {"a page-bound line in a reservation", [](Zeilen& z) {
             z.pruefung.reserviert(z.seite(1), HaruSeitenBox(200, 300, 300, 400));
             z.gebunden(0, 210, 310, 290, 320);
         },
         {}},
        {"a reservation drawn after the flow: its box, not the flow area it leaves",
         [](Zeilen& z) {
             // Both lines are handed over while the flow area still begins at 113.386. Moving its
             // top to 200 afterwards must not turn the first line into a finding, although it lies
             // at 150; the second is reported because it lies in the box reserved later.
             z.fluss(0, 100, 150, 200, 160);
             z.fluss(1, 520, 150, 540, 160);
             HaruSeitenInfo& seite = z.seite(1);
             z.pruefung.reserviert(seite, HaruSeitenBox(510, 113, 552, 200));
             seite.fluss.oben = 200;
         },
         {meldung(TEXT, 1, 520, 150, RESERVIERT)}},
    });
}

// Element 0's page-bound line from (100, 300) to (200, 310), then element 1's.
std::function<void(Zeilen&)> nachDer(float l, float o, float r, float u) {
    // The coordinates are captured by value, because the function runs long after nachDer() has
    // returned and its parameters are gone.
    return [l, o, r, u](Zeilen& z) {
        z.gebunden(0, 100, 300, 200, 310);
        z.gebunden(1, l, o, r, u);
    };
}

// Two lines count as covering only if they overlap by more than 1 pt both across and down.
// Starting at 199.01 against an end at 200 gives 0.99 pt and no finding, 198.99 gives 1.01 pt and
// one. Between two lines of the same kind the later one is reported; between a flow line and a
// page-bound line it is the flow line, whichever came first.
TEST(HaruZeilenPruefung, ALineCoveringAnotherElementsLineByMoreThanAPointIsReportedOnce) {
    pruefeFaelle({
        {"across, 0.99 pt", nachDer(199.01f, 300, 300, 310), {}},
        {"across, 1.01 pt", nachDer(198.99f, 300, 300, 310),
         {meldung(TEXT, 1, 198.99f, 300, ueberdeckt(TEXT, 100, 300))}},
        {"down, 0.99 pt", nachDer(150, 309.01f, 250, 320), {}},
        {"down, 1.01 pt", nachDer(150, 308.99f, 250, 320),
         {meldung(TEXT, 1, 150, 308.99f, ueberdeckt(TEXT, 100, 300))}},
        {"lines of one element", [](Zeilen& z) {
             z.gebunden(0, 100, 300, 200, 310);
             z.gebunden(0, 100, 305, 200, 315);
         },
         {}},
        {"two page-bound lines: the later", [](Zeilen& z) {
             // Element 1 comes before element 0 on purpose: the order of drawing decides, not the
             // order of the elements.
             z.gebunden(1, 150, 300, 250, 310);
             z.gebunden(0, 100, 300, 200, 310);
         },
         {meldung(TEXT, 1, 100, 300, ueberdeckt(TEXT, 150, 300))}},
        {"two flow lines: the later", [](Zeilen& z) {
             z.fluss(0, 150, 300, 250, 310);
             z.fluss(1, 100, 300, 200, 310);
         },
         {meldung(TEXT, 1, 100, 300, ueberdeckt(TEXT, 150, 300))}},
        {"a page-bound line drawn after a flow line: the flow line", [](Zeilen& z) {
             z.fluss(0, 150, 300, 250, 310);
             z.gebunden(3, 100, 302, 200, 312);
         },
         {meldung(TEXT, 1, 150, 300, ueberdeckt(FREI, 100, 302))}},
        {"a flow line drawn after a page-bound line: the flow line", [](Zeilen& z) {
             z.gebunden(3, 100, 302, 200, 312);
             z.fluss(0, 150, 300, 250, 310);
         },
         {meldung(TEXT, 1, 150, 300, ueberdeckt(FREI, 100, 302))}},
        {"stacked lines: each element once, for its first pair", [](Zeilen& z) {
             // Element 0 covers nothing drawn before it. Elements 1 and 2 are both reported
             // against element 0, their first partner, and the second row at 320 adds nothing. The
             // two expected messages read alike because label and position are the same.
             for (int e = 0; e < 3; ++e) {
                 z.gebunden(e, 100, 300, 200, 310);
                 z.gebunden(e, 100, 320, 200, 330);
             }
         },
         {meldung(TEXT, 1, 100, 300, ueberdeckt(TEXT, 100, 300)),
          meldung(TEXT, 1, 100, 300, ueberdeckt(TEXT, 100, 300))}},
        {"a line over a line of an element reported before", [](Zeilen& z) {
             z.gebunden(0, 100, 300, 200, 310);
             z.gebunden(1, 100, 300, 200, 310);
             // Element 1 already has its finding from the row at 300. Its line at 320 must still
             // count as covered when element 2 is laid over it.
             z.gebunden(1, 100, 320, 200, 330);
             z.gebunden(2, 150, 320, 250, 330);
         },
         {meldung(TEXT, 1, 100, 300, ueberdeckt(TEXT, 100, 300)),
          meldung(TEXT, 1, 150, 320, ueberdeckt(TEXT, 100, 320))}},
    });
}

// The last case is a turned flow line that runs from y 100 up to 0, wholly above the flow area's
// top at 113.386, and still gives no finding.
TEST(HaruZeilenPruefung, ATurnedLineCountsByItsRectangleWithTheAscentOnItsLeftAt90Degrees) {
    // At 90 degrees the line runs upwards from its origin, its glyphs to the left of it; at 270 to the right.
    const float l = 100; // the line's length
    // At 45 degrees from (300, 400) the line's bounding box spans (294.9, 324.2) to (372.2, 401.5); the side
    // of its ascent runs from (294.9, 394.9) up to the right, far from the box's corner at the top left.
    pruefeFaelle({
        {"90, 0.49 pt off the left edge", [l](Zeilen& z) { z.gedreht(GEBUNDEN, 3, -OBEN - 0.49f, 400, l, 90); }, {}},
        {"90, 0.51 pt off the left edge",
         [l](Zeilen& z) { z.gedreht(GEBUNDEN, 3, -OBEN - 0.51f, 400, l, 90); },
         {meldung(FREI, 1, -0.51f, 400 - l, RAND)}},
        {"270, 0.49 pt off the right edge",
         [l](Zeilen& z) { z.gedreht(GEBUNDEN, 3, BREITE + OBEN + 0.49f, 400, l, 270); }, {}},
        {"270, 0.51 pt off the right edge",
         [l](Zeilen& z) { z.gedreht(GEBUNDEN, 3, BREITE + OBEN + 0.51f, 400, l, 270); },
         {meldung(FREI, 1, BREITE + OBEN + 0.51f - UNTEN, 400, RAND)}},
        {"45, over a line that meets its bounding box only", [l](Zeilen& z) {
             // Overlaps the bounding box by about 5 pt each way, well beyond the limit of 1 pt, so
             // a test against that box alone would report a line the turned text does not touch.
             z.gebunden(0, 250, 300, 300, 330);
             z.gedreht(GEBUNDEN, 3, 300, 400, l, 45);
         },
         {}},
        {"45, over a line it crosses", [l](Zeilen& z) {
             // The lower right corner, (340, 360), lies on the turned baseline: 40 to the right
             // and 40 up from (300, 400). From there the box reaches through the whole ascent, so
             // the two really cross.
             z.gebunden(0, 320, 340, 340, 360);
             z.gedreht(GEBUNDEN, 3, 300, 400, l, 45);
         },
         {meldung(FREI, 1, 300 + OBEN * 0.70711f, 400 - (l - OBEN) * 0.70711f, ueberdeckt(TEXT, 320, 340))}},
        {"45, a flow line under a page-bound turned one", [l](Zeilen& z) {
             // Here the turned line is the covered one, and the message gives the top left corner
             // of its bounding box, about (294.9, 324.2).
             z.gedreht(GEBUNDEN, 3, 300, 400, l, 45);
             z.fluss(0, 320, 340, 340, 360);
         },
         {meldung(TEXT, 1, 320, 340, ueberdeckt(FREI, 300 + OBEN * 0.70711f, 400 - (l - OBEN) * 0.70711f))}},
        {"a turned flow line is held to the page and other lines only",
         [l](Zeilen& z) { z.gedreht(HaruZeilenPruefung::FLUSS, 3, 300, 100, l, 90); }, {}},
    });
}

TEST(HaruZeilenPruefung, TheLineNamesThePageOfTheFileAndThePagesItIsReportedOn) {
    Fall fall{"the fifth page of the file first",
              [](Zeilen& z) {
                  // Four pages come before this part, so its pages 1 and 2 are reported as 5 and
                  // 6. Element 0 is off the edge on both and gets one message that names the first
                  // page and counts two. Element 1 begins at 850, below the page's end at 841.89,
                  // and counts one.
                  z.gebunden(0, -5, 300, 100, 310, 1);
                  z.gebunden(0, -5, 300, 100, 310, 2);
                  z.gebunden(1, 100, 850, 200, 860, 2);
              },
              {meldung(TEXT, 5, -5, 300, RAND, 2), meldung(TEXT, 6, 100, 850, RAND)}, 4};
    pruefeFaelle({fall});
}

} // namespace
