// Faulty values and failing targets: each gives a valid PDF or a clean failure.
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckLinieSenkrecht.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckZeile.h"
#include "druck/haru/HaruEngine.h"
#include "output/OutputWriterVEmOBuffer.h"
#include "util/HaruException.h"
#include "util/IllegalStateException.h"
#include "util/OutputChannelException.h"

#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <vemo/exception/VemoException.h>
#include <vemo/logger/Logger.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace vemo::test;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::druck::haru::HaruEngine;
using vemo::print::output::OutputWriter;
using vemo::print::output::OutputWriterVEmOBuffer;

namespace {

// Puts one faulty element at a time between two good texts, prints the document through the Haru
// engine and checks the PDF, its words and the captured error log. Small factories build the
// elements; a table pairs each faulty value with the log text it must cause. The later tests call
// HaruEngine::ausgabe directly, with a buffer that fails, a missing one, or a font kind the
// library rejects, and check which exception comes out. Log captures have to be opened before
// printing, since they are read after it.
DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

DruckText* text(const std::string& inhalt, float groesse = 10.0f) {
    return new DruckText(DruckPosInfo(false), inhalt, groesse, DruckText::NORMAL, DruckText::SERIFENLOS);
}

DruckDokument* neuesDokument(DruckFile& file) {
    DruckDokument* dokument = new DruckDokument("Fehler");
    file.add(dokument, true);
    return dokument;
}

// A buffer that refuses every block (keeping it with the caller) or throws.
class VerweigernderPuffer : public vemo::util::VEmOBuffer {
public:
    explicit VerweigernderPuffer(bool werfen) : m_werfen(werfen) {}
    // Neither branch stores or frees the block. The two ways to fail, a return of -1 and an
    // exception, must both end as one OutputChannelException with code 6.
    int assign(unsigned char* /*data*/, unsigned long /*length*/) override {
        if (m_werfen) {
            throw vemo::exception::VemoException("Datentraeger voll", 17, 3);
        }
        return -1;
    }

private:
    bool m_werfen;
};

const double NAN_WERT = std::numeric_limits<double>::quiet_NaN();
const double INF_WERT = std::numeric_limits<double>::infinity();

DruckText* gedreht(float winkel) {
    return new DruckTextFrei(DruckPosInfo(false), "gedreht", 10.0f, DruckText::SERIFENLOS, false, false, false,
                             winkel);
}

// Only the thickness varies. 1e300 goes in as a finite double, yet lies far above the largest
// float (about 3.4e38), and its row expects the message to name inf.
DruckText* gerahmt(double dicke) {
    DruckText* t = text("gerahmt");
    t->setRahmen(static_cast<DruckAttribute::RahmenArt>(0x2F));
    t->setRahmenDicke(mm(dicke));
    return t;
}

// One row of the table: name ends up in the PDF's file name, so it must be unique and fit for a
// path; fuellen adds the faulty element to a document that already holds one text.
struct FehlerZeile {
    const char* name;
    std::function<void(DruckDokument&)> fuellen;
    const char* fehlerText; // expected in an error line
    const char* sichtbar;   // a word still printed
};

} // namespace

TEST(HaruFehler, FaultyElementsAreSkippedAndThePdfStaysValid) {
    // Two groups of numbers fail here: those out of range, such as font size 700 or a thickness of
    // -1 mm, and those not finite. The free text of 70000 bytes lies 4465 over the limit of 65535
    // and is cut instead of dropped; the infinite spacing is replaced by 0 and its text stays.
    const FehlerZeile zeilen[] = {
        {"fontsize0", [](DruckDokument& d) { d.add(text("null", 0.0f), true); }, "Ungueltige Schriftgroesse 0.0", nullptr},
        {"fontsize700", [](DruckDokument& d) { d.add(text("riesig", 700.0f), true); }, "Ungueltige Schriftgroesse 700.0",
         nullptr},
        {"thickness", [](DruckDokument& d) {
             d.add(new DruckLinieWaagrecht(DruckPosInfo(false), mm(50), mm(-1), DruckLinie::DURCHGEZOGEN), true);
         }, "Negative Liniendicke", nullptr},
        {"longtext", [](DruckDokument& d) {
             // A free text keeps its one line, however long.
             d.add(new DruckTextFrei(DruckPosInfo(false), std::string(70000, 'x'), 10.0f, DruckText::SERIFENLOS, false,
                                     false, false, 0),
                   true);
         }, "wird nach 65535 Bytes abgeschnitten", nullptr},
        {"nesting", [](DruckDokument& d) {
             // aussen plus the 39 rows of the loop make 40 nested rows with the text in the
             // innermost, 12 past the 28 levels the error line allows.
             DruckZeile* aussen = new DruckZeile(DruckPosInfo(false), mm(0));
             DruckZeile* zeile = aussen;
             for (int i = 0; i < 39; ++i) {
                 DruckZeile* innen = new DruckZeile(DruckPosInfo(false), mm(0));
                 zeile->add(innen, true);
                 zeile = innen;
             }
             zeile->add(text("tief"), true);
             d.add(aussen, true);
         }, "Verschachtelung tiefer als 28 Ebenen", nullptr},
        {"notbefore", [](DruckDokument& d) {
             // The element may not start before page 2000000. It has to be refused rather than
             // have the pages up to there made, and the text after it still belongs on page 1.
             d.add(new DruckText(DruckPosInfo(DruckPosZwangsbedingung(2000000, false, false), mm(0)), "spaet", VPE_4), true);
         }, "Element benoetigt Seite 2000000", nullptr},
        {"pagerange", [](DruckDokument& d) {
             DruckPosInfoSeite seiten;
             seiten.parse("3-20000");
             d.add(new DruckText(DruckPosInfo(seiten, DruckPosInfo::SEITE, mm(10), mm(10)), "viele", VPE_4), true);
         }, "Element benoetigt Seite 20000", nullptr},
        {"length-nan", [](DruckDokument& d) {
             d.add(new DruckLinieWaagrecht(DruckPosInfo(false), mm(NAN_WERT), mm(1), DruckLinie::DURCHGEZOGEN), true);
         }, "Nicht endlicher Wert nan fuer Linie", nullptr},
        {"length-1e308", [](DruckDokument& d) {
             d.add(new DruckLinieSenkrecht(DruckPosInfo(false), 1e308, 1, DruckLinie::DURCHGEZOGEN), true);
         }, "Nicht endlicher Wert inf fuer Linie", nullptr},
        {"thickness-inf", [](DruckDokument& d) {
             d.add(new DruckLinieWaagrecht(DruckPosInfo(false), mm(50), mm(INF_WERT), DruckLinie::DURCHGEZOGEN), true);
         }, "Nicht endlicher Wert inf fuer Linie", nullptr},
        {"rectangle-1e300", [](DruckDokument& d) {
             d.add(new DruckRechteck(DruckPosInfo(false), mm(1e300), mm(10)), true);
         }, "Nicht endlicher Wert inf fuer Rechteck", nullptr},
        {"angle-nan", [](DruckDokument& d) { d.add(gedreht(std::numeric_limits<float>::quiet_NaN()), true); },
         "Nicht endlicher Wert nan fuer Text", nullptr},
        {"angle-inf", [](DruckDokument& d) { d.add(gedreht(std::numeric_limits<float>::infinity()), true); },
         "Nicht endlicher Wert inf fuer Text", nullptr},
        {"frame-1e300", [](DruckDokument& d) { d.add(gerahmt(1e300), true); }, "Nicht endlicher Wert inf fuer Rahmen",
         nullptr},
        {"frame-nan", [](DruckDokument& d) { d.add(gerahmt(NAN_WERT), true); }, "Nicht endlicher Wert nan fuer Rahmen",
         nullptr},
        {"spacing-inf", [](DruckDokument& d) {
             DruckText* t = text("weit");
             t->setAbstandDavor(mm(INF_WERT));
             d.add(t, true);
         }, "Abstand davor von Element >Typ: TEXT (ID: 3)< (inf pt) ist nicht endlich - es wird 0 verwendet", "weit"},
    };
    for (const FehlerZeile& zeile : zeilen) {
        // Opened anew for each row, so that an error line of an earlier row cannot satisfy the
        // check of this one.
        ScopedLogCapture capture(Level::Error);
        DruckFile file;
        DruckDokument* dokument = neuesDokument(file);
        dokument->add(text("davor"), true);
        zeile.fuellen(*dokument);
        dokument->add(text("danach"), true);
        const std::string pfad = schreibeDatei(std::string("fehler-") + zeile.name + ".pdf", erzeugePdf(file));
        EXPECT_TRUE(qpdfCheck(pfad)) << zeile.name;
        EXPECT_TRUE(capture.sink().contains(Level::Error, zeile.fehlerText)) << zeile.name;
        // Both good texts are looked for on page 1: davor must be its very first text, and danach
        // must not have been pushed to a later page by the faulty element.
        const std::string inhalt = seitenText(pdfWorte(pfad), 1);
        EXPECT_EQ(0u, inhalt.find("davor")) << zeile.name << ": " << inhalt.substr(0, 80);
        EXPECT_NE(std::string::npos, inhalt.find("danach")) << zeile.name;
    }
}

TEST(HaruFehler, ARefusedTextIsNamedByItsLengthOnly) {
    const std::string marker = "Text-5c1e-Schriftgroesse";
    // A font size the library refuses: the text is left out; a spacing that is not finite: 0 is used.
    struct Fall {
        DruckText* (*text)(const std::string&);
        const char* fehler;
    };
    // The marker has 24 characters, the number the first message shows in its place. The second
    // case does print its text, with the spacing replaced, and its error line must not quote it
    // either.
    const Fall faelle[] = {
        {[](const std::string& t) { return text(t, 0.0f); }, "fuer Text >[24 Zeichen]< - Ausgabe wird ignoriert"},
        {[](const std::string& t) {
             DruckText* weit = text(t);
             weit->setAbstandDavor(mm(INF_WERT));
             return weit;
         },
         "(inf pt) ist nicht endlich - es wird 0 verwendet"},
    };
    for (const Fall& fall : faelle) {
        // Capturing from Info up lets the count below cover warnings and information lines as well
        // as errors.
        ScopedLogCapture capture(Level::Info);
        DruckFile file;
        neuesDokument(file)->add(fall.text(marker), true);
        erzeugePdf(file);
        EXPECT_TRUE(capture.sink().contains(Level::Error, fall.fehler)) << fall.fehler;
        EXPECT_EQ(0u, countWithText(capture.sink(), marker));
    }
}

TEST(HaruFehler, LibraryErrorEndsTheProductionCleanly) {
    DruckFile file;
    DruckDokument* dokument = neuesDokument(file);
    // Kind 3 lies just past the kinds 0 to 2 that have fonts, so looking up its font ends in a
    // HaruException.
    dokument->add(new DruckText(DruckPosInfo(false), "x", 10.0f, DruckText::NORMAL, static_cast<DruckText::SchriftArt>(3)),
                  true);
    // The writer is given the address of the buffer, so the buffer is declared first and destroyed
    // last.
    vemo::util::VEmOBuffer puffer;
    BaseIntrusivePtr<OutputWriter> writer(new OutputWriterVEmOBuffer(&puffer));
    HaruEngine engine;
    try {
        engine.ausgabe(file, writer);
        FAIL() << "no exception";
    } catch (const HaruException& e) {
        EXPECT_NE(0, e.getErrorCode());
        EXPECT_NE(std::string::npos, e.getMessage().find("Fehlercode="));
    }
    // A production that ends in an error must leave the target empty, without a part of a PDF in
    // it.
    EXPECT_EQ(0ul, puffer.size());
}

TEST(HaruFehler, RefusingOrThrowingTargetGivesErrorCode6) {
    for (const bool werfen : {false, true}) {
        ScopedLogCapture capture(Level::Error);
        DruckFile file;
        neuesDokument(file)->add(text("Inhalt"), true);
        VerweigernderPuffer puffer(werfen);
        BaseIntrusivePtr<OutputWriter> writer(new OutputWriterVEmOBuffer(&puffer));
        HaruEngine engine;
        try {
            engine.ausgabe(file, writer);
            FAIL() << "no exception";
        } catch (const OutputChannelException& e) {
            EXPECT_EQ(6, e.getErrorCode());
            EXPECT_NE(std::string::npos,
                      e.getMessage().find("Fehler bei Ausgabe von PDF in Puffer - Ergebnisdokument moeglicherweise korrupt"));
            // The buffer's own message appears only when it threw; a plain -1 has no text to pass
            // on.
            EXPECT_EQ(werfen, e.getMessage().find("Datentraeger voll") != std::string::npos) << e.getMessage();
        }
        EXPECT_TRUE(capture.sink().contains(Level::Error, "PDF konnte nicht vollstaendig erstellt werden!"));
        EXPECT_TRUE(capture.sink().contains(Level::Error, "Geschrieben: 0 Bytes von "));
    }
}

TEST(HaruFehler, WriterWithoutBufferOrWithoutWriter) {
    DruckFile file;
    neuesDokument(file)->add(text("Inhalt"), true);
    HaruEngine engine;
    BaseIntrusivePtr<OutputWriter> ohnePuffer(new OutputWriterVEmOBuffer(nullptr));
    // The two mistakes end in different exceptions. Both calls share one engine and one file, so
    // the first failure must leave them fit for the second call.
    EXPECT_THROW(engine.ausgabe(file, ohnePuffer), IllegalStateException);
    EXPECT_THROW(engine.ausgabe(file, BaseIntrusivePtr<OutputWriter>()), PrintException);
}

// An angle is drawn modulo 360: 450 degrees gives the bytes of 90 degrees.
TEST(HaruFehler, AnglesAreReducedModulo360) {
    // 10,000,125 is exact as a float and congruent to 45; unreduced its
    // cosine comes out at 0.7163 instead of 0.7071.
    std::string pdf[2];
    const float winkel[2] = {45.0f, 10000125.0f};
    for (int i = 0; i < 2; ++i) {
        DruckFile file;
        neuesDokument(file)->add(gedreht(winkel[i]), true);
        pdf[i] = erzeugePdf(file);
    }
    // 27778 full turns are 10000080 degrees, which leaves 45. Comparing whole files works only as
    // long as equal input gives equal bytes, so nothing that changes from run to run, such as a
    // time of creation, may get into them.
    EXPECT_EQ(pdf[0], pdf[1]);
    EXPECT_TRUE(qpdfCheck(schreibeDatei("winkel10000125.pdf", pdf[1])));
}
