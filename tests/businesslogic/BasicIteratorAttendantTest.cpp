/*
 * Calls the BasicIteratorAttendant hooks directly and reads back the variables they leave in the
 * context scopes, along with the texts from getVZ and mapRechtsform. A test pushes a scope, calls
 * a begin hook that writes into it, renders fields in nested scopes and pops again, so the order
 * of these calls decides which scope holds a value. The spacing before a first field links the
 * hooks: beginBlock and beginMultiBlock set a marker, and beginField uses it up. Other tests take
 * away the scope, the service or a field's format and check log lines and fallback values.
 */
#include "businesslogic/BasicIteratorAttendant.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"
#include "output/OutputContextKeys.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>
#include <vemo/vemobasis/FeldFormatJaNein.h>

#include <gtest/gtest.h>

#include <string>

using namespace attendanttest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Set in a field's own scope when that field gets the space before it, with the spacing as text.
const char* const PLATZ = "haru.platzDavor";
// Lives in the scope of the block or entry: 1 while its first field is still to come, 0
// afterwards.
const char* const MARKER = "setzeAbstandVorErstemFeld";
// The configured spacing. Tests put it in the root scope, where beginField finds it from the
// nested scopes.
const char* const ABSTAND = "layout.pdf.zeilenabstand.erstesFeldImBlock";
const char* const KEIN_SCOPE = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
// The 5 at the end is the value that beginField then uses, as the test of the missing variable
// checks.
const char* const DEFAULT_WARN = "Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' in "
                                 "der Seitenbeschreibung definiert - ignoriere und benutze Default: 5";

class BasicAttendantTest : public ::testing::Test {
protected:
    BasicAttendantTest() : run(makeCase()), attendant(new BasicIteratorAttendant()) {}

    // The static case lives until the program ends, so the pointer handed to each run stays valid.
    // The tests of this fixture share it, and each call sets the same year again, so they get it
    // as const.
    static const vemo::data::VEmOErklSteuerFall* makeCase() {
        static vemo::data::VEmOErklSteuerFall fall;
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
        return &fall;
    }

    // Renders one field in its own scope on top of the current one.
    BaseIntrusivePtr<FormatContext> renderField(BaseIntrusivePtr<DataField> f) {
        // beginField writes into the top scope, so the field's scope has to be pushed first. The
        // returned pointer keeps that scope readable after the pop, which puts the block's scope
        // back on top for the next field.
        BaseIntrusivePtr<FormatContext> scope = push(run, "feld");
        attendant->beginField(run.state(), nullptr, f.get());
        pop(run);
        return scope;
    }

    CaseRun run;
    BaseIntrusivePtr<BasicIteratorAttendant> attendant;
};

// Follows the marker through a block: beginBlock sets 1, the first field takes the spacing 12 and
// turns the marker to 0, and the second field finds 0 and gets no space.
TEST_F(BasicAttendantTest, OnlyTheFirstFieldOfABlockOrOfEachEntryGetsTheSpace) {
    root(run)->variables->setStringVariable(ABSTAND, "12");
    GroupInstance group(nullptr);

    BaseIntrusivePtr<FormatContext> block = push(run, "block");
    attendant->beginBlock(run.state(), &group);
    EXPECT_EQ(1, number(block, MARKER));
    EXPECT_EQ("12", text(renderField(field("0100001", "a")), PLATZ));
    // Read from the block's scope, not the field's: a marker cleared only in the field's scope
    // would vanish with the pop, and the second field would get the space too.
    EXPECT_EQ(0, number(block, MARKER));
    EXPECT_EQ("<none>", text(renderField(field("0100002", "b")), PLATZ));
    pop(run);

    // Every entry of a multi block starts with a scope and a marker of its own, so the first field
    // of entry 2 gets the space again.
    for (int mzi : {1, 2}) {
        BaseIntrusivePtr<FormatContext> entry = push(run, "eintrag");
        attendant->beginMultiBlock(run.state(), &group, mzi);
        EXPECT_EQ(std::to_string(mzi), text(entry, BasicIteratorAttendant::ANREICHERUNG_MZIBEREICH_AKTUELLERMZI));
        EXPECT_EQ("12", text(renderField(field("0100003", "c")), PLATZ)) << "entry " << mzi;
        EXPECT_EQ("<none>", text(renderField(field("0100004", "d")), PLATZ)) << "entry " << mzi;
        pop(run);
    }

    BaseIntrusivePtr<FormatContext> subArea = push(run, "usb");
    attendant->beginSubArea(run.state(), &group, 4);
    EXPECT_EQ("4", text(subArea, BasicIteratorAttendant::ANREICHERUNG_UNTERSACHBEREICH_AKTUELLERUSB));
    // beginSubArea records its number but sets no marker. The helper's -99 stands for a variable
    // that is not there, and so the first field of a sub-area gets no space.
    EXPECT_EQ(-99, number(subArea, MARKER));
    EXPECT_EQ("<none>", text(renderField(field("0100005", "e")), PLATZ));
}

// The spacing is left unset here, so the default 5 applies. The warning comes when a first field
// needs the value: two blocks with two fields each give 2 lines, not 4.
TEST_F(BasicAttendantTest, MissingSpacingVariableGivesFiveAndOneWarningPerFirstField) {
    GroupInstance group(nullptr);
    ScopedLogCapture capture(Level::Warn);
    for (int block = 0; block < 2; ++block) {
        push(run, "block");
        attendant->beginBlock(run.state(), &group);
        EXPECT_EQ("5", text(renderField(field("0100001", "a")), PLATZ));
        // Rendered only for the warning count, which would rise if a second field looked up the
        // spacing as well.
        renderField(field("0100002", "b"));
        pop(run);
    }
    EXPECT_EQ(2u, countLines(capture.sink(), Level::Warn, DEFAULT_WARN));
}

// The old values in the root scope make an untouched variable visible: a field that lacks a part
// leaves the variable alone, and reading it from the field's scope gives the value from the root.
TEST_F(BasicAttendantTest, FieldVariablesComeFromTheFieldOrStayAsTheScopeHadThem) {
    root(run)->variables->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SB, "alt-sb");
    root(run)->variables->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZ, "alt-kz");
    root(run)->variables->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE, "alt-kzwert");

    FieldSpec full;
    full.kennung = "0100402";
    full.wert = "Wert 1";
    full.kennzahl = "21";
    full.sachbereich = "10";
    BaseIntrusivePtr<FormatContext> withAll = renderField(makeField(full));
    // Stays 99 for the bare field below too, so it does not follow the sachbereich set in the
    // spec.
    EXPECT_EQ("99", text(withAll, PRINT_OUTPUT_VAR_FIELD_SBKEY));
    EXPECT_EQ("10", text(withAll, PRINT_OUTPUT_VAR_FIELD_SB));
    EXPECT_EQ("Wert 1", text(withAll, PRINT_OUTPUT_VAR_FIELD_VALUE));
    EXPECT_EQ("21", text(withAll, PRINT_OUTPUT_VAR_FIELD_KZ));
    EXPECT_EQ("Wert 1", text(withAll, PRINT_OUTPUT_VAR_FIELD_KZVALUE));

    // This field has an id and a value but neither kennzahl nor sachbereich. Only the plain value
    // is replaced; the kennzahl value keeps its old text although the field does have a value.
    BaseIntrusivePtr<FormatContext> bare = renderField(field("0100403", "nackt"));
    EXPECT_EQ("99", text(bare, PRINT_OUTPUT_VAR_FIELD_SBKEY));
    EXPECT_EQ("alt-sb", text(bare, PRINT_OUTPUT_VAR_FIELD_SB));
    EXPECT_EQ("nackt", text(bare, PRINT_OUTPUT_VAR_FIELD_VALUE));
    EXPECT_EQ("alt-kz", text(bare, PRINT_OUTPUT_VAR_FIELD_KZ));
    EXPECT_EQ("alt-kzwert", text(bare, PRINT_OUTPUT_VAR_FIELD_KZVALUE));
}

// The field's format turns the stored true into Ja for both the display value and the kennzahl
// value. Without a format both are the raw text, and the gap is logged as an error.
TEST_F(BasicAttendantTest, ValuesAreFormattedByTheFieldFormat) {
    FieldSpec widerruf;
    widerruf.kennung = "widerruf";
    widerruf.wert = "true";
    widerruf.kennzahl = "99";
    widerruf.format.reset(new vemo::vemobasis::FeldFormatJaNein("ja", "nein", 'J'));
    BaseIntrusivePtr<FormatContext> scope = renderField(makeField(widerruf));
    EXPECT_EQ("Ja", text(scope, PRINT_OUTPUT_VAR_FIELD_VALUE));
    EXPECT_EQ("Ja", text(scope, PRINT_OUTPUT_VAR_FIELD_KZVALUE));

    ScopedLogCapture capture(Level::Error);
    // Filled with other texts beforehand, so the checks show that formatiereWerte overwrites both
    // outputs.
    std::string anzeige = "x";
    std::string kennzahl = "y";
    attendant->formatiereWerte(run.state(), field("widerruf", "true"), anzeige, kennzahl);
    EXPECT_EQ("true", anzeige);
    EXPECT_EQ("true", kennzahl);
    // One line per call, although two values fell back to the string form.
    EXPECT_EQ(1u, countLines(capture.sink(), Level::Error,
                             "Kein Format eingetragen f\374r Feld [widerruf]. Verwende String-Formatierer."));
}

// The printout's name is reached through a chain of plain pointers, from instance to template to
// element. The locals are declared from the inside out, so each one outlives the object that
// points to it.
TEST_F(BasicAttendantTest, PrintoutNumberAndName) {
    NamedElement named("N");
    ElementTemplate namedTemplate(&named);
    GroupInstance printout(&namedTemplate);
    BaseIntrusivePtr<FormatContext> scope = push(run, "vordruck");
    attendant->beginPrintout(run.state(), &printout, 3);
    EXPECT_EQ("3", text(scope, "vordrucknr"));
    EXPECT_EQ("N", text(scope, "vordruck.name"));
    EXPECT_EQ(-99, number(scope, MARKER));

    // The second printout writes into the same scope without a new push. An empty name has to
    // replace the N from before, or the second printout would carry the name of the first.
    NamedElement unnamed("");
    ElementTemplate unnamedTemplate(&unnamed);
    GroupInstance other(&unnamedTemplate);
    attendant->beginPrintout(run.state(), &other, 12);
    EXPECT_EQ("12", text(scope, "vordrucknr"));
    EXPECT_EQ("", text(scope, "vordruck.name"));
}

// The last argument false gives a run whose context stack is empty. Each hook then logs one Fatal
// line and returns without writing.
TEST(BasicAttendantWithoutScope, HooksLogAndSetNothing) {
    CaseRun run(nullptr, true, false);
    BaseIntrusivePtr<BasicIteratorAttendant> attendant(new BasicIteratorAttendant());
    GroupInstance group(nullptr);
    ScopedLogCapture capture(Level::Fatal);
    attendant->beginField(run.state(), nullptr, field("0100001", "a").get());
    attendant->beginBlock(run.state(), &group);
    // Counted before the other three hooks run: beginField and beginBlock report the absent scope
    // with this text, one line each.
    EXPECT_EQ(2u, countLines(capture.sink(), Level::Fatal, KEIN_SCOPE));
    attendant->beginPrintout(run.state(), &group, 1);
    attendant->beginMultiBlock(run.state(), &group, 1);
    attendant->beginSubArea(run.state(), &group, 1);
    // These three hooks report the variable store instead, so the second message is counted apart
    // and comes to 3.
    EXPECT_EQ(3u, countLines(capture.sink(), Level::Fatal,
                             "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - wird "
                             "ignoriert!"));
    // The hooks must not open a scope of their own to have a place for their variables.
    EXPECT_TRUE(run.engine->contextStack.empty());
}

// getVZ gives the year of the case as text. It gets the case through the data service, so a run
// without that service yields an empty string and a Fatal line, even though the case has a year.
TEST(BasicAttendantWithoutService, PeriodIsEmpty) {
    vemo::data::VEmOErklSteuerFall fall;
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2011));
    BaseIntrusivePtr<BasicIteratorAttendant> attendant(new BasicIteratorAttendant());
    CaseRun withService(&fall);
    EXPECT_EQ("2011", attendant->getVZ(withService.state()));

    CaseRun without(&fall, false);
    ScopedLogCapture capture(Level::Fatal);
    EXPECT_EQ("", attendant->getVZ(without.state()));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - wird "
                        "ignoriert"));
}

// The value is read as a number but with limits: 021 gives the text of 21, while a leading blank
// or a minus sign makes the code unknown. So do gaps in the list such as 17 and 30, numbers past
// it such as 100, letters and an empty value.
TEST(BasicAttendantRechtsform, EveryCodeAndTheUnknownOnes) {
    const char* const U = "Schl\374ssel unbekannt";
    const struct {
        const char* wert;
        const char* text;
    } cases[] = {
        {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {"12", "Sonstige(r) Einzelgewerbetreibende(r) (au\337er Hausgewerbetreibende oder gleichgestellte Person "
               "nach dem Heimarbeitergesetz)"},
        {"13", "Land- oder Forstwirt"},
        {"14", "Angeh\366rige(r) der freien Berufe"},
        {"15", "Sonstige selbstst\344ndig t\344tige Person"},
        {"16", "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
        {"19", "Sonstige nat\374rliche Person"},
        {"20", "Atypische stille Gesellschaft"},
        {"21", "Offene Handelsgesellschaft"},
        {"22", "Kommanditgesellschaft"},
        {"23", "GmbH u. Co. KG"},
        {"24", "GmbH u. Co. OHG"},
        {"25", "Aktiengesellschaft u. Co. KG"},
        {"26", "Aktiengesellschaft u. Co. OHG"},
        {"27", "Gesellschaft des b\374rgerlichen Rechts"},
        {"28", "Europ\344ische wirtschaftliche Interessenvereinigung"},
        {"29", "Sonstige Personengesellschaft (z.B. Gundst\374cksgemein. o. \304.)"},
        {"31", "Aktiengesellschaft"},
        {"32", "Kommanditgesellschaft auf Aktien"},
        {"33", "Kolonialgesellschaft"},
        {"34", "Bergrechtliche Gewerkschaft"},
        {"35", "Gesellschaft mit beschr\344nkter Haftung"},
        {"37", "Unternehmergesellschaft (haftungsbeschr\344nkt)"},
        {"41", "Kreditgenossenschaft, die Kredite ausschlie\337lich an ihre Mitglieder gew\344hrt"},
        {"42", "Zentralkasse, die Kredite ausschlie\337lich an ihre Mitglieder gew\344hrt und sich auf "
               "genossenschaftl. Aufgaben beschr\344nkt"},
        {"43", "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
        {"44", "Realgemeinde"},
        {"49", "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
        {"51", "Versicherungsverein auf Gegenseitigkeit"},
        {"59", "Sonstige juristische Person des privaten Rechts"},
        {"61", "Nichtrechtsf\344higer Verein, Anstalt, Stiftung oder anderes Zweckverm\366gen"},
        {"71", "Staatsbank"},
        {"72", "\326ffentliche oder unter Staatsaufsicht stehende Sparkasse"},
        {"73", "Sonstige Kreditanstalt des \366ffentlichen Rechts"},
        {"74", "\326ffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
        {"79", "Sonstiger Betrieb gewerblicher Art von jur. Personen des \366ffentlichen Rechts"},
        {"81", "Gebietsk\366rperschaft"},
        {"82", "\326ffentl.-rechtl. Religionsgemeinschaft"},
        {"91", "Ausl\344ndische K\366rperschaft"},
        {"92", "Ausl\344ndische Personengesellschaft"},
        {"99", "Sonstige ausl\344ndische Rechtsform"},
        {"021", "Offene Handelsgesellschaft"},
        {"17", U},
        {"30", U},
        {"100", U},
        {"0", U},
        {"AB", U},
        {"", U},
        {" 21", U},
        {"-21", U},
    };
    // mapRechtsform needs only the field, so there is no case, run or year here, and one attendant
    // serves all rows.
    BaseIntrusivePtr<BasicIteratorAttendant> attendant(new BasicIteratorAttendant());
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, attendant->mapRechtsform(field("4000501", c.wert))) << "value \"" << c.wert << "\"";
    }
}

} // namespace
