/*
 * Evaluates the income-tax fixation on prepared tax cases and compares the export variables and
 * log lines it produces. Most tests follow one path: build a case, wrap it in a FixationRun,
 * supply input parameters and fields, evaluate, then read the exported texts. Inputs and fields
 * have to be in place before the evaluation, and a log capture has to exist before the call whose
 * lines it should hold. The tax office test calls the export methods directly with its own output
 * map, and the last test covers the situations in which evaluation stops before exporting
 * anything.
 */
#include "businesslogic/est/fixations/EStVorbereitung.h"

#include "businesslogic/BaseFixationTestSupport.h"
#include "businesslogic/BasicIteratorAttendantTestSupport.h"

#include "util/LiteralText.h"
#include "util/SimplyTypedMapAsStringFormatMap.h"
#include "util/StringFormat.h"

#include <vemo/data/Finanzamt.h>
#include <vemo/data/VEmOAnmeldeSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace attendanttest;
using vemo::data::Unterfallart;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

typedef FixationRun<EStVorbereitung> EStRun;

// Signed and unsigned cases share this one target variable; only the source text differs.
const char* const BESCHREIBUNG = "export.block103031.beschreibung";
const char* const FINANZAMT = "export.meta.finanzamtname";

// A declaration case of stored kind and year.
std::unique_ptr<TestSteuerFall> erklaerung(int kind, int jahr) {
    std::unique_ptr<TestSteuerFall> fall(new TestSteuerFall());
    // This is the stored kind. Tests that need the accessor to report another kind set that
    // separately with setAccessorUnterfallart.
    fall->setUnterfallart(Unterfallart(kind));
    fall->setVeranlagungszeitraum(Veranlagungszeitraum(jahr));
    fall->setIdentifikatorArt("S");
    fall->setIdentifikator("9198012345678");
    return fall;
}

class EStVorbereitungTest : public ::testing::Test {
protected:
    // The registry is global state, so it is emptied after each test to keep loaded services from
    // reaching the next one.
    void TearDown() override { vemo::data::clearUfaVzDatenServiceRegistry(); }
};

// The input key is built in three steps: 1031 for a signed case or 1030 for an unsigned one, then
// _lang or _kurz, then a suffix chosen by stored kind and year. Kind 20 in 2010, signed and with
// "nein", reads "1031_kurz.bisVZ2010".
TEST_F(EStVorbereitungTest, SignatureNamesBySuffixOfStoredKindAndYear) {
    const char* const suffixes[] = {"", ".bisVZ2009", ".VZ2010", ".abVZ2011", ".bisVZ2010"};
    const int jahre[] = {2009, 2010, 2011};
    // The three suffixes of a row belong to 2009, 2010 and 2011 in that order. Kinds 10 and 12
    // treat 2010 separately, while kind 20 groups it with the years before. Kinds 50 and 90 use a
    // suffix for 1031 but none for 1030, and kind 13 uses none at all.
    const struct {
        int kind;
        const char* suffix1031[3];
        const char* suffix1030[3];
    } rows[] = {
        {10, {".bisVZ2009", ".VZ2010", ".abVZ2011"}, {".bisVZ2009", ".VZ2010", ".abVZ2011"}},
        {12, {".bisVZ2009", ".VZ2010", ".abVZ2011"}, {".bisVZ2009", ".VZ2010", ".abVZ2011"}},
        {13, {"", "", ""}, {"", "", ""}},
        {20, {".bisVZ2010", ".bisVZ2010", ".abVZ2011"}, {".bisVZ2010", ".bisVZ2010", ".abVZ2011"}},
        {50, {".bisVZ2010", ".bisVZ2010", ".abVZ2011"}, {"", "", ""}},
        {90, {".bisVZ2010", ".bisVZ2010", ".abVZ2011"}, {"", "", ""}},
    };
    for (const auto& row : rows) {
        for (int j = 0; j < 3; ++j) {
            for (bool signiert : {true, false}) {
                for (bool lang : {true, false}) {
                    // Six kinds, three years, two signature states and two variants give 72
                    // separate runs, each with a fresh case so that no setting is left over.
                    std::unique_ptr<TestSteuerFall> fall = erklaerung(row.kind, jahre[j]);
                    fall->setSigniert(signiert);
                    fall->setJaNeinText(lang ? "ja" : "nein");
                    EStRun run(fall.get());
                    // Each input carries its own key as its value, so the exported text tells
                    // which key was read. All suffixes are offered at once; a wrong choice
                    // therefore yields a different text and not an empty one.
                    for (const char* name : {"1031_lang", "1031_kurz", "1030_lang", "1030_kurz"}) {
                        for (const char* suffix : suffixes) {
                            run.input(std::string(name) + suffix, std::string(name) + suffix);
                        }
                    }
                    run.input("1030_unterschriftlinie", "Linie");
                    // The signature line is read under its plain name even for 2010. If the suffix
                    // rule were applied to it too, "falsch" would appear.
                    run.input("1030_unterschriftlinie.VZ2010", "falsch");
                    run.evaluate();
                    const std::string expected =
                        std::string(signiert ? "1031" : "1030") + (lang ? "_lang" : "_kurz") +
                        (signiert ? row.suffix1031[j] : row.suffix1030[j]);
                    EXPECT_EQ(expected, run.exported(BESCHREIBUNG))
                        << "kind " << row.kind << ", " << jahre[j] << ", signed " << signiert << ", long " << lang;
                    // The signature line belongs to unsigned cases only; a signed case must leave
                    // the variable unset, not empty.
                    EXPECT_EQ(signiert ? "<unset>" : "Linie", run.exported("export.block1030.unterschriftlinie"));
                }
            }
        }
    }
}

// The long variant is chosen if the text is exactly "ja" or the field is exactly "1"; either one
// is enough. Nothing is trimmed or folded, so "Ja" and " 1" both lead to the short variant.
TEST_F(EStVorbereitungTest, VariantFlagFromYesNoTextOrField0100076) {
    const struct {
        const char* jaNein;
        const char* feld; // nullptr: absent
        bool lang;
    } cases[] = {
        {"ja", nullptr, true}, {"ja", "0", true}, {"nein", "1", true}, {"", "1", true},
        {"nein", nullptr, false}, {"nein", "0", false}, {"Ja", nullptr, false}, {"nein", " 1", false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        fall->setJaNeinText(c.jaNein);
        // An absent field and a field holding "0" are separate situations with the same outcome.
        if (c.feld != nullptr) {
            fall->setFeldWert(vemo::data::FeldSchluessel("0100076"), c.feld);
        }
        EStRun run(fall.get());
        // The case is not marked as signed, so the 1030 texts are the ones consulted.
        run.input("1030_lang.abVZ2011", "lang");
        run.input("1030_kurz.abVZ2011", "kurz");
        run.evaluate();
        EXPECT_EQ(c.lang ? "lang" : "kurz", run.exported(BESCHREIBUNG))
            << c.jaNein << " / " << (c.feld != nullptr ? c.feld : "absent");
    }
}

// The stored kind is 10 in each row, which shows that the kind reported by the accessor selects
// the field family: 12 reads the 7108 fields, 10 the 0102 fields.
TEST_F(EStVorbereitungTest, AdviserFieldsByAccessorKind) {
    const char* const variables[] = {"export.mitwirkung.nachname",   "export.mitwirkung.vorname",
                                     "export.mitwirkung.strasse",    "export.mitwirkung.ort",
                                     "export.mitwirkung.freitext",   "export.mitwirkung.bearbeiterk",
                                     "export.mitwirkung.mandantennummer"};
    // Fields of both families are present together, each holding its own id, so reading from the
    // wrong family shows up in the exported value.
    const char* const felder[] = {"7108001", "7108002", "7108003", "7108006", "7108008", "7108009",
                                  "0102401", "0102501", "0102601", "0102701", "0102702", "0102802",
                                  "0102810", "0102104"};
    const struct {
        int accessor;
        // The client number comes from 0102810 if that field exists and otherwise from 0102104.
        // Both are present in the second row, which proves the preference.
        bool mit0102810;
        // The expected values follow the order of the variables array. For accessor kind 12 the
        // town stays unset here, since no field of that family supplies it on this path.
        const char* expected[7];
    } cases[] = {
        {12, true, {"7108001", "7108002", "7108003", "<unset>", "7108006", "7108008", "7108009"}},
        {10, true, {"0102401", "0102501", "0102601", "0102701", "0102702", "0102802", "0102810"}},
        {10, false, {"0102401", "0102501", "0102601", "0102701", "0102702", "0102802", "0102104"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        fall->setAccessorUnterfallart(Unterfallart(c.accessor));
        EStRun run(fall.get());
        for (const char* feld : felder) {
            if (c.mit0102810 || std::string(feld) != "0102810") {
                run.add(feld, feld);
            }
        }
        run.evaluate();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(c.expected[i], run.exported(variables[i])) << "kind " << c.accessor << ": " << variables[i];
        }
    }
}

// For stored kind 12 town and country are joined with a space: "Wien" and the country become one
// text, and a single part stands alone without a space.
TEST_F(EStVorbereitungTest, TownAndCountryOfTheAdviserForStoredKind12) {
    // \374 is the Latin-1 byte for the u umlaut, and the log line is compared in that encoding.
    const char* const STAAT_DEBUG = "Daten f\374r das Feld 7108005 (Staat im Bereich Mitwirkung) wurden nicht "
                                    "gefunden.";
    const char* const ORT_DEBUG = "Daten f\374r das Feld 7108004 (Ort im Bereich Mitwirkung) wurden nicht gefunden.";
    const struct {
        const char* ort;
        const char* staat;
        const char* expected;
        // At most one message is expected per row. If both parts are missing, only the country is
        // reported, not the town. An empty field counts as missing, so the last row behaves like
        // the one before it.
        const char* debug;
    } cases[] = {
        {"Wien", "\326sterreich", "Wien \326sterreich", nullptr},
        {"Wien", nullptr, "Wien", STAAT_DEBUG},
        {nullptr, "\326sterreich", "\326sterreich", ORT_DEBUG},
        {nullptr, nullptr, "<unset>", STAAT_DEBUG},
        {"", "", "<unset>", STAAT_DEBUG},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(12, 2011);
        // The accessor kind differs from the stored kind on purpose: 10 lets field 0102701 fill
        // the town first, and the stored kind 12 then triggers the join that may replace it.
        fall->setAccessorUnterfallart(Unterfallart(10));
        EStRun run(fall.get());
        run.add("0102701", "Ort aus Feld");
        run.input("mitwirkung.ort.feldid", "7108004");
        run.input("mitwirkung.staat.feldid", "7108005");
        if (c.ort != nullptr) {
            run.add("7108004", c.ort);
        }
        if (c.staat != nullptr) {
            run.add("7108005", c.staat);
        }
        // The capture starts at Debug, because the missing-field messages are written at that
        // level.
        ScopedLogCapture capture(Level::Debug);
        run.evaluate();
        // "<unset>" in the table means that nothing was joined; the town exported earlier from
        // field 0102701 then has to remain.
        const std::string expected = std::string(c.expected) == "<unset>" ? "Ort aus Feld" : c.expected;
        EXPECT_EQ(expected, run.exported("export.mitwirkung.ort"));
        // Comparing pointers is enough here, because the rows store the very pointers declared
        // above. Both messages are checked in each row, so an unwanted one fails too.
        EXPECT_EQ(c.debug == STAAT_DEBUG, hasLine(capture.sink(), Level::Debug, STAAT_DEBUG));
        EXPECT_EQ(c.debug == ORT_DEBUG, hasLine(capture.sink(), Level::Debug, ORT_DEBUG));
    }
}

// A slash is enough to suppress the prefix: "030/1234" is exported as it stands. An empty number
// stays empty and does not turn into a bare prefix, and a missing field leaves the variable unset.
TEST_F(EStVorbereitungTest, TelephoneGetsThePrefixOnlyWhenAllDigits) {
    const struct {
        const char* wert; // nullptr: no field
        const char* prefix; // nullptr: not configured
        const char* expected;
    } cases[] = {
        {"0301234", "Tel. ", "Tel. 0301234"},
        {"030/1234", "Tel. ", "030/1234"},
        {"0301234", nullptr, "0301234"},
        {"", "Tel. ", ""},
        {nullptr, "Tel. ", "<unset>"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        EStRun run(fall.get());
        run.input("mitwirkung.telefon.feldid", "0102803");
        // Leaving the parameter out is tested apart from setting it; the number is then exported
        // alone.
        if (c.prefix != nullptr) {
            run.input("mitwirkung.telefon.prefixWennNumerisch", c.prefix);
        }
        if (c.wert != nullptr) {
            run.add("0102803", c.wert);
        }
        run.evaluate();
        EXPECT_EQ(c.expected, run.exported("export.mitwirkung.aufbereiteteTelefonNr"));
    }
}

// The configured prefix may contain placeholders that are resolved later, while the number from
// the case has to pass through that substitution unchanged.
TEST_F(EStVorbereitungTest, TelephonePrefixSubstitutesAndTheNumberStaysLiteral) {
    std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
    EStRun run(fall.get());
    run.input("mitwirkung.telefon.feldid", "0102803");
    run.input("mitwirkung.telefon.prefixWennNumerisch", "${vorwahl}");
    run.add("0102803", "0301234");
    run.evaluate();
    std::string value;
    // Starts as true, so the check below shows that the export itself marked the value as not
    // literal. A literal value would keep "${vorwahl}" as plain text.
    bool literal = true;
    ASSERT_TRUE(run.out->getStringVariable("export.mitwirkung.aufbereiteteTelefonNr", value, literal));
    EXPECT_FALSE(literal);
    BaseIntrusivePtr<SimplyTypedMap> known(new SimplyTypedMap());
    known->setStringVariable("vorwahl", "+49 ");
    StringFormat format;
    std::string out;
    // With vorwahl set to "+49 " the prefix resolves and the digits follow unchanged, giving "+49
    // 0301234".
    EXPECT_TRUE(format.substitute(value, out, new SimplyTypedMapAsStringFormatMap(known)));
    EXPECT_EQ("+49 0301234", LiteralText::withoutDropped(out));
}

// Surname and first name are joined with a space, and a second person follows after "und". One
// part per person is enough: surname "Muster" plus the second first name "Erika" gives "Muster und
// Erika". Without any name of the first person nothing is exported, even if the second person is
// complete.
TEST_F(EStVorbereitungTest, NamesOfTheTaxpayers) {
    const char* const KEINE_KEYS = "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder "
                                   ">feldid.stpfl1.nachname< oder >feldid.stpfl1.vorname< muss als Eingabevariable "
                                   "fuer die Fixierungsklasse gesetzt sein.";
    // The message contains the configured field ids, here N1 and V1, and not the names of the
    // input parameters.
    const char* const KEINE_FELDER = "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >N1< oder >V1< "
                                     "muss im Nutzdatensatz vorhanden sein.";
    const struct {
        // If false, the parameters naming the fields are left out. The fields themselves are still
        // in the case, but the fixation cannot find them and reports the missing parameters.
        bool keys;
        const char* n1;
        const char* v1;
        const char* n2;
        const char* v2;
        // "ja" suppresses the error about missing names; "nein" behaves like an absent parameter
        // and still reports it.
        const char* optional;
        // Only the ends of the joined text are trimmed: " Muster " and "Max\t" give "Muster  Max"
        // with two inner spaces. Second-person fields that exist but are empty still bring in the
        // "und", and trimming leaves "Muster Max und".
        const char* expected;
        const char* error;
    } cases[] = {
        {true, "Muster", "Max", "Muster", "Erika", nullptr, "Muster Max und Muster Erika", nullptr},
        {true, "Muster", "Max", nullptr, nullptr, nullptr, "Muster Max", nullptr},
        {true, nullptr, "Max", nullptr, nullptr, nullptr, "Max", nullptr},
        {true, "Muster", nullptr, nullptr, "Erika", nullptr, "Muster und Erika", nullptr},
        {true, "Muster", "Max", "", "", nullptr, "Muster Max und", nullptr},
        {true, " Muster ", "Max\t", nullptr, nullptr, nullptr, "Muster  Max", nullptr},
        {true, nullptr, nullptr, "Muster", "Erika", nullptr, "<unset>", KEINE_FELDER},
        {true, nullptr, nullptr, nullptr, nullptr, "ja", "<unset>", nullptr},
        {true, "", "", nullptr, nullptr, "nein", "<unset>", KEINE_FELDER},
        {false, "Muster", "Max", nullptr, nullptr, nullptr, "<unset>", KEINE_KEYS},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        EStRun run(fall.get());
        if (c.keys) {
            run.input("feldid.stpfl1.nachname", "N1");
            run.input("feldid.stpfl1.vorname", "V1");
            run.input("feldid.stpfl2.nachname", "N2");
            run.input("feldid.stpfl2.vorname", "V2");
        }
        if (c.optional != nullptr) {
            run.input("stpfl.name.optional", c.optional);
        }
        const char* const werte[] = {c.n1, c.v1, c.n2, c.v2};
        const char* const ids[] = {"N1", "V1", "N2", "V2"};
        for (int i = 0; i < 4; ++i) {
            // A null entry leaves the field out, whereas an empty string adds it with an empty
            // value; the two differ for the second person.
            if (werte[i] != nullptr) {
                run.add(ids[i], werte[i]);
            }
        }
        ScopedLogCapture capture(Level::Error);
        run.evaluate();
        EXPECT_EQ(c.expected, run.exported("export.steuernamen")) << c.expected;
        // Both messages are checked in each row, so a row without an error also proves that
        // neither line was logged.
        EXPECT_EQ(c.error != nullptr && std::string(c.error) == KEINE_KEYS,
                  hasLine(capture.sink(), Level::Error, KEINE_KEYS))
            << c.expected;
        EXPECT_EQ(c.error != nullptr && std::string(c.error) == KEINE_FELDER,
                  hasLine(capture.sink(), Level::Error, KEINE_FELDER))
            << c.expected;
    }
}

// A failed lookup never loses the information: the office number is exported in place of the name
// and an error is logged. The blocks share one fixation but use a new output map and a new capture
// each, so counts do not add up across them.
TEST_F(EStVorbereitungTest, TaxOfficeNameOrItsNumber) {
    // Only 2601 is registered here, which makes 2602 the number without a name.
    vemo::data::registerFinanzamt(vemo::data::Finanzamt(2601, "Finanzamt", "Musterstadt"));
    const char* const OHNE_NAME = "Kann Namen fuer Finanzamt mit Nr=2602 nicht ermitteln - vermerke Nummer";
    const char* const OHNE_SERVICE = "UfaVzDatenservice konnte fuer UFA >ESt< und VZ >2011< nicht geladen werden. "
                                     "Finanzamt nicht extrahierbar - wird ignoriert";
    EStVorbereitung fixation;
    {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        fall->setFinanzamtNummer(2601);
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Error);
        fixation.exportFinanzamtName(fall.get(), out.get());
        EXPECT_EQ("Finanzamt Musterstadt", valueOf(*out, FINANZAMT));
        EXPECT_EQ(0u, countLevel(capture.sink(), Level::Error));
    }
    {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        // The data service can be used in this block, but it knows no name for the number, so
        // exactly one error is expected.
        fall->setFinanzamtNummer(2602);
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Error);
        fixation.exportFinanzamtName(fall.get(), out.get());
        EXPECT_EQ("2602", valueOf(*out, FINANZAMT));
        EXPECT_EQ(1u, countLevel(capture.sink(), Level::Error));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error, OHNE_NAME));
    }
    {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        // Two errors follow in this block: one for the service that cannot be loaded and one for
        // the name that is therefore missing. The number is exported all the same.
        fall->setUnterfallart(Unterfallart("ESt")); // no code: no data service
        fall->setFinanzamtNummer(2602);
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Error);
        fixation.exportFinanzamtName(fall.get(), out.get());
        EXPECT_EQ("2602", valueOf(*out, FINANZAMT));
        EXPECT_EQ(2u, countLevel(capture.sink(), Level::Error));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error, OHNE_SERVICE));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error, OHNE_NAME));
    }
    {
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Error);
        fixation.exportFinanzamtName(nullptr, out.get());
        // Both export methods write the same line for a null case, hence the count of two, and
        // neither touches the output map.
        fixation.exportHerstellerID(nullptr, out.get(), out.get());
        EXPECT_EQ(2u, countLines(capture.sink(), Level::Error, "Steuerfall ist nicht gesetzt!"));
        EXPECT_EQ(0u, out->getSize());
    }
}

// Two conditions must hold: the year is at least 2003 and the Empfangsvollmacht is set. If they
// hold but the text parameter is absent, the variable is exported empty; if one fails, it stays
// unset.
TEST_F(EStVorbereitungTest, Block1029FromTaxYear2003WithEmpfangsvollmacht) {
    const struct {
        int jahr;
        bool vollmacht;
        const char* text; // nullptr: parameter absent
        const char* expected;
    } cases[] = {
        {2002, true, "Vollmacht", "<unset>"}, {2003, true, "Vollmacht", "Vollmacht"},
        {2003, true, nullptr, ""},            {2012, false, "Vollmacht", "<unset>"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, c.jahr);
        fall->setEmpfangsvollmacht(c.vollmacht);
        EStRun run(fall.get());
        if (c.text != nullptr) {
            run.input("1029.textWennEmpfangsvollmacht", c.text);
        }
        run.evaluate();
        EXPECT_EQ(c.expected, run.exported("export.block1029.text")) << c.jahr;
    }
}

// The short form skips two characters and takes at most the next two: "2011/12" gives "11" and
// "201" gives "1". A text of one character ends before that start, where std::string::substr would
// throw, so the later exports are checked to prove that evaluation went on.
TEST_F(EStVorbereitungTest, PeriodAndItsShortForm) {
    const struct {
        const char* text;
        const char* kurz;
    } cases[] = {{"2011", "11"}, {"201", "1"}, {"20", ""}, {"2", ""}, {"2011/12", "11"}};
    for (const auto& c : cases) {
        std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
        // The display text is set apart from the numeric year 2011, so odd texts do not affect the
        // rules that depend on the year.
        fall->setVeranlagungszeitraum(Veranlagungszeitraum(0, 2011, 0, 0, 0, c.text));
        fall->setHerstellerId("");
        EStRun run(fall.get());
        // With an empty Hersteller id the prefix is not used and a single space is exported
        // instead.
        run.input("schluesselbereich.prefixFuerSteuerIds", "HID ");
        run.evaluate();
        EXPECT_EQ(c.text, run.exported("export.meta.veranlagungszeitraum")) << c.text;
        EXPECT_EQ(c.kurz, run.exported("export.meta.veranlagungszeitraum.kurzform")) << c.text;
        // The exports after the period are written as well.
        EXPECT_EQ(" ", run.exported("export.schluesselbereich.herstellerid")) << c.text;
        EXPECT_TRUE(run.has("steuernummer_oder_ordnungsbegriff_seite1")) << c.text;
    }
}

// Checks exports that do not depend on special rules, then evaluates the same run again after the
// case has been signed.
TEST_F(EStVorbereitungTest, WritesTheCommonAndItsOwnExports) {
    std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
    fall->setTelenummer("T-77");
    // An empty value is exported as empty and is not left unset.
    fall->setVorgang("");
    fall->setHerstellerId("4711");
    EStRun run(fall.get());
    run.add("0102605", "01.02.2012");
    run.input("schluesselbereich.prefixFuerSteuerIds", "HID ");
    run.evaluate();
    EXPECT_EQ("10", run.exported("export.meta.unterfallart"));
    EXPECT_EQ("LIVE", run.exported("export.druckmodus"));
    EXPECT_EQ("T-77", run.exported("export.meta.telenummer"));
    EXPECT_EQ("", run.exported("export.meta.vorgang"));
    EXPECT_EQ("HID 4711", run.exported("export.schluesselbereich.herstellerid"));
    EXPECT_EQ("01.02.2012", run.exported("export.unterschriftendatum"));
    EXPECT_TRUE(run.has("steuernummer_oder_ordnungsbegriff_seite2ff"));

    // The signature date is meant for unsigned cases. After the second evaluation the date of the
    // first one must be gone from the output.
    fall->setSigniert(true);
    run.evaluate();
    EXPECT_EQ("<unset>", run.exported("export.unterschriftendatum"));
    run.fixation.finalize(run.run.state());
}

// Four reasons to stop are covered: a case of another type, no case, no data service and no global
// scope. In each of them the output map has to stay empty.
TEST_F(EStVorbereitungTest, RefusedCasesExportNothing) {
    const char* const KEIN_ERKL = "Steuerfall ist nicht vom Typ VEmOErklSteuerFall - EStVorbereitung wird abgebrochen";
    // Kind and year are valid, so the refusal can only come from the type of the case.
    vemo::data::VEmOAnmeldeSteuerFall anmeldung;
    anmeldung.setUnterfallart(Unterfallart(10));
    anmeldung.setVeranlagungszeitraum(Veranlagungszeitraum(2011));
    FixationRun<EStVorbereitung> run(&anmeldung);
    ScopedLogCapture capture(Level::Fatal);
    run.evaluate();
    EXPECT_EQ(0u, run.out->getSize());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal, KEIN_ERKL));
    // The refusal also comes before the global signature flag is written.
    EXPECT_EQ("<unset>", run.run.globalText("export.steuerfall.istSigniert"));

    // The capture above is still active and collects the fatal line of this run as well.
    FixationRun<EStVorbereitung> ohneFall(nullptr);
    ohneFall.evaluate();
    EXPECT_EQ(0u, ohneFall.out->getSize());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht "
                        "funktionsfaehig!"));

    std::unique_ptr<TestSteuerFall> fall = erklaerung(10, 2011);
    // The second argument leaves out the service through which the fixation reaches the case; the
    // case itself is valid.
    FixationRun<EStVorbereitung> ohneService(fall.get(), false);
    ohneService.evaluate();
    EXPECT_EQ(0u, ohneService.out->getSize());

    // Here the service is present but the global scope is missing. The fixation is called
    // directly, since this run needs constructor arguments that the earlier FixationRun objects do
    // not pass.
    CaseRun ohneGlobal(fall.get(), true, false);
    EStVorbereitung fixation;
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
    fixation.evaluate(ohneGlobal.state(), std::list<std::string>(), nullptr, out.get());
    EXPECT_EQ(0u, out->getSize());
}

} // namespace
