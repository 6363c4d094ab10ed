#include "businesslogic/bilanz/fixations/BilanzVorbereitung.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"
#include "util/PrintException.h"

#include <vemo/data/DatenLieferant.h>
#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

#include <string>

using namespace attendanttest;
using vemo::data::Unterfallart;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::bilanz::fixations::BilanzVorbereitung;

namespace {

typedef FixationRun<BilanzVorbereitung> BilanzRun;

const char* const KEINE_STNR = "Bilanz-Steuerfall enthaelt keine Steuernummer - wird ignoriert!";

void prepare(vemo::data::VEmOErklSteuerFall& fall, const std::string& art, const std::string& nummer) {
    fall.setUnterfallart(Unterfallart(10));
    fall.setVeranlagungszeitraum(Veranlagungszeitraum(2012));
    fall.setIdentifikatorArt(art);
    fall.setIdentifikator(nummer);
    fall.setFinanzamtNummer(9198);
    fall.setDatenLieferant(vemo::data::DatenLieferant("Lieferant GmbH", "Weg 1", "10115", "Berlin", "", ""));
}

TEST(BilanzVorbereitung, TaxNumberOnlyForIdentifierKindS) {
    const struct {
        const char* art;
        const char* nummer;
        bool exportiert;
    } cases[] = {{"S", "9198012345678", true}, {"S", "", false}, {"O", "9198012345678", false}};
    for (const auto& c : cases) {
        vemo::data::VEmOErklSteuerFall fall;
        prepare(fall, c.art, c.nummer);
        BilanzRun run(&fall);
        ScopedLogCapture capture(Level::Info);
        run.evaluate();
        EXPECT_EQ(c.exportiert, run.has("export.steuernummer")) << c.art << " " << c.nummer;
        EXPECT_EQ(!c.exportiert, hasLine(capture.sink(), Level::Info, KEINE_STNR)) << c.art << " " << c.nummer;
        EXPECT_EQ("9198", run.exported("export.meta.finanzamtname"));
        EXPECT_TRUE(run.has("export.meta.veranlagungszeitraum"));
        EXPECT_EQ("Lieferant GmbH", run.exported("export.absender.1.name"));
        EXPECT_EQ("10", run.exported("export.meta.unterfallart"));
    }
}

TEST(BilanzVorbereitung, NamesAndTheHeadingOfTheDataSupplier) {
    vemo::data::VEmOErklSteuerFall fall;
    prepare(fall, "S", "9198012345678");
    BilanzRun run(&fall);
    run.evaluate();
    EXPECT_EQ("", run.exported("export.absender.1.ueberschrift"));

    run.input("absender.datenlieferant.ueberschrift", "Datenlieferant:");
    run.input("feldid.stpfl1.nachname", "N1");
    run.add("N1", "Muster");
    run.evaluate();
    EXPECT_EQ("Datenlieferant:", run.exported("export.absender.1.ueberschrift"));
    EXPECT_EQ("Muster", run.exported("export.steuernamen"));
    const size_t size = run.out->getSize();
    run.fixation.finalize(run.run.state());
    EXPECT_EQ(size, run.out->getSize());
}

TEST(BilanzVorbereitung, MissingPreconditionsThrowBeforeAnyExport) {
    vemo::data::VEmOSteuerFallBase basis;
    basis.setUnterfallart(Unterfallart(10));
    vemo::data::VEmOErklSteuerFall fall;
    prepare(fall, "S", "9198012345678");
    const struct {
        const vemo::data::VEmOSteuerFallBase* fall;
        bool service;
        bool root;
        const char* grund;
    } cases[] = {
        {&basis, true, true, "Steuerfall ist nicht vom Typ VEmOErklSteuerFall - BilanzVorbereitung wird abgebrochen"},
        {nullptr, true, true, "Keine Steuerfalldaten vorhanden - BilanzVorbereitung wird abgebrochen"},
        {&fall, false, true, "Kein Zugriff auf den DataSetService - BilanzVorbereitung wird abgebrochen"},
        {&fall, true, false, "Kein globaler Variablenspeicher vorhanden - BilanzVorbereitung wird abgebrochen"},
    };
    for (const auto& c : cases) {
        CaseRun run(c.fall, c.service, c.root);
        BilanzVorbereitung fixation;
        BaseIntrusivePtr<SimplyTypedMap> in(new SimplyTypedMap());
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Fatal);
        try {
            fixation.evaluate(run.state(), std::list<std::string>(), in.get(), out.get());
            ADD_FAILURE() << c.grund;
        } catch (const PrintException& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(std::string("Grund: ") + c.grund)) << e.what();
        }
        EXPECT_EQ(0u, out->getSize()) << c.grund;
    }
}

} // namespace
