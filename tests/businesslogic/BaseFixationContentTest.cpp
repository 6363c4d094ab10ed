// Content exports of BaseFixation: tax numbers, senders, periods,
// registration type and signature area.
#include "businesslogic/BaseFixationTestSupport.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>

#include <gtest/gtest.h>

using namespace bltest;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::BaseFixation;

namespace {

// The text exported() and valueOf() give for a variable that was not set. It differs from "", so a
// row can tell a variable exported as empty from one that is absent.
const char* const UNSET = "<unset>";
const char* const S1 = "steuernummer_oder_ordnungsbegriff_seite1";
const char* const S1SB = "steuernummer_oder_ordnungsbegriff_seite1_sb";
const char* const S2FF = "steuernummer_oder_ordnungsbegriff_seite2ff";

// Kind "S" is printed as a tax number: the fifth digit is dropped and the rest split 4/3/5, so
// 2181081508150 becomes 2181/815/08150, and digits after the thirteenth are ignored. Text of
// another shape is just trimmed, as " 12/345 " shows. Kind "O" keeps its text with the blanks
// around it, and its _sb variable becomes a single blank. The kind is case sensitive: "s" counts
// as neither, like "".
TEST(BaseFixationTaxNumbers, ByIdentifierKind) {
    const struct {
        const char* art;
        const char* id;
        const char* prefixStnr;
        const char* prefixOb;
        // Replaces the identifier on page one, and just when it is not empty: "siehe Anlage" gives
        // "OB: siehe Anlage" there while the following pages keep "OB: OB-77". With "" page one
        // shows the identifier too.
        const char* ersteSeite; // nullptr: absent
        const char* s1;
        const char* s1sb;
        const char* s2ff;
    } cases[] = {
        {"S", "2181081508150", nullptr, nullptr, nullptr, "2181/815/08150", "2181/815/08150", "2181/815/08150"},
        {"S", "2181081508150", "StNr. ", "x", nullptr, "StNr. 2181/815/08150", "StNr. 2181/815/08150",
         "StNr. 2181/815/08150"},
        {"S", "21810815081509999", nullptr, nullptr, nullptr, "2181/815/08150", "2181/815/08150", "2181/815/08150"},
        {"S", " 12/345 ", nullptr, nullptr, nullptr, "12/345", "12/345", "12/345"},
        {"O", " OB-77 ", "x", "OB: ", nullptr, "OB:  OB-77 ", " ", "OB:  OB-77 "},
        {"O", "OB-77", nullptr, "OB: ", "siehe Anlage", "OB: siehe Anlage", " ", "OB: OB-77"},
        {"O", "OB-77", nullptr, nullptr, "", "OB-77", " ", "OB-77"},
        {"", "2181081508150", nullptr, nullptr, nullptr, UNSET, UNSET, UNSET},
        {"s", "2181081508150", nullptr, nullptr, nullptr, UNSET, UNSET, UNSET},
    };
    for (const auto& c : cases) {
        TestSteuerFall fall;
        fall.setIdentifikatorArt(c.art);
        fall.setIdentifikator(c.id);
        BaseFixationRun f(&fall);
        // An "x" in a row is the prefix of the other kind and must not turn up in the result. A
        // null prefix is left out of the input map instead of being set to "", so the rows also
        // cover a missing input variable.
        if (c.prefixStnr != nullptr) {
            f.in->setStringVariable("prefix.steuernummer", c.prefixStnr);
        }
        if (c.prefixOb != nullptr) {
            f.in->setStringVariable("prefix.ordnungsbegriff", c.prefixOb);
        }
        if (c.ersteSeite != nullptr) {
            f.in->setStringVariable("ordnungsbegriff.text.stb_erste_seite_druck", c.ersteSeite);
        }
        ScopedLogCapture capture(Level::Error);
        // The result is true even when the identifier is of neither kind. That case shows in the
        // error line and the three unset variables, not in the return value.
        EXPECT_TRUE(f.fixation.exportSteuernummerOderOrdnungsbegriff(nullptr, &fall, f.in.get(), f.out.get()));
        const std::string what = std::string(c.art) + "/" + c.id;
        EXPECT_EQ(c.s1, f.exported(S1)) << what;
        EXPECT_EQ(c.s1sb, f.exported(S1SB)) << what;
        EXPECT_EQ(c.s2ff, f.exported(S2FF)) << what;
        // Wrapped in std::string to compare the characters; == between two const char* would
        // compare addresses.
        const bool weder = std::string(c.s1) == UNSET;
        EXPECT_EQ(weder ? 1u : 0u, countLevel(capture.sink(), Level::Error)) << what;
        EXPECT_EQ(weder,
                  hasLine(capture.sink(), Level::Error, "Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!"));
    }
}

// Both calls write the variable they are given and replace what it held, here "alt". The number
// has 14 digits, so the last one, 9, falls away and 2181/815/08150 remains.
TEST(BaseFixationTaxNumbers, SteuernummerFormatsAndUStIdKeepsTheText) {
    TestSteuerFall fall;
    fall.setIdentifikatorArt("O"); // not asked
    fall.setIdentifikator("21810815081509");
    BaseFixationRun f(&fall);
    f.out->setStringVariable("export.steuernummer", "alt");
    EXPECT_TRUE(
        f.fixation.exportSteuernummer(&fall, f.in.get(), f.out.get(), BaseFixation::EXPORT_SCHLUESSEL_STEUERNUMMER));
    EXPECT_EQ("2181/815/08150", f.exported("export.steuernummer"));

    // The VAT id is neither trimmed nor formatted, yet it takes its prefix from the same input
    // variable as the tax number. The two blanks in the result are the end of the prefix and the
    // start of the id.
    fall.setIdentifikator(" DE123456789 ");
    f.in->setStringVariable("prefix.steuernummer", "USt-IdNr. ");
    EXPECT_TRUE(f.fixation.exportUStId(&fall, f.in.get(), f.out.get(), "export.steuernummer"));
    EXPECT_EQ("USt-IdNr.  DE123456789 ", f.exported("export.steuernummer"));
    // Without an input map there is no prefix, and the call still succeeds. The same identifier
    // now loses its outer blanks, because exportSteuernummer trims what it cannot format.
    EXPECT_TRUE(f.fixation.exportSteuernummer(&fall, nullptr, f.out.get(), "x"));
    EXPECT_EQ("DE123456789", f.exported("x"));
}

// Gives the sender tests one case and one run. The case is declared before the run, so it is
// constructed first and destroyed last; the run is given its address.
class SenderTest : public ::testing::Test {
protected:
    SenderTest() : f(&fall) {}
    // Adds a field to the data the export reads. A test models a missing field by not calling this
    // for its id.
    void field(const std::string& id, const std::string& wert) {
        FieldSpec spec;
        spec.kennung = id;
        spec.wert = wert;
        f.run.add(spec);
    }
    // Passes the same field ids every time, so which parts exist depends on the earlier field()
    // calls alone. The block number n becomes part of the variable names, as in
    // "export.absender.2.plz".
    bool exportBlock(int n = 1) {
        return f.fixation.exportAbsender(f.run.state(), f.in.get(), f.out.get(), n, "Absender", "n1", "n2", "n3", "str",
                                         "hnr", "zus", "plz", "ort", "tel", "mail");
    }
    TestSteuerFall fall;
    BaseFixationRun f;
};

// The parts are joined by single blanks. A missing second part still leaves both of its separators
// ("Dr.  Muster"), and blanks inside the joined text stay: " a", " b " and " c " give "a  b   c",
// trimmed at the ends alone. Without a third part the trailing blank of "Erika " survives. A first
// part on its own is not a name, so nothing is exported.
TEST_F(SenderTest, NameLineFromTheThreeParts) {
    const struct {
        const char* n1;
        const char* n2;
        const char* n3;
        bool exported;
        const char* name;
    } cases[] = {{"Dr.", "Erika", "Muster", true, "Dr. Erika Muster"},
                 {nullptr, nullptr, "Muster GmbH", true, "Muster GmbH"},
                 {"Dr.", nullptr, "Muster", true, "Dr.  Muster"},
                 {"Dr.", "Erika ", nullptr, true, "Dr. Erika "},
                 {" a", " b ", " c ", true, "a  b   c"},
                 {"Dr.", nullptr, nullptr, false, UNSET},
                 {nullptr, nullptr, nullptr, false, UNSET}};
    for (const auto& c : cases) {
        // The rows share one fixture object, so the fields and the export map of the row before
        // must go first. Otherwise an old name part or variable would count for the next row.
        f.run.fields->items.clear();
        f.out = new SimplyTypedMap();
        if (c.n1)
            field("n1", c.n1);
        if (c.n2)
            field("n2", c.n2);
        if (c.n3)
            field("n3", c.n3);
        ScopedLogCapture capture(Level::Error);
        EXPECT_EQ(c.exported, exportBlock()) << c.name;
        EXPECT_EQ(c.name, f.exported("export.absender.1.name"));
        EXPECT_EQ(c.exported ? "Absender" : UNSET, f.exported("export.absender.1.ueberschrift"));
        // Without a name even the heading must be missing, so that no half-filled block is
        // printed.
        if (!c.exported) {
            EXPECT_EQ(0u, f.out->getSize());
        }
        // A sender without a name is a normal case: the result is false, but no error is logged.
        EXPECT_EQ(0u, capture.sink().records().size());
    }
}

// The house number loses its leading zeros, so "007" is printed as "7", and the street line joins
// street, number and addition with blanks.
TEST_F(SenderTest, StreetLineContactsAndBlockNumber) {
    field("n3", "Muster");
    field("str", "Hauptstr.");
    field("hnr", "007");
    field("zus", "a");
    field("plz", "12345");
    field("ort", "Musterstadt");
    field("tel", "0301234");
    f.in->setStringVariable("absender.prefix.telefonnr", "Tel. ");
    f.in->setStringVariable("absender.prefix.email", "Mail: ");
    EXPECT_TRUE(exportBlock(2));
    EXPECT_EQ("Hauptstr. 7 a", f.exported("export.absender.2.strasseMitHausNr"));
    EXPECT_EQ("12345", f.exported("export.absender.2.plz"));
    EXPECT_EQ("Musterstadt", f.exported("export.absender.2.ort"));
    EXPECT_EQ("Tel. 0301234", f.exported("export.absender.2.telefonnr"));
    EXPECT_EQ(UNSET, f.exported("export.absender.2.email"));
    // Heading, name, street line, postcode, town and phone. The e-mail prefix is set, but without
    // an e-mail field it must not create a variable.
    EXPECT_EQ(6u, f.out->getSize());

    // With the street gone the number is still printed, and the blank that separated the two stays
    // in front: " 7".
    f.run.fields->items.erase("str");
    f.run.fields->items.erase("zus");
    field("mail", "a@b.de");
    f.out = new SimplyTypedMap();
    EXPECT_TRUE(exportBlock(3));
    EXPECT_EQ(" 7", f.exported("export.absender.3.strasseMitHausNr"));
    EXPECT_EQ("Mail: a@b.de", f.exported("export.absender.3.email"));

    // no e-mail id: no e-mail variable even with its prefix set
    f.out = new SimplyTypedMap();
    EXPECT_TRUE(f.fixation.exportAbsender(f.run.state(), f.in.get(), f.out.get(), 1, "", "", "", "n3", "", "", "", "",
                                          "", "", ""));
    EXPECT_EQ(UNSET, f.exported("export.absender.1.email"));
    EXPECT_EQ(UNSET, f.exported("export.absender.1.strasseMitHausNr"));
    EXPECT_EQ(2u, f.out->getSize());
}

// The second argument of CaseRun leaves out the data field service. The export must then report
// the error and return false before it writes the heading, and the null input map must not matter.
TEST(SenderWithoutService, LogsAndExportsNothing) {
    TestSteuerFall fall;
    CaseRun run(&fall, false);
    BaseFixation fixation;
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
    ScopedLogCapture capture(Level::Error);
    EXPECT_FALSE(
        fixation.exportAbsender(run.state(), nullptr, out.get(), 1, "h", "a", "b", "c", "", "", "", "", "", "", ""));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
    EXPECT_EQ(0u, out->getSize());
}

// Unlike the export from case fields, this one writes heading, name, street, postcode and town
// even when they are empty. Phone and e-mail appear just when the supplier has them, whatever
// prefixes are set.
TEST(SenderFromDataSupplier, FiveAlwaysContactsWhenGiven) {
    BaseFixation fixation;
    BaseIntrusivePtr<SimplyTypedMap> in(new SimplyTypedMap());
    in->setStringVariable("absender.prefix.telefonnr", "Tel. ");
    in->setStringVariable("absender.prefix.email", "E-Mail ");
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
    // The supplier's constructor takes the e-mail before the phone number; both are plain strings,
    // so a swap would compile.
    fixation.exportAbsenderDatenLieferant(
        in.get(), out.get(), 1, vemo::data::DatenLieferant("Liefer AG", "Weg 1", "10115", "Berlin", "x@y.de", "030"),
        "Datenlieferant");
    EXPECT_EQ("Datenlieferant", valueOf(*out, "export.absender.1.ueberschrift"));
    EXPECT_EQ("Liefer AG", valueOf(*out, "export.absender.1.name"));
    EXPECT_EQ("Weg 1", valueOf(*out, "export.absender.1.strasseMitHausNr"));
    EXPECT_EQ("10115", valueOf(*out, "export.absender.1.plz"));
    EXPECT_EQ("Berlin", valueOf(*out, "export.absender.1.ort"));
    EXPECT_EQ("Tel. 030", valueOf(*out, "export.absender.1.telefonnr"));
    EXPECT_EQ("E-Mail x@y.de", valueOf(*out, "export.absender.1.email"));

    BaseIntrusivePtr<SimplyTypedMap> leer(new SimplyTypedMap());
    // An empty supplier and an empty heading still give five variables. The block number goes into
    // the names as it is, also with two digits.
    fixation.exportAbsenderDatenLieferant(in.get(), leer.get(), 12, vemo::data::DatenLieferant(), "");
    EXPECT_EQ(5u, leer->getSize());
    EXPECT_EQ("", valueOf(*leer, "export.absender.12.name"));
    EXPECT_EQ(UNSET, valueOf(*leer, "export.absender.12.telefonnr"));
    EXPECT_EQ(UNSET, valueOf(*leer, "export.absender.12.email"));
}

// The arguments of the period are kind, year, month, day and quarter. A bad value does not always
// stop the export: month 13 in a dated period leaves the name out ("15.  2013"), and quarter 2
// instead of 42 is printed as it stands, both with an error and a true result. A month period with
// month 0 or an unknown kind sets nothing. The prefix "x" of the December row must not appear.
TEST(BaseFixationPeriod, GermanTextByKind) {
    const struct {
        Veranlagungszeitraum zeitraum;
        const char* prefix;
        const char* text; // UNSET: not set, result false
        const char* error;
    } cases[] = {
        {Veranlagungszeitraum(0, 2013, 0, 0, 0), "", "Kalenderjahr 2013", nullptr},
        {Veranlagungszeitraum(1, 2013, 3, 15, 0), "Anmeldung zum ", "Anmeldung zum 15. M\344rz 2013", nullptr},
        {Veranlagungszeitraum(1, 2013, 13, 15, 0), "Anmeldung zum ", "Anmeldung zum 15.  2013",
         "Ungueltiger Monat im Veranlagungszeitraum: 13 - wird ignoriert"},
        {Veranlagungszeitraum(2, 2013, 12, 0, 0), "x", "Dezember 2013", nullptr},
        {Veranlagungszeitraum(2, 2013, 0, 0, 0), "", UNSET,
         "Ungueltiger Monat im Veranlagungszeitraum: 0 - wird ignoriert"},
        {Veranlagungszeitraum(3, 2013, 0, 0, 42), "", "2. Kalendervierteljahr 2013", nullptr},
        {Veranlagungszeitraum(3, 2013, 0, 0, 44), "", "4. Kalendervierteljahr 2013", nullptr},
        {Veranlagungszeitraum(3, 2013, 0, 0, 2), "", "2. Kalendervierteljahr 2013",
         "Quartal im Veranlagungszeitraum nicht aufloesbar: 2 - wird ignoriert"},
        {Veranlagungszeitraum(6, 2013, 51, 0, 0), "", "Januar-Februar 2013", nullptr},
        {Veranlagungszeitraum(6, 2013, 53, 0, 0), "", "Juli-August 2013", nullptr},
        {Veranlagungszeitraum(6, 2013, 55, 0, 0), "", UNSET,
         "Doppelmonat im Veranlagungszeitraum nicht aufloesbar: 55 - wird ignoriert"},
        {Veranlagungszeitraum(4, 2013, 1, 1, 41), "", UNSET, "Unbekannte Veranlagungszeitraumart >4< - wird ignoriert"},
        {Veranlagungszeitraum(5, 2013, 1, 1, 41), "", UNSET, "Unbekannte Veranlagungszeitraumart >5< - wird ignoriert"},
        {Veranlagungszeitraum(9, 2013, 1, 1, 41), "", UNSET, "Unbekannte Veranlagungszeitraumart >9< - wird ignoriert"},
    };
    for (const auto& c : cases) {
        BaseFixation fixation;
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Error);
        const bool gesetzt =
            fixation.exportiereVeranlagungszeitraumKomplex(c.zeitraum, out.get(), "export.zeitraum", c.prefix);
        // The result follows the variable and not the log: rows with both a text and an error must
        // return true.
        EXPECT_EQ(std::string(c.text) != UNSET, gesetzt) << c.text;
        EXPECT_EQ(c.text, valueOf(*out, "export.zeitraum"));
        EXPECT_EQ(c.error != nullptr ? 1u : 0u, countLevel(capture.sink(), Level::Error)) << c.text;
        if (c.error != nullptr) {
            EXPECT_TRUE(hasLine(capture.sink(), Level::Error, c.error)) << c.error;
        }
        // Looking up month 13 or 0 must not change the table of names. On a std::map, for one,
        // operator[] would add an empty entry for the unknown month.
        EXPECT_EQ(12u, fixation.getMonatsnamen().size());
    }
}

// Just 56, 57, 58 and 64 are exported. The code -1 is left out without an error, while the other
// codes, among them the neighbours 59, 63 and 65, are reported.
TEST(BaseFixationRegistrationType, TwoDigitCodes) {
    const struct {
        int code;
        const char* wert;
        bool error;
    } cases[] = {{56, "56", false}, {57, "57", false}, {58, "58", false}, {64, "64", false}, {-1, UNSET, false},
                 {59, UNSET, true}, {63, UNSET, true}, {65, UNSET, true}, {0, UNSET, true}};
    for (const auto& c : cases) {
        vemo::data::VEmOAnmeldeSteuerFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(33));
        fall.setAnmeldeTyp(c.code);
        BaseFixation fixation;
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        // Captures from Debug upwards, because the summary line is logged at Debug and the unknown
        // code at Error.
        ScopedLogCapture capture(Level::Debug);
        fixation.exportAnmeldeTyp(&fall, out.get());
        EXPECT_EQ(c.wert, valueOf(*out, "export.steuerfall.anmeldetyp")) << c.code;
        EXPECT_EQ(c.error,
                  hasLine(capture.sink(), Level::Error,
                          "Unbekannter Anmeldetyp [" + std::to_string(c.code) + "] fuer UFA [33] - wird ignoriert"))
            << c.code;
        EXPECT_EQ(c.error ? 1u : 0u, countLevel(capture.sink(), Level::Error));
        // The summary line is logged for exported and refused codes alike; a refused one shows
        // empty brackets. For -1 it ends in "exportierter Variablenwert: []".
        const std::string exportiert = std::string(c.wert) == UNSET ? "" : c.wert;
        EXPECT_TRUE(hasLine(capture.sink(), Level::Debug,
                            "Anmeldetyp AnmStSteuerfall: [" + std::to_string(c.code) +
                                "], exportierter Variablenwert: [" + exportiert + "]"))
            << c.code;
    }
}

// The description comes from k1 or k2 for a signed case and from k3 or k4 for an unsigned one, the
// first of each pair with the variant set. The signature line is written for unsigned cases alone,
// from k5.
TEST(BaseFixationSignatureArea, TextsBySignedAndVariant) {
    const struct {
        bool signiert;
        bool variante;
        const char* beschreibung;
        const char* linie;
    } cases[] = {
        {true, true, "k1", "alt"}, {true, false, "k2", "alt"}, {false, true, "k3", "k5"}, {false, false, "", "k5"}};
    for (const auto& c : cases) {
        BaseFixation fixation;
        BaseIntrusivePtr<SimplyTypedMap> in(new SimplyTypedMap());
        // Each variable holds its own name, so the result tells which key was read. k4 is left out
        // on purpose: the last row shows that a missing input variable gives an empty description.
        for (const char* name : {"k1", "k2", "k3", "k5"}) {
            in->setStringVariable(name, name);
        }
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        // An old value makes the difference visible between leaving the line alone, as for signed
        // cases, and setting it to empty.
        out->setStringVariable("export.block1030.unterschriftlinie", "alt");
        fixation.exportUnterschriftenbereich(c.signiert, c.variante, "k1", "k2", "k3", "k4", "k5", in.get(), out.get());
        EXPECT_EQ(c.beschreibung, valueOf(*out, "export.block103031.beschreibung")) << c.signiert << c.variante;
        EXPECT_EQ(c.linie, valueOf(*out, "export.block1030.unterschriftlinie")) << c.signiert << c.variante;
    }
}

} // namespace
