/*
 * Checks how HaruText prepares, breaks, measures, caches and draws text. The static tests work on
 * plain strings; the layout tests share a fixture with fonts, a document and its first page, and
 * look either at the cached lines or at the operators in the PDF's content stream. Measuring fills
 * the cache, and later calls for the same page answer from it, so a test that needs another width
 * builds a new atom. Expected widths come from the font itself, while heights are fixed numbers
 * for 10 pt sans serif, 11.56 pt a line. Text bytes are ISO-8859-15.
 */
#include "druck/DruckText.h"
#include "druck/DruckTextSeite.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruText.h"

#include "druck/support/HaruUmgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vemo::test;

namespace {

DruckPosition pt(double wert) { return DruckPosition(wert, DruckPosition::PT); }

// Size and font must agree with breite(), which measures in the same font and for 10 pt; a change
// here alone would shift every width the tests compare.
DruckText textElement(const std::string& inhalt) {
    return DruckText(DruckPosInfo(false), inhalt, 10.0f, DruckText::NORMAL, DruckText::SERIFENLOS);
}

class HaruTextLayout : public ::testing::Test {
protected:
    void SetUp() override { seite = umgebung.haru->getSeite(1); }

    // The font reports widths in thousandths of the font size, so at 10 pt the sum is multiplied
    // by 10 and divided by 1000, in short divided by 100. A sum of 5000 gives 50 pt.
    float breite(const std::string& text) {
        HPDF_Font font = umgebung.fonts->getFont(DruckText::SERIFENLOS, false, false);
        return HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(text.data()),
                                   static_cast<HPDF_UINT>(text.size()))
                   .width /
               100.0f;
    }
    // Lays the text out in a fresh atom, because an atom keeps the layout of the first width it
    // was given. The list comes back empty when the text fits on one line; it is returned by
    // value, since the atom ends with this call.
    std::vector<std::string> zeilen(const DruckText& element, float verfuegbar) {
        HaruText atom(umgebung.haru.get(), &element, false);
        atom.getHoehe(seite, 700, verfuegbar, DruckPosition::PT);
        return atom.getCache().zeilen;
    }
    // Cuts out the first stream of the finished PDF. The 8 skipped characters are the word
    // "stream" with its CR and LF. The tests search the result for plain operators, so the stream
    // has to be uncompressed.
    std::string inhalt() {
        const std::string pdf = umgebung.pdf();
        const std::string::size_type a = pdf.find("stream\r\n");
        return pdf.substr(a + 8, pdf.find("endstream", a) - a - 8);
    }

    HaruUmgebung umgebung;
    HaruSeitenInfo* seite = nullptr;
};

typedef std::vector<std::string> Zeilen;

} // namespace

// The custom letter set is a short list and not the whole alphabet of the encoding: it holds a
// umlaut and the no-break space (0xA0), but not e acute (0xE9).
TEST(HaruTextStatic, CharacterClassesAndColours) {
    EXPECT_EQ(23u, HaruText::ALPHA_CHARS_CUSTOM.size());
    EXPECT_EQ(7u, HaruText::SPECIAL_CHARS_CUSTOM.size());
    EXPECT_TRUE(HaruText::isAlphaChar('a', HaruText::ALPHA_CHARS_CUSTOM));
    EXPECT_TRUE(HaruText::isAlphaChar(0xE4, HaruText::ALPHA_CHARS_CUSTOM)); // a umlaut
    EXPECT_TRUE(HaruText::isAlphaChar(0xA0, HaruText::ALPHA_CHARS_CUSTOM));
    EXPECT_FALSE(HaruText::isAlphaChar(0xE9, HaruText::ALPHA_CHARS_CUSTOM)); // not in the set
    EXPECT_FALSE(HaruText::isAlphaChar('-', HaruText::ALPHA_CHARS_CUSTOM));
    EXPECT_TRUE(HaruText::isSpecialChar('-', HaruText::SPECIAL_CHARS_CUSTOM));
    EXPECT_TRUE(HaruText::isSpecialChar(0xA7, HaruText::SPECIAL_CHARS_CUSTOM));
    EXPECT_FALSE(HaruText::isSpecialChar(')', HaruText::SPECIAL_CHARS_CUSTOM));
    EXPECT_TRUE(HaruText::isDigitChar('7'));
    EXPECT_FALSE(HaruText::isDigitChar('x'));

    // The value 9 stands for one without a colour of its own here and comes out black, like 0.
    // Exact comparison works because both sides are the same float values.
    const struct {
        int farbe;
        float r, g, b;
    } farben[] = {{0, 0, 0, 0},          {1, 1, 0, 0},          {2, 0, 1, 0},       {3, 0.8f, 0.8f, 0.8f},
                  {4, 0.85f, 0.85f, 0.85f}, {5, 0.9f, 0.9f, 0.9f}, {6, 0.95f, 0.95f, 0.95f}, {9, 0, 0, 0}};
    for (const auto& f : farben) {
        HPDF_RGBColor rgb;
        HaruText::konvertiereFarbe(static_cast<DruckFarbe::Farbe>(f.farbe), rgb);
        EXPECT_EQ(f.r, rgb.r) << f.farbe;
        EXPECT_EQ(f.g, rgb.g) << f.farbe;
        EXPECT_EQ(f.b, rgb.b) << f.farbe;
    }
}

// Octal 240 is the no-break space and 244 the euro sign. An octal escape takes at most three
// digits, so "\2403" is a no-break space followed by the digit 3. A whole run of blanks and tabs
// shrinks to one no-break space. The rows also fix what stays as it is: "Eur" in that spelling,
// and "satz" in lower case or inside "Ersatz".
TEST(HaruTextStatic, NoBreakPreparation) {
    const struct {
        const char* text;
        const char* erwartet;
    } rows[] = {
        {"Summe 1234 EUR", "Summe 1234\240EUR"},
        {"12  \t Euro und 5 \244", "12\240Euro und 5\240\244"},
        {"99 EURO", "99\240EURO"},
        {"3 CHF, 4 SFr, 5 DM, 6 =", "3\240CHF, 4\240SFr, 5\240DM, 6\240="},
        {"nach Absatz  3 und Satz 2, Nummer 4", "nach Absatz\2403 und Satz\2402, Nummer\2404"},
        {"1. Punkt 2.  Punkt", "1.\240Punkt 2.\240Punkt"},
        {"Ersatz 4 und satz 5", "Ersatz 4 und satz 5"},
        {"ohne Ziffern", "ohne Ziffern"},
        {"", ""},
        {"4 Eur", "4 Eur"},
    };
    for (const auto& row : rows) {
        const std::string text(row.text);
        const std::string ueberRegex = HaruText::prepareAusnahmeLineBreaks(HaruText::prepareCurrencyLineBreaks(text));
        EXPECT_EQ(row.erwartet, ueberRegex) << row.text;
        EXPECT_EQ(ueberRegex, HaruText::prepareLineBreaks(text)) << row.text; // the shortcut changes nothing
    }
    // The shortcut is identical on a set of generated texts too.
    const char* stuecke[] = {"1", "23", " ", "\t", "EUR", "Euro", "\244", "Satz", "Absatz", "Nummer", ".", "x", "=", "DM", "  "};
    // A fixed start value makes the 2000 texts the same in every run, so a failure can be
    // repeated.
    unsigned zustand = 12345;
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        const int laenge = 1 + i % 9;
        for (int j = 0; j < laenge; ++j) {
            // Unsigned arithmetic wraps by definition, so the overflow is harmless. The next line
            // uses the upper bits, since the low bits of such a generator repeat after a short
            // period.
            zustand = zustand * 1103515245u + 12345u;
            text += stuecke[(zustand >> 16) % (sizeof(stuecke) / sizeof(stuecke[0]))];
        }
        // ASSERT ends the test at the first text that differs, instead of printing up to 2000
        // failures.
        ASSERT_EQ(HaruText::prepareAusnahmeLineBreaks(HaruText::prepareCurrencyLineBreaks(text)),
                  HaruText::prepareLineBreaks(text))
            << text;
    }
}

// A width equal to the text's own counts as fitting, and a hundredth of a point less breaks it. A
// text on one line leaves the list of lines empty, so callers must not read an empty list as an
// empty text.
TEST_F(HaruTextLayout, OneLineWhenItFitsExactlyOrIsSingleLine) {
    const DruckText element = textElement("Hallo Welt");
    const float voll = breite("Hallo Welt");
    HaruText atom(umgebung.haru.get(), &element, false);
    EXPECT_NEAR(11.56f, atom.getHoehe(seite, 700, voll, DruckPosition::PT), 1e-4);
    EXPECT_TRUE(atom.getCache().zeilen.empty());
    EXPECT_NEAR(voll, atom.getBreite(seite, 1, DruckPosition::PT), 1e-4); // the first width wins

    EXPECT_EQ(Zeilen({"Hallo", "Welt"}), zeilen(element, voll - 0.01f));
    DruckText einzeilig = textElement("Hallo Welt");
    // A single-line text is not broken even when 10 pt are offered; it reports its full width and
    // overruns the space.
    einzeilig.setEinzeilig(true);
    HaruText lang(umgebung.haru.get(), &einzeilig, false);
    EXPECT_NEAR(voll, lang.getBreite(seite, 10, DruckPosition::PT), 1e-4);
}

// Each row offers the width of a prefix that ends inside the word or group in question. In the
// first row "Summe 1234 E" fits but "Summe 1234 EUR" does not; the no-break space forbids a break
// before EUR, so the line ends after "Summe". Blanks at a break are dropped, even two of them. A
// hyphen stays at the end of its line, unless it begins a word. A word with no break point is cut
// where the width ends.
TEST_F(HaruTextLayout, BreakRules) {
    const struct {
        const char* text;
        const char* passend; // the available width is this text's width
        Zeilen erwartet;
    } rows[] = {
        {"Summe 1234 EUR", "Summe 1234 E", {"Summe", "1234\240EUR"}},
        {"gem. Absatz 3 Satz 1", "gem. Absatz 3 S", {"gem. Absatz\2403", "Satz\2401"}},
        {"Donaudampfschiff", "Donaudampf", {"Donaudampf", "schiff"}},
        {"aaa  bbb", "aaa  b", {"aaa", "bbb"}},
        {"Lohn-Steuer", "Lohn-Ste", {"Lohn-", "Steuer"}},
        {"Wert 3/4 Teil", "Wert 3/", {"Wert", "3/4", "Teil"}},
        {"siehe \247 12 dort", "siehe \247 1", {"siehe", "\247 12 dort"}},
        {"Wort -Rest", "Wort -R", {"Wort", "-Rest"}},
        // Every letter of ISO-8859-15 is a letter; the multiplication and division signs are not.
        {"Spenderin Ana Gon\347alves", "Spenderin Ana Gon\347", {"Spenderin Ana", "Gon\347alves"}},
        {"an H\351l\350ne N\372\361ez", "an H\351l\350ne N\372\361", {"an H\351l\350ne", "N\372\361ez"}},
        {"an \264i\270ek", "an \264i\270", {"an", "\264i\270ek"}},
        {"Faktor\327Summe", "Faktor\327Su", {"Faktor\327", "Summe"}},
        {"Anteil\367Summe", "Anteil\367Su", {"Anteil\367", "Summe"}},
    };
    for (const auto& row : rows) {
        const DruckText element = textElement(row.text);
        // The extra 0.01 pt keeps float rounding from deciding whether the prefix itself fits.
        EXPECT_EQ(row.erwartet, zeilen(element, breite(row.passend) + 0.01f)) << row.text;
    }
    // Not a single byte fits: one byte per line, and the layout ends.
    const DruckText eng = textElement("abc");
    EXPECT_EQ(Zeilen({"a", "b", "c"}), zeilen(eng, 0.5f));
    // A negative width is treated like one that is too narrow, and each line still takes one byte;
    // a line that took none would repeat without end.
    EXPECT_EQ(Zeilen({"a", "b", "c"}), zeilen(eng, -20.0f));
}

// Joining the lines with one blank each gives back the text only if every break fell on a blank. A
// cut inside a name would put an extra blank there, and a lost byte would show as well.
TEST_F(HaruTextLayout, NamesWithLettersBeyondAsciiBreakOnlyBetweenWords) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "Gon\347alves H\351l\350ne N\372\361ez \264i\270ek \275uvre \246\341rka ";
    }
    // Closes the text without a trailing blank, which the joined lines could not give back.
    text += "Ende";
    const DruckText element = textElement(text);
    for (float verfuegbar = 60; verfuegbar < 400; verfuegbar += 7.3f) {
        std::string wieder;
        for (const std::string& zeile : zeilen(element, verfuegbar)) {
            wieder += (wieder.empty() ? "" : " ") + zeile;
        }
        EXPECT_EQ(text, wieder) << verfuegbar;
    }
}

// Octal 255 is the soft hyphen. It is a place where the word may break, and it becomes a real
// hyphen only at the end of a line that breaks there, provided the hyphen fits too.
TEST_F(HaruTextLayout, SoftHyphenShowsOnlyWhereTheLineBreaks) {
    // Goes on: neither drawn nor measured.
    const DruckText ganz = textElement("Schiff\255bau");
    HaruText atom(umgebung.haru.get(), &ganz, false);
    EXPECT_NEAR(breite("Schiffbau"), atom.getBreite(seite, 400, DruckPosition::PT), 1e-4);
    atom.zeichne(seite, 10, 20, 400, 700);
    EXPECT_NE(std::string::npos, inhalt().find("(Schiffbau) Tj")) << inhalt();

    const struct {
        const char* passend;
        Zeilen erwartet;
    } rows[] = {
        {"Das Schiff-", {"Das Schiff-", "bau"}}, // the hyphen fits
        {"Das Schiff", {"Das", "Schiffbau"}},    // it does not
        {"Schif", {"Das", "Schif", "fbau"}},     // cut where the width runs out, no hyphen
    };
    // Three widths, each smaller than the last. With room for "Das Schiff-" the word breaks at its
    // hyphen. With room for "Das Schiff" the hyphen has no space, so the whole word moves down. At
    // the width of "Schif" not even "Schiff-" fits, and the word is cut by width.
    const DruckText element = textElement("Das Schiff\255bau");
    for (const auto& row : rows) {
        EXPECT_EQ(row.erwartet, zeilen(element, breite(row.passend) + 0.01f)) << row.passend;
    }
    HaruText gebrochen(umgebung.haru.get(), &element, false);
    gebrochen.getHoehe(seite, 700, breite("Das Schiff-") + 0.01f, DruckPosition::PT);
    ASSERT_EQ(2u, gebrochen.getCache().zeilenBreiten.size());
    EXPECT_NEAR(breite("Das Schiff-"), gebrochen.getCache().zeilenBreiten[0], 1e-4); // the line check's box
    EXPECT_NEAR(breite("Das Schiff-"), gebrochen.getBreite(seite, 400, DruckPosition::PT), 1e-4);
    // The widest stretch ends with the hyphen the breaker would add.
    EXPECT_NEAR(breite("Schiff-"), gebrochen.breitesterLauf(), 1e-4);
    // A text of soft hyphens alone is empty.
    const DruckText nurTrennung = textElement("\255\255");
    HaruText leer(umgebung.haru.get(), &nurTrennung, false);
    EXPECT_EQ(0.0f, leer.getHoehe(seite, 700, 400, DruckPosition::PT));
}

TEST_F(HaruTextLayout, HeightOfSeveralLinesWithSpacing) {
    DruckText element = textElement("eins zwei drei");
    element.setZeilenAbstand(pt(2));
    element.setAbstandDavor(pt(3));
    element.setAbstandDanach(DruckPosition(100, DruckPosition::PROZENT)); // of the ascent
    element.setRand(pt(1));
    HaruText atom(umgebung.haru.get(), &element, false);
    // The margin of 1 on both sides uses up 2 of the added 2.01 pt, which leaves "eins zwei" just
    // enough room.
    const float h = atom.getHoehe(seite, 700, breite("eins zwei") + 2.01f, DruckPosition::PT);
    ASSERT_EQ(Zeilen({"eins zwei", "drei"}), atom.getCache().zeilen);
    const float oberlaenge = 9.31f; // spacing after: 100 percent of it
    EXPECT_NEAR(3 + oberlaenge - 2 + 2 * 1 + 2 * (2 + 11.56f), h, 1e-3);
}

// Each placeholder is replaced once, so the second page number stays as literal text. cacheFuellen
// returns true when it had to fill the cache anew: for another page, or for the same page once the
// total has changed.
TEST_F(HaruTextLayout, PageTextSubstitutesTheFirstOccurrences) {
    DruckTextSeite element(DruckPosInfo(false), "Seite ${haru.seitennummer} von ${haru.seitengesamt} ${haru.seitennummer}",
                           8.0f, DruckText::NORMAL, DruckText::SERIFENLOS);
    HaruText atom(umgebung.haru.get(), &element, true);
    EXPECT_TRUE(atom.isEndElement());
    HaruSeitenInfo* zwei = umgebung.haru->getSeite(2);
    // Requested only for its effect on the document: the total becomes 5. The request for page 6
    // further down does the same.
    umgebung.haru->getSeite(5);
    atom.getHoehe(zwei, 700, 500, DruckPosition::PT);
    EXPECT_EQ("Seite 2 von 5 ${haru.seitennummer}", *atom.getCache().ausgabeText);
    EXPECT_FALSE(atom.cacheFuellen(zwei, 500));
    EXPECT_TRUE(atom.cacheFuellen(umgebung.haru->getSeite(3), 500));
    EXPECT_EQ("Seite 3 von 5 ${haru.seitennummer}", *atom.getCache().ausgabeText);
    umgebung.haru->getSeite(6);
    EXPECT_TRUE(atom.cacheFuellen(umgebung.haru->getSeite(3), 500)); // the count changed
}

// Spacing before of 18.44 and a line of 11.56 make a box exactly 30 pt high. Drawn at y 100 it
// begins there by default, at 100 - 30 = 70 when aligned to the bottom and at 100 - 15 = 85 when
// centred.
TEST_F(HaruTextLayout, VerticalAlignment) {
    const struct {
        int32_t ausrichtung;
        float boxY;
        float posHoehe;
    } rows[] = {{0, 100, 30}, {DruckAttribute::AUSRICHTUNG_UNTEN, 70, 0}, {DruckAttribute::AUSRICHTUNG_MITTE, 85, 15}};
    for (const auto& row : rows) {
        DruckText element = textElement("x");
        element.setAbstandDavor(pt(30 - 11.56));
        element.setAusrichtung(static_cast<DruckAttribute::Ausrichtung>(row.ausrichtung));
        HaruText atom(umgebung.haru.get(), &element, false);
        EXPECT_NEAR(row.posHoehe, atom.getDruckPosHoehe(seite, 700, 400, DruckPosition::PT), 1e-3);
        const HaruBox box = atom.zeichne(seite, 10, 100, 400, 700);
        EXPECT_NEAR(row.boxY, box.y, 1e-3) << row.ausrichtung;
        EXPECT_NEAR(30.0f, box.hoehe, 1e-3);
    }
}

// The right edge is x 10 plus the element's width of 100, so 110. The returned box begins the
// text's width to the left of it, and the glyphs begin a further 2 pt left because of the margin.
TEST_F(HaruTextLayout, RightAlignedWithMarginAndFrame) {
    DruckText element = textElement("1.234,00");
    element.setAusrichtung(DruckAttribute::AUSRICHTUNG_RECHTS);
    element.setBreite(pt(100));
    element.setRand(pt(2));
    element.setRahmen(static_cast<DruckAttribute::RahmenArt>(0x2F));
    element.setRahmenDicke(pt(1));
    element.setUnterstrichen(true);
    HaruText atom(umgebung.haru.get(), &element, false);
    const float lw = breite("1.234,00");
    const HaruBox box = atom.zeichne(seite, 10, 20, 400, 700);
    EXPECT_NEAR(110 - lw, box.x, 1e-3);
    const std::string strom = inhalt();
    char erwartet[64];
    // Only x is written out; the y after it is negative, which the trailing minus sign stands for.
    // The %g form has to match the way the stream writes its numbers.
    std::snprintf(erwartet, sizeof(erwartet), "%g -", static_cast<double>(110 - lw - 2));
    EXPECT_NE(std::string::npos, strom.find(erwartet)) << erwartet << "\n" << strom;
    // The element's width gives the frame its x and width.
    EXPECT_NE(std::string::npos, strom.find("10 -20 100 -")) << strom;
    // The underline follows the closed text object.
    const std::string::size_type et = strom.find("ET\n");
    ASSERT_NE(std::string::npos, et);
    // "ET\n" is three characters long, so the line width must follow at once. PDF allows no path
    // drawing inside a text object, which is why the underline has to wait for its end.
    EXPECT_EQ(et + 3, strom.find("0.45 w\n", et)) << strom;
}

// Without a width of its own the element gets a frame as wide as the box that was drawn. The
// height is negative because the rectangle runs downwards from its top edge.
TEST_F(HaruTextLayout, FrameFollowsTheDrawnBoxWithoutWidth) {
    DruckText element = textElement("Rahmen");
    element.setRahmen(static_cast<DruckAttribute::RahmenArt>(0x2F));
    element.setRahmenDicke(pt(0.5));
    HaruText atom(umgebung.haru.get(), &element, false);
    const HaruBox box = atom.zeichne(seite, 10, 20, 400, 700);
    char erwartet[64];
    std::snprintf(erwartet, sizeof(erwartet), "10 -20 %g -11.56 re", static_cast<double>(box.breite));
    EXPECT_NE(std::string::npos, inhalt().find(erwartet)) << erwartet << "\n" << inhalt();

    const DruckText leer = textElement("");
    HaruText leerAtom(umgebung.haru.get(), &leer, false);
    EXPECT_EQ(0.0f, leerAtom.getHoehe(seite, 700, 400, DruckPosition::PT));
    const HaruBox leerBox = leerAtom.zeichne(seite, 1, 2, 400, 700);
    EXPECT_EQ(0.0f, leerBox.breite);
}

// Zero, negative and too large sizes give a height of 0 both when measuring and when drawing. The
// limit of 600 still counts as valid: 60 times the 11.56 of a 10 pt line is 693.6.
TEST_F(HaruTextLayout, InvalidFontSizesMeasureNothing) {
    for (const float groesse : {0.0f, -3.0f, 700.0f}) {
        DruckText element(DruckPosInfo(false), "x", groesse, DruckText::NORMAL, DruckText::SERIFENLOS);
        HaruText atom(umgebung.haru.get(), &element, false);
        EXPECT_EQ(0.0f, atom.getHoehe(seite, 700, 400, DruckPosition::PT));
        const HaruBox box = atom.zeichne(seite, 1, 2, 400, 700);
        EXPECT_EQ(0.0f, box.hoehe);
    }
    DruckText grenze(DruckPosInfo(false), "x", 600.0f, DruckText::NORMAL, DruckText::SERIFENLOS);
    HaruText atom(umgebung.haru.get(), &grenze, false);
    EXPECT_NEAR(693.6f, atom.getHoehe(seite, 700, 400, DruckPosition::PT), 1e-2);
}

// The order of the three drawings matters, because the fill colour belongs to the page's state and
// carries over from one text to the next.
TEST_F(HaruTextLayout, ColourIsSetOnlyWhenItDiffersFromTheCurrentFill) {
    DruckText rot = textElement("rot");
    rot.setFarbe(DruckFarbe::ROT);
    const DruckText schwarz = textElement("schwarz");
    HaruText rotAtom(umgebung.haru.get(), &rot, false);
    HaruText schwarzAtom(umgebung.haru.get(), &schwarz, false);
    schwarzAtom.zeichne(seite, 10, 10, 400, 700); // black on a fresh state: nothing to set
    rotAtom.zeichne(seite, 10, 30, 400, 700);
    schwarzAtom.zeichne(seite, 10, 50, 400, 700); // red is current now: black is set again
    const std::string strom = inhalt();
    // Looks at the stretch before the first black text. As no colour is set there, the "0 0 0 rg"
    // found below must come from the second black text.
    EXPECT_EQ(std::string::npos, strom.substr(0, strom.find("(schwarz)")).find(" rg"));
    EXPECT_NE(std::string::npos, strom.find("1 0 0 rg\n"));
    EXPECT_NE(std::string::npos, strom.find("0 0 0 rg\n"));
}
