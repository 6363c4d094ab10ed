#include "businesslogic/anmst/fixations/AnmStVorbereitung.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"

#include <vemo/data/DatenLieferant.h>
#include <vemo/data/VEmOAnmeldeSteuerFall.h>
#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace attendanttest;
using vemo::data::Unterfallart;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::anmst::fixations::AnmStVorbereitung;

namespace {

typedef FixationRun<AnmStVorbereitung> AnmStRun;
typedef std::map<std::string, std::string> fields_t;

std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> anmeldung(const std::string& kind) {
    std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall(new vemo::data::VEmOAnmeldeSteuerFall());
    fall->setUnterfallart(Unterfallart(41, kind));
    fall->setVeranlagungszeitraum(Veranlagungszeitraum(Veranlagungszeitraum::ART_MONAT, 2012, 3, 0, 0));
    fall->setIdentifikator("9198012345678");
    fall->setAnmeldeTyp(64);
    fall->setFinanzamtNummer(9198);
    fall->setDatenLieferant(vemo::data::DatenLieferant("Lieferant GmbH", "Weg 1", "10115", "Berlin", "", ""));
    return fall;
}

std::string block(const AnmStRun& run, int n, const std::string& suffix) {
    return run.exported("export.absender." + std::to_string(n) + "." + suffix);
}

TEST(AnmStVorbereitung, SenderBlocksAndTheirNumbersBySubCaseKind) {
    const struct {
        const char* kind;
        fields_t felder;
        const char* names[3]; // ".name" of blocks 1 to 3
        int beraterBlock;     // 0: none
    } cases[] = {
        {"KapEStA",
         {{"Schuldner_Name", "Schuldner AG"}, {"Berater_Name", "Berater"}, {"Berater_Vorname", "Bea"}},
         {"Schuldner AG", "Bea Berater", "<unset>"},
         2},
        {"KapEStA",
         {{"Berater_Name", "Berater"}, {"Berater_Vorname", "Bea"}},
         {"Bea Berater", "<unset>", "<unset>"},
         1},
        {"KapEStInvStG",
         {{"Vertreter_Name", "Vertreter"}, {"Vertreter_Vorname", "Vera"}, {"Berater_Name", "Berater"}},
         {"Vera Vertreter", "Berater", "<unset>"},
         2},
        {"KapEStInvStG", {{"Berater_Name", "Berater"}}, {"Berater", "<unset>", "<unset>"}, 1},
        {"LStA",
         {{"UNTERNEHMER_NACHNAME", "Unternehmer"}, {"BERATER_NACHNAME", "Berater"}},
         {"Lieferant GmbH", "Unternehmer", "Berater"},
         3},
        {"LStA", {{"BERATER_NACHNAME", "Berater"}}, {"Lieferant GmbH", "Berater", "<unset>"}, 2},
        {"LStA", {}, {"Lieferant GmbH", "<unset>", "<unset>"}, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall = anmeldung(c.kind);
        AnmStRun run(fall.get());
        run.input("absender.berater.ueberschrift", "Berater:");
        for (const auto& feld : c.felder) {
            run.add(feld.first, feld.second);
        }
        run.evaluate();
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(c.names[n - 1], block(run, n, "name")) << c.kind << " block " << n;
        }
        if (c.beraterBlock != 0) {
            EXPECT_EQ("Berater:", block(run, c.beraterBlock, "ueberschrift")) << c.kind;
        }
    }
}

TEST(AnmStVorbereitung, MissingHeadingsAreEmptyAndTheBlockIsStillExported) {
    std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall = anmeldung("KapEStA");
    AnmStRun run(fall.get());
    run.add("Schuldner_Name", "Schuldner AG");
    run.evaluate();
    EXPECT_EQ("Schuldner AG", block(run, 1, "name"));
    EXPECT_EQ("", block(run, 1, "ueberschrift"));
}

TEST(AnmStVorbereitung, DebtorAbroadPrintsTheForeignPostcodeWithTownAndCountry) {
    const struct {
        fields_t felder;
        const char* plz;
        const char* ort;
    } cases[] = {
        {{{"Schuldner_AuslandsPLZ", "A-1010"}, {"Schuldner_Ort", "Wien"}, {"Schuldner_Land", "\326sterreich"}},
         "A-1010 Wien, \326sterreich",
         ""},
        {{{"Schuldner_AuslandsPLZ", "A-1010"}, {"Schuldner_Ort", "Wien"}}, "A-1010 Wien", ""},
        {{{"Schuldner_AuslandsPLZ", "A-1010"}}, "A-1010 ", ""},
        {{{"Schuldner_AuslandsPLZ", "A-1010"}, {"Schuldner_Land", "\326sterreich"}}, "A-1010 , \326sterreich", ""},
        {{{"Schuldner_AuslandsPLZ", "A-1010"}, {"Schuldner_PLZ", "10115"}, {"Schuldner_Ort", "Berlin"}},
         "10115",
         "Berlin"},
        {{{"Schuldner_Ort", "Berlin"}}, "<unset>", "Berlin"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall = anmeldung("KapEStA");
        AnmStRun run(fall.get());
        run.add("Schuldner_Name", "Schuldner AG");
        for (const auto& feld : c.felder) {
            run.add(feld.first, feld.second);
        }
        run.evaluate();
        EXPECT_EQ(c.plz, block(run, 1, "plz"));
        EXPECT_EQ(c.ort, block(run, 1, "ort"));
    }

    // Without a debtor block the foreign postcode is not looked at.
    std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall = anmeldung("KapEStA");
    AnmStRun run(fall.get());
    run.add("Schuldner_AuslandsPLZ", "A-1010");
    run.add("Berater_Name", "Berater");
    run.add("Berater_Ort", "Bonn");
    run.evaluate();
    EXPECT_EQ("Bonn", block(run, 1, "ort"));
    EXPECT_EQ("<unset>", block(run, 1, "plz"));
}

TEST(AnmStVorbereitung, WritesTheCommonAndTheRegistrationExports) {
    std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall = anmeldung("LStA");
    AnmStRun run(fall.get());
    run.input("feldid.stpfl1.nachname", "N1");
    run.add("N1", "Muster");
    run.evaluate();
    EXPECT_EQ("LStA", run.exported("export.meta.unterfallart"));
    EXPECT_EQ("Muster", run.exported("export.steuernamen"));
    EXPECT_TRUE(run.has("export.steuernummer"));
    EXPECT_EQ("64", run.exported("export.steuerfall.anmeldetyp"));
    EXPECT_NE(std::string::npos, run.exported("export.anmeldungszeitraum").find("M\344rz"));
    EXPECT_EQ("9198", run.exported("export.meta.finanzamtname"));
    run.fixation.finalize(run.run.state());
}

TEST(AnmStVorbereitung, OtherCasesExportNothing) {
    vemo::data::VEmOErklSteuerFall erklaerung;
    erklaerung.setUnterfallart(Unterfallart(10));
    AnmStRun run(&erklaerung);
    run.add("Schuldner_Name", "Schuldner AG");
    ScopedLogCapture capture(Level::Fatal);
    run.evaluate();
    EXPECT_EQ(0u, run.out->getSize());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Steuerfall ist nicht vom Typ VEmOAnmeldeSteuerFall - AnmStVorbereitung wird abgebrochen"));
    EXPECT_EQ("<unset>", run.run.globalText("export.vemoprint.betriebsmodus"));

    AnmStRun ohneFall(nullptr);
    ohneFall.evaluate();
    EXPECT_EQ(0u, ohneFall.out->getSize());
    std::unique_ptr<vemo::data::VEmOAnmeldeSteuerFall> fall = anmeldung("LStA");
    AnmStRun ohneService(fall.get(), false);
    ohneService.evaluate();
    EXPECT_EQ(0u, ohneService.out->getSize());
}

} // namespace
