/*
 * Checks the print element classes directly, without producing any printed output. The tests cover
 * default geometry and text attributes, the numbered text styles, who deletes child elements, the
 * exact dump text and the column information. Ownership is made visible by a text subclass that
 * counts its destructions, together with the use counts of the handles. Each test builds its own
 * elements and shares only one constant position setting.
 */
#include "druck/DruckDokument.h"
#include "druck/DruckEngine.h"
#include "druck/DruckFile.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckLinieSenkrecht.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckSpalte.h"
#include "druck/DruckSpaltenInfo.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckTrennlinie.h"
#include "druck/DruckZeile.h"
#include "druck/ZeigerHandler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using vemo::print::druck::DruckSpaltenInfo;

namespace {

// Shared position setting for elements whose placement does not matter to the test;
// ColumnInformation passes true instead and then finds zusammenMitNaechstem set.
const DruckPosInfo FLIESSEND(false);

// Counts destructions so that ownership can be checked.
class ZaehlText : public DruckText {
public:
    // The counter is held by reference, so it must be declared before the containers that may
    // delete this text and outlive them.
    ZaehlText(int& zaehler, const std::string& text)
        : DruckText(FLIESSEND, text, 10.0f, DruckText::NORMAL, DruckText::SERIFENLOS), m_zaehler(zaehler) {}
    ~ZaehlText() override { ++m_zaehler; }

private:
    int& m_zaehler;
};

} // namespace

TEST(DruckElementTree, LinesCarryTheirGeometry) {
    // Only position, thickness and line style are passed in, so the length of 100 percent, the
    // angle and the spacing of 10 before and 5 after are defaults of the separator line.
    DruckTrennlinie trenn(FLIESSEND, DruckPosition(0.5, DruckPosition::MM), DruckLinie::GESTRICHELT);
    EXPECT_EQ(100.0, trenn.getLaenge().getWert());
    EXPECT_EQ(DruckPosition::PROZENT, trenn.getLaenge().getEinheit());
    EXPECT_EQ(0.0f, trenn.getWinkel());
    EXPECT_EQ(DruckLinie::GESTRICHELT, trenn.getLinienArt());
    EXPECT_EQ(10.0, trenn.getAbstandDavor().getWert());
    EXPECT_EQ(5.0, trenn.getAbstandDanach().getWert());
    EXPECT_EQ(DruckPosition::MM, trenn.getAbstandDanach().getEinheit());
    EXPECT_EQ(0, trenn.getTyp());

    // This constructor takes plain numbers, and the thickness check shows that they are read as
    // millimetres.
    DruckLinieSenkrecht senkrecht(FLIESSEND, 12.5, 0.3, DruckLinie::GEPUNKTET);
    EXPECT_EQ(12.5, senkrecht.getLaenge().getWert());
    EXPECT_EQ(0.3, senkrecht.getDicke().getWert());
    EXPECT_EQ(DruckPosition::MM, senkrecht.getDicke().getEinheit());
    EXPECT_EQ(90.0f, senkrecht.getWinkel());

    DruckLinieWaagrecht waagrecht(FLIESSEND, DruckPosition(3, DruckPosition::CM), DruckPosition(1, DruckPosition::PT),
                                  DruckLinie::DURCHGEZOGEN);
    EXPECT_EQ(0.0f, waagrecht.getWinkel());
    // The ordinary horizontal line has no spacing by default, in contrast to the separator line
    // above with its 10.
    EXPECT_EQ(0.0, waagrecht.getAbstandDavor().getWert());

    DruckRechteck rechteck(FLIESSEND, DruckPosition(20, DruckPosition::MM), DruckPosition(10, DruckPosition::MM));
    EXPECT_EQ(2, rechteck.getTyp());
    EXPECT_EQ(20.0, rechteck.getBreite().getWert());
}

TEST(DruckElementTree, TextConstructorsAndSetters) {
    // Combining two enum values with | gives an int, hence the cast. FETT and KURSIV are set while
    // UNTERSTRICHEN is not, so the check that follows also proves that the flags are read
    // separately.
    DruckText schnitt(FLIESSEND, "abc", 9.0f, static_cast<DruckText::SchriftSchnitt>(DruckText::FETT | DruckText::KURSIV),
                      DruckText::SERIFE);
    EXPECT_TRUE(schnitt.isFett());
    EXPECT_FALSE(schnitt.isUnterstrichen());
    EXPECT_TRUE(schnitt.isKursiv());
    EXPECT_EQ(DruckText::SERIFE, schnitt.getSchriftArt());
    EXPECT_EQ(DruckAttribute::AUSRICHTUNG_LINKS, schnitt.getAusrichtung());
    EXPECT_EQ(DruckAttribute::RAHMEN_KEIN, schnitt.getRahmen());
    EXPECT_EQ(3, schnitt.getTyp());

    schnitt.setBreite(DruckPosition(80, DruckPosition::MM));
    EXPECT_EQ(80.0, schnitt.getPosInfo().breite.getWert());
    // Two different units are used on purpose: each setter must keep the unit it was given and
    // must not convert it or mix up the two distances.
    schnitt.setAbstandDavor(DruckPosition(2, DruckPosition::PT));
    schnitt.setAbstandDanach(DruckPosition(50, DruckPosition::PROZENT));
    EXPECT_EQ(DruckPosition::PT, schnitt.getAbstandDavor().getEinheit());
    EXPECT_EQ(50.0, schnitt.getAbstandDanach().getWert());

    // The last argument asks for a single line here, whereas the free text below is single-line
    // without being told so.
    DruckTextSeite seite(FLIESSEND, "Seite ${haru.seitennummer}", 8.0f, DruckText::SERIFENLOS, false, false, false,
                         DruckAttribute::AUSRICHTUNG_RECHTS, true);
    EXPECT_EQ(4, seite.getTyp());
    EXPECT_TRUE(seite.isEinzeilig());
    EXPECT_EQ(DruckFarbe::SCHWARZ, seite.getFarbe());

    DruckTextFrei frei(FLIESSEND, "quer", 12.0f, DruckText::FESTBREITE, true, false, false, 45.0f);
    EXPECT_EQ(5, frei.getTyp());
    EXPECT_TRUE(frei.isEinzeilig());
    EXPECT_EQ(45.0f, frei.getWinkel());
}

TEST(DruckElementTree, PredefinedStyles) {
    // One expected result per style number. The rows are samples from the valid range, including
    // styles that differ in just one property, such as 6 and 12, which share size 7 but are
    // aligned left and right.
    struct Row {
        int id;
        float groesse;
        bool fett;
        bool unterstrichen;
        DruckAttribute::Ausrichtung ausrichtung;
    };
    const Row rows[] = {
        {1, 13, true, true, DruckAttribute::AUSRICHTUNG_LINKS},   {6, 7, false, false, DruckAttribute::AUSRICHTUNG_LINKS},
        {12, 7, false, false, DruckAttribute::AUSRICHTUNG_RECHTS}, {16, 9, false, true, DruckAttribute::AUSRICHTUNG_LINKS},
        {19, 2, false, false, DruckAttribute::AUSRICHTUNG_LINKS}, {22, 11, true, false, DruckAttribute::AUSRICHTUNG_RECHTS},
        {25, 10, false, false, DruckAttribute::AUSRICHTUNG_RECHTS}, {26, 9, true, true, DruckAttribute::AUSRICHTUNG_LINKS},
    };
    for (const Row& row : rows) {
        DruckText text(FLIESSEND, "x", static_cast<VpeId>(row.id));
        // The style number is appended to the failure message, since the loop would otherwise not
        // tell which row went wrong.
        EXPECT_EQ(row.groesse, text.getFontGroesse()) << row.id;
        EXPECT_EQ(row.fett, text.isFett()) << row.id;
        EXPECT_EQ(row.unterstrichen, text.isUnterstrichen()) << row.id;
        EXPECT_EQ(row.ausrichtung, text.getAusrichtung()) << row.id;
        EXPECT_EQ(DruckText::SERIFENLOS, text.getSchriftArt());
    }
    // Starts from a valid style and then changes it by hand. The serif face differs from the
    // sans-serif one the styles above give, so a refused style that still wrote its fields would
    // be noticed.
    DruckText text(FLIESSEND, "x", VPE_22);
    text.setKursiv(true);
    text.setSchriftArt(DruckText::SERIFE);
    // 27 and 0 lie just outside the accepted numbers, above and below.
    EXPECT_FALSE(text.setVPE(static_cast<VpeId>(27)));
    EXPECT_FALSE(text.setVPE(static_cast<VpeId>(0)));
    EXPECT_TRUE(text.isKursiv()); // refused: nothing changed
    EXPECT_EQ(DruckText::SERIFE, text.getSchriftArt());
    // A constructor cannot return false, so an unknown style number leaves a usable text with size
    // 10.
    DruckText ungueltig(FLIESSEND, "x", static_cast<VpeId>(40));
    EXPECT_EQ(10.0f, ungueltig.getFontGroesse());
}

// The flag given to add decides who deletes the child: true hands it to the container, false
// leaves it with the caller. The counter rises by one for each deleted text, so its value at each
// step shows which children are gone.
TEST(DruckElementTree, ContainersOwnOrReferenceTheirChildren) {
    int geloescht = 0;
    ZaehlText* fremd = new ZaehlText(geloescht, "fremd");
    {
        DruckZeile zeile(FLIESSEND, DruckPosition());
        EXPECT_FALSE(zeile.add(nullptr, true));
        EXPECT_TRUE(zeile.add(new ZaehlText(geloescht, "eigen"), true));
        EXPECT_TRUE(zeile.add(fremd, false));
        // An empty handle is refused just like a null pointer, so the row ends up with two
        // children and not four.
        ZeigerHandler<DruckElement> leer;
        EXPECT_FALSE(zeile.add(leer));
        ASSERT_EQ(2u, zeile.getKinder().size());
        // Only the list holds the owned child, hence a count of 1.
        EXPECT_EQ(1, zeile.getKinder()[0].useCount());
        EXPECT_FALSE(zeile.getKinder()[1].isOwned());
        EXPECT_EQ(fremd, zeile.getKinder()[1].get());

        // A second list sharing the handle keeps the child alive.
        DruckSpalte spalte(FLIESSEND, DruckPosition());
        {
            // This column lives in an inner block so that it is destroyed while the other column
            // still refers to the same child.
            DruckSpalte kurz(FLIESSEND, DruckPosition());
            kurz.add(new ZaehlText(geloescht, "geteilt"), true);
            ZeigerHandler<DruckElement> handle = kurz.getKinder()[0];
            EXPECT_TRUE(spalte.add(handle));
            // Three holders: the list in kurz, the list in spalte and the local handle.
            EXPECT_EQ(3, handle.useCount());
        }
        // At the end of the inner block kurz and the local handle are gone, so the count drops
        // from 3 to 1 and the text survives in spalte.
        EXPECT_EQ(0, geloescht);
        EXPECT_EQ(1, spalte.getKinder()[0].useCount());
    }
    EXPECT_EQ(2, geloescht); // "eigen" and "geteilt", not "fremd"
    // The row only referred to this text, so it has to be deleted here, which brings the counter
    // from 2 to 3.
    delete fremd;
    EXPECT_EQ(3, geloescht);
}

// Ownership runs in a chain: the file deletes the document and the document deletes its elements.
// Leaving the block destroys only the file directly, and the counter of 1 afterwards proves that
// the deletion reached the text at the far end.
TEST(DruckElementTree, DocumentAndFileOwnership) {
    int geloescht = 0;
    {
        DruckFile file;
        DruckDokument* dokument = new DruckDokument("Anlage");
        EXPECT_TRUE(dokument->add(nullptr, true)); // accepted unchecked
        EXPECT_TRUE(dokument->add(new ZaehlText(geloescht, "a"), true));
        // Index 1, because the null child added first takes up index 0. The pointer is only
        // borrowed and stays valid as long as the document does.
        const DruckElement* ziel = dokument->getKinder()[1].get();
        // A bookmark needs both a name and a target; if either is null, nothing is created, which
        // is why the list holds two entries further down.
        EXPECT_EQ(nullptr, dokument->addLesezeichen(nullptr, ziel));
        EXPECT_EQ(nullptr, dokument->addLesezeichen("x", nullptr));
        DruckLesezeichen* oben = dokument->addLesezeichen("Oben", ziel);
        // This overload takes the parent first. The child bookmark is linked to it but also stands
        // in the document's own list, so the size is 2 and not 1.
        DruckLesezeichen* unten = dokument->addLesezeichen(oben, "Unten", ziel);
        ASSERT_NE(nullptr, unten);
        EXPECT_EQ(oben, unten->parent);
        EXPECT_EQ(2u, dokument->getLesezeichen().size());
        EXPECT_EQ(0.0, dokument->getRandOben().getWert());
        dokument->setRandUnten(DruckPosition(20, DruckPosition::MM));
        EXPECT_EQ(20.0, dokument->getRandUnten().getWert());
        // From here on the file owns the document, so the test must not delete it.
        file.add(dokument, true);
        // A file accepts a null document as well and counts it, so code that walks the list has to
        // expect null entries.
        file.add(nullptr, true);
        EXPECT_EQ(2u, file.getDokumente().size());
        EXPECT_EQ("Anlage", file.getDokumente()[0]->getName());
    }
    EXPECT_EQ(1, geloescht);
}

// Width and inner margin are not constructor arguments and start at 0; the 50 mm passed last is
// the minimum height. A new box therefore needs setBreite before it has a width.
TEST(DruckElementTree, FlowTextBoxFields) {
    DruckFliesstextBox box(FLIESSEND, DruckAttribute::AUSRICHTUNG_UNTEN, DruckAttribute::RAHMEN_OBEN,
                           DruckLinie::GEPUNKTET, DruckPosition(1, DruckPosition::PT),
                           DruckPosition(50, DruckPosition::MM));
    EXPECT_EQ(6, box.getTyp());
    EXPECT_EQ(0.0, box.getBreite().getWert());
    EXPECT_EQ(0.0, box.getRand().getWert());
    EXPECT_EQ(50.0, box.getMinHoehe().getWert());
    box.setBreite(DruckPosition(80, DruckPosition::MM));
    EXPECT_EQ(80.0, box.getBreite().getWert());
    // The box refuses null as the row does, unlike the document, so the count below is 1.
    EXPECT_FALSE(box.add(nullptr, true));
    EXPECT_TRUE(box.add(new DruckText(FLIESSEND, "x", VPE_4), true));
    EXPECT_EQ(1u, box.getAnzahlKinder());
}

// Compares the whole dump text, so a change in wording, order or line breaks fails the test. The
// elements print in the order in which they were added, between the BEGIN and END lines of their
// container.
TEST(DruckElementTree, DumpLines) {
    DruckZeile zeile(FLIESSEND, DruckPosition());
    zeile.add(new DruckText(FLIESSEND, "eins", VPE_4), true);
    zeile.add(new DruckTextFrei(FLIESSEND, "zwei", 9.0f, DruckText::SERIFENLOS, false, false, false, 0.0f), true);
    std::ostringstream out;
    zeile.dump(out);
    // The free text takes up two lines: its own, then the one for ordinary text, which shows ID 5
    // because the number comes from the actual object. The count in the first line is still 2,
    // since it counts elements and not lines.
    EXPECT_EQ("DruckZeile BEGIN (2 Elemente)\n"
              "Typ: TEXT (ID: 3): eins\n"
              "Typ: TEXT_FREI (ID: 5)\n"
              "Typ: TEXT (ID: 5): zwei\n"
              "DruckZeile ENDE\n",
              out.str());

    std::ostringstream atome;
    // The elements are temporaries that live until the end of the statement, which is long enough
    // for dump to write them to the stream.
    DruckLinieSenkrecht(FLIESSEND, 1, 1, DruckLinie::DURCHGEZOGEN).dump(atome);
    DruckRechteck(FLIESSEND, DruckPosition(), DruckPosition()).dump(atome);
    DruckFliesstextBox(FLIESSEND, DruckAttribute::AUSRICHTUNG_LINKS, DruckAttribute::RAHMEN_KEIN,
                       DruckLinie::DURCHGEZOGEN, DruckPosition(), DruckPosition())
        .dump(atome);
    DruckSpalte spalte(FLIESSEND, DruckPosition());
    spalte.dump(atome);
    // The flow text box also prints two lines, the first with an unknown type name but the correct
    // ID 6. An empty column still writes both its BEGIN and END lines.
    EXPECT_EQ("Typ: LINIE (ID: 0)\nTyp: RECHTECK (ID: 2)\nTyp: Unbekannt (ID: 6)\nTyp: FT-Box (ID: 6)\n"
              "DruckSpalte BEGIN (0 Elemente)\nDruckSpalte ENDE\n",
              atome.str());
}

// Column definitions are stored by name with counted references, whereas the row children are a
// plain pointer. The reference counts show when the store takes hold of an element and when it
// lets go.
TEST(DruckElementTree, ColumnInformation) {
    BaseIntrusivePtr<DruckSpaltenInfo> info(new DruckSpaltenInfo());
    EXPECT_EQ(nullptr, info->getZeilenKinder());
    EXPECT_EQ(DruckPosInfo::FLIESSEND, info->getZeilenPosInfo().modus);
    BaseIntrusivePtr<DruckElement> out;
    // A lookup that finds nothing reports false and leaves the output pointer null.
    EXPECT_FALSE(info->getSpaltenDef("a", out));
    EXPECT_TRUE(out.isNull());

    BaseIntrusivePtr<DruckElement> erste(new DruckRechteck(FLIESSEND, DruckPosition(), DruckPosition()));
    info->putSpaltenDef("a", erste);
    // One reference is held by the local pointer and one by the stored definition.
    EXPECT_EQ(2, erste->getReferenceCount());
    // Using the same name again replaces the entry, so the first element falls back from 2
    // references to 1 and the lookup below returns the new one.
    info->putSpaltenDef("a", BaseIntrusivePtr<DruckElement>(new DruckRechteck(FLIESSEND, DruckPosition(), DruckPosition())));
    EXPECT_EQ(1, erste->getReferenceCount()); // replaced and released
    EXPECT_TRUE(info->getSpaltenDef("a", out));
    EXPECT_NE(erste.get(), out.get());

    DruckZeile zeile(FLIESSEND, DruckPosition());
    // The row lives on the stack, so the column information may only refer to it and must not
    // delete it.
    info->setZeilenKinder(&zeile);
    info->setZeilenPosInfo(DruckPosInfo(true));
    EXPECT_EQ(&zeile, info->getZeilenKinder());
    EXPECT_TRUE(info->getZeilenPosInfo().zwang.zusammenMitNaechstem);
}
