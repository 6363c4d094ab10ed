/*
 * Calls the income-tax attendant directly, without a printing engine around it, and reads back the
 * variables it leaves in the format contexts. A CaseRun built on a tax case supplies the state
 * that is passed to the attendant. Around a callback the tests push a scope, let the attendant
 * write into it and compare the texts found there; the last Sachbereich is read from the root
 * scope instead. Texts the attendant looks up at the root have to be set after the run is created
 * and before the callback, because a new run replaces the old root.
 */
#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"
#include "output/OutputContextKeys.h"

#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace attendanttest;

namespace {

// The printout test looks at this whole list for each row, so a variable set for the wrong element
// name is noticed as well as one that is missing.
const std::vector<std::string> MEHRFACH = {
    "mehrfachvordruck.n",   "mehrfachvordruck.gse", "mehrfachvordruck.g",       "mehrfachvordruck.s",
    "mehrfachvordruck.aus", "mehrfachvordruck.av",  "mehrfachvordruck.r",       "mehrfachvordruck.kinder",
    "mehrfachvordruck.v",   "mehrfachvordruck.ausemefv"};

// Holds one attendant per test, while the case and its run can be replaced several times within a
// test.
class EStAttendantTest : public ::testing::Test {
protected:
    EStAttendantTest() : attendant(new EStGenericIteratorAttendant()) {}

    // Replaces case and run together, so root variables set for an earlier row do not carry over.
    // The year is set before the run is built on the case.
    void startCase(int jahr) {
        fall.reset(new vemo::data::VEmOErklSteuerFall());
        fall->setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(jahr));
        run.reset(new CaseRun(fall.get()));
    }

    // The scope of a printout of that element name and number.
    BaseIntrusivePtr<FormatContext> printout(const std::string& name, unsigned int nummer) {
        NamedElement element(name);
        ElementTemplate templ(&element);
        GroupInstance group(&templ);
        // The scope has to be on the stack while beginPrintout runs, since the attendant writes
        // into the current context. The returned intrusive pointer keeps the context alive after
        // the pop, so callers can still read it; element, template and group end with this
        // function.
        BaseIntrusivePtr<FormatContext> scope = push(*run, "vordruck");
        attendant->beginPrintout(run->state(), &group, nummer);
        pop(*run);
        return scope;
    }

    // Declared before run and therefore destroyed after it, because the run is given this object
    // as a raw pointer.
    std::unique_ptr<vemo::data::VEmOErklSteuerFall> fall;
    std::unique_ptr<CaseRun> run;
    BaseIntrusivePtr<EStGenericIteratorAttendant> attendant;
};

// For the lettered forms, number 1 selects text 1 and the other numbers tried, including 0, select
// text 2: "S" with number 7 gives "B". GSE starts in 2006, Kind and both AUS_E*_V names in 2003,
// so the year before each limit is tested next to the limit itself. Names are case-sensitive: "n"
// and "kind" match nothing.
TEST_F(EStAttendantTest, MultiFormTextsByNameYearAndNumber) {
    // The expected value still contains the placeholder; the attendant stores the pattern and does
    // not insert the number itself.
    const char* const NR = "${vordrucknr}. ";
    const struct {
        const char* name;
        int jahr;
        unsigned int nummer;
        const char* variable; // nullptr: no multi-form variable at all
        const char* wert;
    } rows[] = {
        {"N", 2012, 1, "mehrfachvordruck.n", "A"},
        {"N", 2012, 2, "mehrfachvordruck.n", "B"},
        {"N", 2012, 0, "mehrfachvordruck.n", "B"},
        {"G", 2000, 1, "mehrfachvordruck.g", "A"},
        {"S", 2000, 7, "mehrfachvordruck.s", "B"},
        {"AUS", 2012, 1, "mehrfachvordruck.aus", "A"},
        {"AV", 2012, 2, "mehrfachvordruck.av", "B"},
        {"R", 2012, 1, "mehrfachvordruck.r", "A"},
        {"GSE", 2005, 1, nullptr, nullptr},
        {"GSE", 2006, 1, "mehrfachvordruck.gse", "A"},
        {"GSE", 2006, 2, "mehrfachvordruck.gse", "B"},
        {"Kind", 2002, 1, nullptr, nullptr},
        {"Kind", 2003, 1, "mehrfachvordruck.kinder", NR},
        {"Kind", 2003, 5, "mehrfachvordruck.kinder", NR},
        {"V", 2000, 2, "mehrfachvordruck.v", NR},
        {"AUS_EM_V", 2002, 1, nullptr, nullptr},
        {"AUS_EM_V", 2003, 1, "mehrfachvordruck.ausemefv", NR},
        {"AUS_EF_V", 2002, 1, nullptr, nullptr},
        {"AUS_EF_V", 2003, 2, "mehrfachvordruck.ausemefv", NR},
        {"n", 2012, 1, nullptr, nullptr},
        {"kind", 2012, 1, nullptr, nullptr},
        {"", 2012, 1, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        startCase(row.jahr);
        // Distinct letters show which of the two configured texts was picked.
        root(*run)->variables->setStringVariable("k_mfv.texthinzufuegung.1", "A");
        root(*run)->variables->setStringVariable("k_mfv.texthinzufuegung.2", "B");
        BaseIntrusivePtr<FormatContext> scope = printout(row.name, row.nummer);
        EXPECT_EQ(std::to_string(row.nummer), text(scope, "vordrucknr"));
        EXPECT_EQ(row.name, text(scope, "vordruck.name"));
        for (const std::string& variable : MEHRFACH) {
            const bool expected = row.variable != nullptr && variable == row.variable;
            EXPECT_EQ(expected ? row.wert : "<none>", text(scope, variable))
                << row.name << " " << row.jahr << " Nr. " << row.nummer << ": " << variable;
        }
    }
}

TEST_F(EStAttendantTest, MissingTextsAreEmptyAndWithoutCaseNoYearRuleMatches) {
    startCase(2012);
    EXPECT_EQ("", text(printout("N", 1), "mehrfachvordruck.n"));
    EXPECT_EQ("", text(printout("N", 2), "mehrfachvordruck.n"));

    // Year -1 lies below the limits 2003 and 2006, so GSE, Kind and AUS_EF_V get nothing, while V
    // has no such limit and keeps its pattern.
    run.reset(new CaseRun(nullptr)); // no case: year -1
    EXPECT_EQ("<none>", text(printout("GSE", 1), "mehrfachvordruck.gse"));
    EXPECT_EQ("<none>", text(printout("Kind", 1), "mehrfachvordruck.kinder"));
    EXPECT_EQ("<none>", text(printout("AUS_EF_V", 1), "mehrfachvordruck.ausemefv"));
    EXPECT_EQ("${vordrucknr}. ", text(printout("V", 1), "mehrfachvordruck.v"));
    run.reset();
}

// The number in the text comes from the field's mzi: 3 gives "(3. Reisekostensachverhalt)". The
// field's own value stays unchanged, and the neighbouring kennung 0212002 gets no extra text.
TEST_F(EStAttendantTest, TravelExpenseEntryIsNumbered) {
    startCase(2012);
    FieldSpec reise;
    reise.kennung = "0212001";
    reise.wert = "Messe";
    reise.mzi = 3;
    BaseIntrusivePtr<DataField> f = makeField(reise);
    run->setCurrent(f);
    BaseIntrusivePtr<FormatContext> scope = push(*run, "feld");
    attendant->beginField(run->state(), nullptr, f.get());
    EXPECT_EQ(" (3. Reisekostensachverhalt)", text(scope, "fk0212001.text"));
    EXPECT_EQ("Messe", text(scope, PRINT_OUTPUT_VAR_FIELD_VALUE));
    pop(*run);

    BaseIntrusivePtr<DataField> other = field("0212002", "x");
    run->setCurrent(other);
    scope = push(*run, "feld");
    attendant->beginField(run->state(), nullptr, other.get());
    EXPECT_EQ("<none>", text(scope, "fk0212001.text"));
}

// The value is read from the root, so it survives the pop of the field scope. The final empty
// Sachbereich must not overwrite it, hence "20" after the loop.
TEST_F(EStAttendantTest, LastSachbereichIsKeptGlobally) {
    startCase(2012);
    const char* sachbereiche[] = {"10", "10", "20", ""};
    for (const char* sb : sachbereiche) {
        FieldSpec spec;
        spec.kennung = "0100001";
        spec.wert = "x";
        spec.sachbereich = sb;
        BaseIntrusivePtr<DataField> f = makeField(spec);
        push(*run, "feld");
        attendant->beginField(run->state(), nullptr, f.get());
        attendant->endField(run->state(), nullptr, f.get());
        pop(*run);
        if (*sb != '\0') {
            EXPECT_EQ(sb, text(root(*run), CONTEXT_KEY_LETZTER_SB));
        }
    }
    EXPECT_EQ("20", text(root(*run), CONTEXT_KEY_LETZTER_SB));
}

// The code is replaced by its text in both output variables, the value and the Kennzahl value:
// "04" becomes "Altkatholisch" in each.
TEST_F(EStAttendantTest, ReligionFieldsPrintTheirText) {
    startCase(2012);
    FieldSpec religion;
    religion.kennung = "0100402";
    religion.wert = "04";
    religion.kennzahl = "25";
    BaseIntrusivePtr<DataField> f = makeField(religion);
    BaseIntrusivePtr<FormatContext> scope = push(*run, "feld");
    attendant->beginField(run->state(), nullptr, f.get());
    EXPECT_EQ("Altkatholisch", text(scope, PRINT_OUTPUT_VAR_FIELD_VALUE));
    EXPECT_EQ("Altkatholisch", text(scope, PRINT_OUTPUT_VAR_FIELD_KZVALUE));
    pop(*run);

    // These ids translate code "03"; \366 is the Latin-1 byte for the o umlaut.
    for (const char* id : {"0100410", "0100421", "0101002", "0101010", "0101021"}) {
        std::string anzeige;
        std::string kennzahl;
        attendant->formatiereWerte(run->state(), field(id, "03"), anzeige, kennzahl);
        EXPECT_EQ("R\366misch-katholisch", anzeige) << id;
    }
    // Ids directly below and above the translated ones, such as 0100409 and 0100422, pass the raw
    // code through to both outputs.
    for (const char* id : {"0100422", "0100409", "0100422", "0101022", "0101009"}) {
        std::string anzeige;
        std::string kennzahl;
        attendant->formatiereWerte(run->state(), field(id, "03"), anzeige, kennzahl);
        EXPECT_EQ("03", anzeige) << id;
        EXPECT_EQ("03", kennzahl) << id;
    }
}

} // namespace
