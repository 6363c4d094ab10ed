#include "businesslogic/anmst/attendant/LStAIteratorAttendant.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"
#include "output/OutputContextKeys.h"

#include <vemo/data/VEmOAnmeldeSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

using namespace attendanttest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::anmst::attendant::LStAIteratorAttendant;

namespace {

const char* const NONE = "vorher";

std::string labelFor(unsigned int finanzamt, const std::string& feldId) {
    vemo::data::VEmOAnmeldeSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(41, "LStA"));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
    fall.setFinanzamtNummer(finanzamt);
    CaseRun run(&fall);
    BaseIntrusivePtr<FormatContext> scope = push(run, "feld");
    scope->variables->setStringVariable(PRINT_OUTPUT_FIELD_TEXT, NONE);
    BaseIntrusivePtr<LStAIteratorAttendant> attendant(new LStAIteratorAttendant());
    attendant->beginField(run.state(), nullptr, field(feldId, "12,00").get());
    return text(scope, PRINT_OUTPUT_FIELD_TEXT);
}

TEST(LStAIteratorAttendant, LabelsByRegionOfTheTaxOffice) {
    const char* const arbeitskammer = "Beitr\344ge zur Arbeitskammer";
    const struct {
        unsigned int region;
        const char* feld64;
        const char* feld70;
        const char* feld68;
    } rows[] = {
        {10, "Israelitische Kultussteuer", arbeitskammer, NONE},
        {21, "J\374dische Kultussteuer - jh", NONE, NONE},
        {22, "J\374dische Kultussteuer - jh", NONE, NONE},
        {23, NONE, NONE, NONE},
        {24, NONE, "Arbeiterkammerbeitr\344ge", arbeitskammer},
        {26, "Israelitische Kultussteuer Frankfurt - is", NONE, NONE},
        {27, "J\374dische Kultussteuer - is", NONE, "Freireligi\366se Landesgemeinde Pfalz - fg"},
        {28, NONE, NONE, NONE},
        {30, "Israelitische / J\374dische Kultussteuer - is/jh/jd", NONE, NONE},
        {40, NONE, NONE, NONE},
        {41, "J\374dische Gemeindesteuer - is", NONE, NONE},
        {50, NONE, NONE, NONE},
        {51, "J\374dische Kultussteuer - jd", NONE, NONE},
        {52, "J\374dische Kultussteuer - jd", NONE, NONE},
        {53, "J\374dische Kultussteuer - jd", NONE, NONE},
        {54, "J\374dische Kultussteuer - jd", NONE, NONE},
        {55, "J\374dische Kultussteuer - jd", NONE, NONE},
        {56, "J\374dische Kultussteuer - jd", NONE, NONE},
        {57, NONE, NONE, NONE},
        {91, "Israelitische Bekenntnissteuer", NONE, NONE},
        {92, "Israelitische Bekenntnissteuer", NONE, NONE},
    };
    for (const auto& row : rows) {
        for (unsigned int rest : {0u, 99u}) {
            const unsigned int finanzamt = row.region * 100 + rest;
            EXPECT_EQ(row.feld64, labelFor(finanzamt, "64")) << finanzamt;
            EXPECT_EQ(row.feld70, labelFor(finanzamt, "70")) << finanzamt;
            EXPECT_EQ(row.feld68, labelFor(finanzamt, "68")) << finanzamt;
        }
    }
}

TEST(LStAIteratorAttendant, OnlyTheExactIdsGetALabel) {
    for (const char* id : {"64 ", "064", " 64", "6", "0100402"}) {
        EXPECT_EQ(NONE, labelFor(2601, id)) << "\"" << id << "\"";
    }
}

TEST(LStAIteratorAttendant, SetsNoneOfTheBaseFieldVariables) {
    vemo::data::VEmOAnmeldeSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(41, "LStA"));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
    fall.setFinanzamtNummer(2601);
    CaseRun run(&fall);
    BaseIntrusivePtr<FormatContext> block = push(run, "block");
    BaseIntrusivePtr<LStAIteratorAttendant> attendant(new LStAIteratorAttendant());
    GroupInstance group(nullptr);
    attendant->beginBlock(run.state(), &group);
    BaseIntrusivePtr<FormatContext> scope = push(run, "feld");
    attendant->beginField(run.state(), nullptr, field("64", "12,00").get());
    EXPECT_EQ("Israelitische Kultussteuer Frankfurt - is", text(scope, PRINT_OUTPUT_FIELD_TEXT));
    for (const std::string& name : {PRINT_OUTPUT_VAR_FIELD_VALUE, PRINT_OUTPUT_VAR_FIELD_SBKEY,
                                    PRINT_OUTPUT_VAR_FIELD_SB, PRINT_OUTPUT_VAR_FIELD_KZ,
                                    PRINT_OUTPUT_VAR_FIELD_KZVALUE, std::string("haru.platzDavor")}) {
        EXPECT_FALSE(scope->hasEntry(name)) << name;
    }
    EXPECT_EQ(1, number(block, "setzeAbstandVorErstemFeld"));
}

TEST(LStAIteratorAttendant, MissingServiceCaseOrScopeSetsNothing) {
    vemo::data::VEmOAnmeldeSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(41, "LStA"));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
    fall.setFinanzamtNummer(1001);
    BaseIntrusivePtr<LStAIteratorAttendant> attendant(new LStAIteratorAttendant());
    ScopedLogCapture capture(Level::Error);

    CaseRun withoutService(&fall, false);
    push(withoutService, "feld");
    attendant->beginField(withoutService.state(), nullptr, field("64", "1").get());
    EXPECT_FALSE(withoutService.engine->contextStack.front()->hasEntry(PRINT_OUTPUT_FIELD_TEXT));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error, "No Data Service found!"));

    CaseRun withoutScope(&fall, true, false);
    attendant->beginField(withoutScope.state(), nullptr, field("64", "1").get());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error, "No Variables found!"));

    CaseRun withoutCase(nullptr);
    push(withoutCase, "feld");
    attendant->beginField(withoutCase.state(), nullptr, field("64", "1").get());
    EXPECT_FALSE(withoutCase.engine->contextStack.front()->hasEntry(PRINT_OUTPUT_FIELD_TEXT));
}

} // namespace
