/*
 * Renders print documents to real PDF files and checks them through outside tools: qpdf for
 * structure and outline, pdftotext for the words and their places, pdftoppm for an image. A test
 * builds documents in a DruckFile, has it rendered to bytes, writes these to disk and looks at
 * what a reader of the file would get. Most tests use a fixture that holds the file and, on
 * output, also checks that the PDF is well formed. All elements have to be added before that
 * output. Texts go in as ISO-8859-15 bytes, written as octal escapes, and come back from the tools
 * as UTF-8.
 */
#include "PrintAPI.h"
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckTrennlinie.h"
#include "druck/DruckZeile.h"
#include "druck/haru/HaruEngine.h"
#include "output/OutputWriterVEmOBuffer.h"
#include "util/OutputChannelException.h"

#include "druck/support/HaruUmgebung.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::druck::haru::HaruEngine;
using vemo::print::output::OutputWriter;
using vemo::print::output::OutputWriterVEmOBuffer;

namespace {

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

// Position on the pages of a range, with both coordinates in millimetres from the left and the top
// of the page.
DruckPosInfo seitengebunden(const char* seiten, DruckPosInfo::DruckModus modus, double x, double y) {
    DruckPosInfoSeite bereich;
    bereich.parse(seiten);
    return DruckPosInfo(bereich, modus, mm(x), mm(y));
}

} // namespace

TEST(HaruEngine, DrawsAFormPage) {
    DruckFile file;
    DruckDokument* dokument = new DruckDokument("Erkl\344rung");
    dokument->setRandOben(mm(10));
    dokument->setRandUnten(mm(20));
    dokument->setRandLinks(mm(15));
    dokument->setRandRechts(mm(15));
    file.add(dokument, true);
    dokument->add(new DruckText(DruckPosInfo(false), "\334berschrift f\374r M\344rz", VPE_7), true);
    dokument->add(new DruckTrennlinie(DruckPosInfo(false), mm(0.5), DruckLinie::DURCHGEZOGEN), true);
    DruckZeile* zeile = new DruckZeile(DruckPosInfo(false), mm(0));
    zeile->add(new DruckText(DruckPosInfo(false), "Eink\374nfte", VPE_4), true);
    // The amount sits in the same row as the label but 100 mm along it. Byte \244 is the euro sign
    // in ISO-8859-15, and the check below expects its UTF-8 form, \342\202\254.
    DruckText* betrag = new DruckText(DruckPosInfo(DruckPosZwangsbedingung(), mm(100)), "1.234 \244", VPE_14);
    betrag->setBreite(mm(40));
    zeile->add(betrag, true);
    dokument->add(zeile, true);
    dokument->add(new DruckRechteck(DruckPosInfo(false), mm(60), mm(15)), true);
    // The two placeholders are filled in for the page being drawn; on this document of one page
    // they give "Seite 1 von 1".
    dokument->add(new DruckTextSeite(seitengebunden("a", DruckPosInfo::SEITE, 100, 285),
                                     "Seite ${haru.seitennummer} von ${haru.seitengesamt}", 8.0f, DruckText::SERIFENLOS,
                                     false, false, false, DruckAttribute::AUSRICHTUNG_LINKS, true),
                  true);
    dokument->add(new DruckTextFrei(seitengebunden("1", DruckPosInfo::SEITE, 20, 200), "quer", 20.0f,
                                    DruckText::SERIFE, true, false, false, 30.0f),
                  true);
    const std::string pfad = schreibeDatei("formular.pdf", erzeugePdf(file));
    EXPECT_TRUE(qpdfCheck(pfad));
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    // A find result of 0 means that the page's text starts with this string, so heading, label and
    // amount must follow each other in just this order. The page number may stand anywhere, hence
    // the looser check below.
    EXPECT_EQ(0u, seitenText(worte, 1).find("\303\234berschrift f\303\274r M\303\244rz Eink\303\274nfte 1.234 \342\202\254"));
    EXPECT_NE(std::string::npos, seitenText(worte, 1).find("Seite 1 von 1"));
}

namespace {

// Flow text with a spacing before it in points. Tests use a large spacing to fill a page without
// needing many lines of text.
DruckText* fliesstext(const std::string& inhalt, double davorPt = 0, DruckPosZwangsbedingung zwang = DruckPosZwangsbedingung()) {
    DruckText* text = new DruckText(DruckPosInfo(zwang, DruckPosition()), inhalt, VPE_21);
    text->setAbstandDavor(DruckPosition(davorPt, DruckPosition::PT));
    return text;
}

DruckTextSeite* seitenFuss() { return seitenZahl(90, 280); }

// GoogleTest builds a new fixture object for each test, so the file starts without documents every
// time.
class PdfAusgabe : public OhneErsteSeiteDruck {
protected:

    // The document is added to the file at once and filled through the returned pointer
    // afterwards. That works because nothing is rendered before pdf() is called.
    DruckDokument* dokument(const std::string& name = "Dokument") {
        DruckDokument* d = new DruckDokument(name);
        file.add(d, true);
        return d;
    }
    // Renders the file, writes it under the given name and returns the path for the tools. The
    // streams must be uncompressed, and qpdf must accept the result. Rendering does not use the
    // file up: some tests render it a second time. Names should differ between tests, or one
    // output replaces another.
    std::string pdf(const std::string& name) {
        const std::string bytes = erzeugePdf(file);
        EXPECT_EQ(std::string::npos, bytes.find("/FlateDecode")) << name;
        const std::string pfad = schreibeDatei(name + ".pdf", bytes);
        EXPECT_TRUE(qpdfCheck(pfad)) << name;
        return pfad;
    }

    DruckFile file;
};

} // namespace

TEST_F(PdfAusgabe, PageNumbersOnEveryPage) {
    DruckDokument* d = dokument();
    d->add(seitenFuss(), true);
    for (int i = 1; i <= 5; ++i) {
        // Each section asks for a new page, but the first one stays on page 1, which makes five
        // pages and not six.
        d->add(fliesstext("Abschnitt " + std::to_string(i), 0, DruckPosZwangsbedingung(0, false, true)), true);
    }
    const std::string pfad = pdf("seitenzahlen");
    EXPECT_EQ(5, pdfSeiten(pfad));
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    for (int seite = 1; seite <= 5; ++seite) {
        const std::string text = seitenText(worte, seite);
        EXPECT_NE(std::string::npos, text.find("Abschnitt " + std::to_string(seite))) << text;
        // "von 5" is expected on page 1 too, where the flow has yet to reach its end. The page
        // number text therefore has to be filled in after the last page is known, although it was
        // added first.
        EXPECT_NE(std::string::npos, text.find("Seite " + std::to_string(seite) + " von 5")) << text;
    }
}

TEST_F(PdfAusgabe, WrappingKeepsAmountsAndReferencesTogether) {
    DruckDokument* d = dokument();
    // At 30 mm the text must wrap many times, so the pairs that belong together (number and unit,
    // reference and number, day and month, amount and currency) are likely to meet a line end
    // unless the wrapping protects them.
    DruckText* text = fliesstext("Der Betrag von 1234 EUR ist nach Absatz 3 bis zum 1. Mai zu zahlen: "
                                 "Lohnsteuer-Anmeldung f\374r 12 \244 und 3/4 Anteil");
    text->setBreite(DruckPosition(30, DruckPosition::MM));
    d->add(text, true);
    const std::vector<PdfWort> worte = pdfWorte(pdf("umbruch"));
    ASSERT_FALSE(worte.empty());
    // A no-break space joins two words into one for pdftotext, or both stand on one line.
    auto gleicheZeile = [&worte](const std::string& a, const std::string& b) {
        for (const PdfWort& wort : worte) {
            if (wort.text.find(a) != std::string::npos) {
                if (wort.text.find(b) != std::string::npos) {
                    return true;
                }
                for (const PdfWort& anderes : worte) {
                    if (anderes.text.find(b) == 0 && std::fabs(anderes.yMin - wort.yMin) < 0.5) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(gleicheZeile("1234", "EUR"));
    EXPECT_TRUE(gleicheZeile("Absatz", "3"));
    EXPECT_TRUE(gleicheZeile("1.", "Mai"));
    EXPECT_TRUE(gleicheZeile("12", "\342\202\254"));
    double rechts = 0;
    for (const PdfWort& wort : worte) {
        rechts = std::max(rechts, wort.xMax);
    }
    // 30 mm are 85.04 points; one point more is allowed for the width of the word boxes.
    EXPECT_LE(rechts, 30 * 72 / 25.4 + 1.0); // nothing beyond the 30 mm
    int zeilen = 0;
    double letzteY = -1;
    for (const PdfWort& wort : worte) {
        // A jump of more than half a point in the top edge counts as a new line. This relies on
        // the words coming in reading order; with mixed lines the count would come out too high.
        if (std::fabs(wort.yMin - letzteY) > 0.5) {
            ++zeilen;
            letzteY = wort.yMin;
        }
    }
    // Guards the checks above against passing on text that was never wrapped: on a single line
    // every pair would stand together.
    EXPECT_GE(zeilen, 6);
}

TEST_F(PdfAusgabe, KeepTogetherChainAndNotBeforePage) {
    DruckDokument* d = dokument();
    // The spacings alone add up to 650 + 100 + 100 = 850 points before "Drei", more than the
    // page's 841.89. "Drei" cannot stay on page 1, and "Zwei", tied to it, has to go along
    // although its own spacing ends at 750.
    d->add(fliesstext("Eins", 650), true);
    d->add(fliesstext("Zwei", 100, DruckPosZwangsbedingung(0, true, false)), true);
    d->add(fliesstext("Drei", 100), true);
    // Not before page 4, while the flow stands on page 2: page 3 is opened and stays without text.
    d->add(fliesstext("Vier", 0, DruckPosZwangsbedingung(4, false, false)), true);
    const std::string pfad = pdf("zusammen");
    EXPECT_EQ(4, pdfSeiten(pfad));
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    const struct {
        const char* wort;
        int seite;
    } erwartet[] = {{"Eins", 1}, {"Zwei", 2}, {"Drei", 2}, {"Vier", 4}};
    for (const auto& e : erwartet) {
        const PdfWort* wort = findeWort(worte, e.wort);
        ASSERT_NE(nullptr, wort) << e.wort;
        EXPECT_EQ(e.seite, wort->seite) << e.wort;
    }
    EXPECT_TRUE(seitenText(worte, 3).empty());
    EXPECT_LT(findeWort(worte, "Vier")->yMin, 20.0); // top of its page
}

TEST_F(PdfAusgabe, ReservingHeaderPushesTheFlowDown) {
    DruckDokument* d = dokument();
    DruckText* kopf = new DruckText(seitengebunden("1-", DruckPosInfo::SEITE_RESERVIERT, 10, 0), "Kopfzeile", VPE_1);
    // The spacing after the header belongs to what it reserves. The flow must begin about 20 mm,
    // or 56.7 points, below the header's text; the check allows 5 points less.
    kopf->setAbstandDanach(DruckPosition(20, DruckPosition::MM));
    d->add(kopf, true);
    d->add(fliesstext("Inhalt"), true);
    const std::vector<PdfWort> worte = pdfWorte(pdf("kopf"));
    const PdfWort* k = findeWort(worte, "Kopfzeile");
    const PdfWort* i = findeWort(worte, "Inhalt");
    ASSERT_TRUE(k != nullptr && i != nullptr);
    EXPECT_GT(i->yMin, k->yMax + 20 * 72 / 25.4 - 5);
}

TEST_F(PdfAusgabe, FirstPagePrintingGivesOnePage) {
    PrintAPI::isErsteSeiteDruck = true;
    DruckDokument* d = dokument();
    d->add(new DruckText(seitengebunden("l", DruckPosInfo::SEITE, 10, 10), "Letzte", VPE_4), true);
    // Spacings of 700 and 300 points exceed one page, so "Unten" would start page 2, and the
    // output ends there. The text for the last page is missing as well, which is why the page must
    // read exactly "Oben".
    d->add(fliesstext("Oben", 700), true);
    d->add(fliesstext("Unten", 300), true);
    const std::string pfad = pdf("ersteseite");
    EXPECT_EQ(1, pdfSeiten(pfad));
    const std::string text = seitenText(pdfWorte(pfad), 1);
    EXPECT_EQ("Oben", text);
}

TEST_F(PdfAusgabe, OutlineForSeveralDocumentsAndBookmarks) {
    DruckDokument* erstes = dokument("Hauptvordruck");
    erstes->add(fliesstext("Erster"), true);
    DruckDokument* zweites = dokument("Anlage N");
    zweites->add(fliesstext("Zweiter"), true);
    // The bound to page 2 counts within the second document. The first document has one page, so
    // this is page 3 of the PDF.
    DruckText* ziel = fliesstext("Ziel", 300, DruckPosZwangsbedingung(2, false, false));
    zweites->add(ziel, true);
    DruckLesezeichen* kapitel = zweites->addLesezeichen("Kapitel", ziel);
    // Hangs the second bookmark below the first one instead of beside it; both share one target
    // element.
    zweites->addLesezeichen(kapitel, "Abschnitt", ziel);
    const std::string pfad = pdf("gliederung");
    EXPECT_EQ(3, pdfSeiten(pfad));
    const std::string json = qpdfJson(pfad);
    EXPECT_NE(std::string::npos, json.find("\"/PageMode\": \"/UseOutlines\"")) << json.substr(0, 2000);
    for (const char* titel : {"\"title\": \"Hauptvordruck\"", "\"title\": \"Anlage N\"", "\"title\": \"Kapitel\"",
                              "\"title\": \"Abschnitt\""}) {
        EXPECT_NE(std::string::npos, json.find(titel)) << titel;
    }
    // Both bookmarks point at the page of "Ziel".
    std::string::size_type pos = json.find("\"destpageposfrom1\": 3");
    ASSERT_NE(std::string::npos, pos);
    EXPECT_NE(std::string::npos, json.find("\"destpageposfrom1\": 3", pos + 1));
    EXPECT_EQ(std::string::npos, json.find("\"destpageposfrom1\": null"));
    // The second document counts its pages anew.
    const std::vector<PdfWort> worte = pdfWorte(pfad);
    const PdfWort* zielWort = findeWort(worte, "Ziel");
    ASSERT_NE(nullptr, zielWort);
    EXPECT_EQ(3, zielWort->seite);
}

// With a single document there is nothing to choose from, so its name alone brings neither an
// outline nor the page mode that opens one.
TEST_F(PdfAusgabe, OneDocumentWithoutBookmarksHasNoOutline) {
    dokument()->add(fliesstext("Nur"), true);
    const std::string json = qpdfJson(pdf("ohnegliederung"));
    EXPECT_EQ(std::string::npos, json.find("/PageMode"));
    EXPECT_EQ(std::string::npos, json.find("\"/Outlines\""));
}

// Outline titles in the letters the page prints: a byte that PDFDocEncoding
// reads otherwise than ISO-8859-15 makes the title UTF-16BE (the no-break
// space a blank, the soft hyphen left out), in the document's entry as in a
// bookmark's; any other title keeps its bytes.
TEST_F(PdfAusgabe, OutlineTitlesShowTheLettersThePagePrints) {
    struct Fall {
        std::string titel;   // ISO-8859-15
        std::string gelesen; // UTF-8, as a reader shows it
    };
    // The first title mixes all the bytes in question with umlauts; the others hold one such byte
    // each, so a failure tells which letter is wrong.
    const std::vector<Fall> faelle = {
        {"\244\246\250\264\270\274\275\276 \344\366\374\337\240Ende\255los",
         u8"\u20ac\u0160\u0161\u017d\u017e\u0152\u0153\u0178 \u00e4\u00f6\u00fc\u00df\u00a0Endelos"},
        {"a\240b", u8"a\u00a0b"}, {"a\255b", "ab"}, {"a\244b", u8"a\u20acb"}, {"a\246b", u8"a\u0160b"},
        {"a\250b", u8"a\u0161b"}, {"a\264b", u8"a\u017db"}, {"a\270b", u8"a\u017eb"}, {"a\274b", u8"a\u0152b"},
        {"a\275b", u8"a\u0153b"}, {"a\276b", u8"a\u0178b"},
    };
    // These bytes mean the same in both encodings, so the title must keep them as they are and not
    // turn into UTF-16.
    const std::string eigeneBytes = "Erkl\344rung f\374r \326l & S\374d, 3 Mio., \251 \261 \327";
    DruckDokument* d = dokument("Anlage \244");
    DruckText* ziel = fliesstext("Ziel");
    d->add(ziel, true);
    for (const Fall& fall : faelle) {
        d->addLesezeichen(fall.titel.c_str(), ziel);
    }
    d->addLesezeichen(eigeneBytes.c_str(), ziel);
    const std::string pfad = pdf("gliederungstitel");
    const std::vector<std::string> titel = gliederungsTitel(pfad);
    // One entry for each case, one for the title that keeps its bytes, and one for the document
    // itself, whose name has a euro sign.
    ASSERT_EQ(faelle.size() + 2, titel.size());
    for (const Fall& fall : faelle) {
        EXPECT_EQ(1, std::count(titel.begin(), titel.end(), fall.gelesen)) << fall.gelesen;
    }
    EXPECT_EQ(1, std::count(titel.begin(), titel.end(), u8"Anlage \u20ac"));
    EXPECT_EQ(1, std::count(titel.begin(), titel.end(),
                            u8"Erkl\u00e4rung f\u00fcr \u00d6l & S\u00fcd, 3 Mio., \u00a9 \u00b1 \u00d7"));
    const std::string bytes = erzeugePdf(file);
    // Looks at the raw file, as the tools show both forms of a title alike. FEFF is the byte order
    // mark that opens a UTF-16BE title. The cases and the document's name carry it: 11 + 1 = 12.
    EXPECT_EQ(faelle.size() + 1, zaehle(bytes, "/Title <FEFF"));
    EXPECT_EQ(1u, zaehle(bytes, "/Title (Erkl\\344rung f\\374r \\326l & S\\374d, 3 Mio., \\251 \\261 \\327)"));
}

// The title's bound counts characters in a UTF-16BE title too.
TEST_F(PdfAusgabe, AnOverlongUnicodeTitleIsCutToTheLibrarysCharacters) {
    ScopedLogCapture capture(Level::Error);
    DruckDokument* d = dokument();
    DruckText* ziel = fliesstext("Ziel");
    d->add(ziel, true);
    // The euro sign forces the title into UTF-16BE, with two bytes for each of its 70,001
    // characters. Kept are 65,535 characters, the euro sign and 65,534 letters; a bound counted in
    // bytes would cut it to about half of that.
    d->addLesezeichen(("\244" + std::string(70000, 'x')).c_str(), ziel);
    const std::vector<std::string> titel = gliederungsTitel(pdf("langertitel"));
    EXPECT_EQ(1, std::count(titel.begin(), titel.end(), u8"\u20ac" + std::string(65534, 'x')));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "[70001 Zeichen] ist zu lang - auf 65535 Zeichen gekuerzt"));
}

TEST_F(PdfAusgabe, AFileWithoutPagesGivesNoPdfAndOutputIsDeterministic) {
    // The first round renders a file without documents, the second one with a document that has no
    // elements. Both must end in the same exception.
    for (const bool mitDokument : {false, true}) {
        if (mitDokument) {
            dokument(); // a document without elements opens no page either
        }
        ScopedLogCapture capture(Level::Fatal);
        vemo::util::VEmOBuffer puffer;
        BaseIntrusivePtr<OutputWriter> writer(new OutputWriterVEmOBuffer(&puffer));
        HaruEngine engine;
        try {
            engine.ausgabe(file, writer);
            ADD_FAILURE() << "no exception";
        } catch (const OutputChannelException& e) {
            EXPECT_EQ(OutputChannelException::OHNE_SEITEN, e.getErrorCode());
        }
        EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Das PDF enthaelt keine Seite - Abbruch"));
        // The check for pages comes before the output, so the caller's buffer holds no
        // half-written PDF after the failure.
        EXPECT_EQ(0ul, puffer.size());
    }
    DruckDokument* d = dokument();
    d->add(fliesstext("Gleich"), true);
    d->add(seitenFuss(), true);
    // The same file rendered twice must give the same bytes, so nothing that changes from run to
    // run, such as a random file identifier, may get into the output.
    EXPECT_EQ(erzeugePdf(file), erzeugePdf(file));
}

TEST_F(PdfAusgabe, PageBoundTextsAloneGiveOnePage) {
    DruckDokument* d = dokument();
    // The open range "1-" has no flow to follow here. It gives one page and does not go on opening
    // more.
    d->add(new DruckTextFrei(seitengebunden("1-", DruckPosInfo::SEITE, 20, 20), "Frei", 12.0f, DruckText::SERIFE,
                             false, false, false, 0.0f),
           true);
    d->add(new DruckText(seitengebunden("1-", DruckPosInfo::SEITE, 20, 40), "Statisch", VPE_4), true);
    d->add(new DruckTextSeite(seitengebunden("l", DruckPosInfo::SEITE, 90, 280),
                              "Seite ${haru.seitennummer} von ${haru.seitengesamt}", 8.0f, DruckText::SERIFENLOS, false,
                              false, false, DruckAttribute::AUSRICHTUNG_LINKS, true),
           true); // last page: placed once page 1 is open
    const std::string pfad = pdf("seitengebunden");
    EXPECT_EQ(1, pdfSeiten(pfad));
    // The whole text is compared, in the order of drawing: the two running texts first, then the
    // one that had to wait for the last page.
    EXPECT_EQ("Frei Statisch Seite 1 von 1", seitenText(pdfWorte(pfad), 1));
}

TEST_F(PdfAusgabe, RendersToAnImage) {
    DruckDokument* d = dokument();
    d->add(new DruckTextFrei(seitengebunden("1", DruckPosInfo::SEITE, 50, 100), "gedreht", 24.0f, DruckText::SERIFE,
                             true, false, false, 45.0f),
           true);
    const std::string pfad = pdf("bild");
    std::string ausgabe;
    // pdftoppm takes "bild" as a prefix and adds the page number, which gives the bild-1.png
    // examined next. Its size in bytes only shows that an image was produced, not what is on it;
    // the checks after it look at the placing.
    ASSERT_EQ(0, fuehreAus("pdftoppm -png -r 60 -f 1 -l 1 '" + pfad + "' bild 2>&1", ausgabe)) << ausgabe;
    std::string groesse;
    ASSERT_EQ(0, fuehreAus("stat -c %s bild-1.png", groesse));
    EXPECT_GT(std::atoi(groesse.c_str()), 500);

    // The text matrix turns by 45 degrees about the text's start, 50 mm from the left edge.
    std::string inhalt;
    // Rewrites the PDF in qpdf's plain text form, so that the operators of the page content can be
    // searched with a regular expression.
    ASSERT_EQ(0, fuehreAus("qpdf --qdf --object-streams=disable '" + pfad + "' - 2>&1", inhalt));
    std::smatch matrix;
    ASSERT_TRUE(std::regex_search(inhalt, matrix, std::regex("(\\S+) (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) Tm")));
    const double halb = std::sqrt(0.5);
    // A rotation by 45 degrees has cosine and sine both at 0.7071, giving the first four numbers
    // c, s, -s, c. The fifth is the start of the text: 50 / 25.4 * 72 = 141.73 points.
    const double erwartet[] = {halb, halb, -halb, halb, 50 / 25.4 * 72};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(erwartet[i], std::stod(matrix[i + 1]), 1e-3) << i;
    }
    // The page's y axis points down: the baseline lies 100 mm plus the font's ascent below the top.
    const double x0 = erwartet[4];
    // The sign is turned because the text matrix has the height as a negative number here. The
    // baseline must lie between 283.46 points, which are 100 mm, and one font size of 24 points
    // below that.
    const double grundlinie = -std::stod(matrix[6]);
    EXPECT_GT(grundlinie, 100 / 25.4 * 72);
    EXPECT_LT(grundlinie, 100 / 25.4 * 72 + 24);

    // On the page the word climbs to the right from there: its pieces read from the bottom up give
    // the word, the lowest starts at the baseline, the highest lies up and to the right.
    std::vector<PdfWort> worte = pdfWorte(pfad);
    ASSERT_FALSE(worte.empty());
    // pdftotext may split a turned word into pieces. Its heights grow downwards, so the largest
    // yMax is the lowest piece and comes first.
    std::sort(worte.begin(), worte.end(), [](const PdfWort& a, const PdfWort& b) { return a.yMax > b.yMax; });
    std::string gelesen;
    for (const PdfWort& w : worte) {
        EXPECT_EQ(1, w.seite);
        gelesen += w.text;
    }
    EXPECT_EQ("gedreht", gelesen);
    EXPECT_NEAR(grundlinie, worte.front().yMax, 1.0);
    // The lowest letter is tilted, so its box reaches to both sides of the starting point.
    EXPECT_LT(worte.front().xMin, x0);
    EXPECT_GT(worte.front().xMax, x0);
    EXPECT_GT(worte.back().xMin, x0 + 20);
    EXPECT_LT(worte.back().yMin, grundlinie - 40);
}

TEST_F(PdfAusgabe, BookmarkOffThePageIsClampedOntoIt) {
    vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Error);
    DruckDokument* d = dokument();
    // 320 mm are about 907 points, below the lower edge of a page of 297 mm or 841.89 points. The
    // bookmark is still written and the file must still pass qpdf's check, but the move is logged
    // as an error.
    DruckText* unten = new DruckText(seitengebunden("1", DruckPosInfo::SEITE, 10, 320), "Unterhalb", VPE_4);
    d->add(unten, true);
    d->addLesezeichen("Unterhalb", unten);
    const std::string json = qpdfJson(pdf("lesezeichenunten"));
    EXPECT_NE(std::string::npos, json.find("\"title\": \"Unterhalb\""));
    EXPECT_TRUE(capture.sink().contains(vemo::logger::Level::Error, "liegt ausserhalb der Seite"));
}
