#include "businesslogic/BusinessLogicTestSupport.h"

#include "businesslogic/Bedingung_fuerFABestimmt.h"
#include "businesslogic/Bedingung_hatKennzahl.h"
#include "businesslogic/Bedingung_hatKennzahl_istErstesFeld.h"
#include "businesslogic/Bedingung_hatKennzahl_istSachbereichswechsel.h"
#include "businesslogic/Bedingung_hatKennzahl_keinSachbereichswechsel.h"
#include "businesslogic/Bedingung_hatMZI_1.h"
#include "businesslogic/Bedingung_hatMZI_1_istSachbereichswechsel.h"
#include "businesslogic/Bedingung_hatMZI_1_keinSachbereichswechsel.h"
#include "businesslogic/Bedingung_mitSendAuthVersendet.h"
#include "businesslogic/Bedingung_nichtFuerFABestimmt.h"
#include "businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB.h"
#include "businesslogic/est/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "util/IllegalArgumentException.h"

#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace bltest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::est::expressions::Bedingung_hatHilfsspalte;
using vemo::print::businesslogic::est::expressions::Bedingung_hatUSB;
using vemo::print::businesslogic::est::expressions::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel;

namespace {

const char* const M1 = "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                       "ausgegangen, dass fuer FA bestimmt ist";
const char* const M2 = ">vemoprint.framework.mode< oder >export.steuerfall.istSigniert< ist nicht gesetzt!";
const char* const M3 = "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird "
                       "davon ausgegangen, dass fuer FA bestimmt ist";
const int ABSENT = -100;

bool eval(Basic_Bedingung& condition, FormatState* state) { return condition.evaluate(state, nullptr); }

BaseIntrusivePtr<DataField> fieldWithKennzahl(const char* kennzahl) {
    FieldSpec spec;
    spec.kennung = "0100";
    spec.kennzahl = kennzahl;
    return makeField(spec);
}

TEST(DestinationConditions, TruthTable) {
    const struct {
        const char* modus; // nullptr: absent
        int druckmodus;    // ABSENT: absent
        const char* signiert;
        bool fuer;
        const char* fuerError;
        bool nicht;
        const char* nichtError;
    } rows[] = {
        {"server", 2, "nein", false, nullptr, false, nullptr},
        {"server", ABSENT, nullptr, false, nullptr, false, nullptr},
        {nullptr, 2, "nein", true, M1, false, M1},
        {"unbekannt", 1, "ja", true, M1, false, M1},
        {"client", 2, "ja", false, nullptr, true, nullptr},
        {"client", 2, "nein", true, nullptr, false, nullptr},
        {"irgendwas", 2, "nein", true, nullptr, false, nullptr},
        {"client", 2, nullptr, false, M2, false, M3},
        {"client", 1, "ja", false, nullptr, true, nullptr},
        {"client", 3, "nein", false, nullptr, true, nullptr},
        {"client", 0, nullptr, false, M2, true, nullptr},
        {"client", ABSENT, "ja", false, M2, true, nullptr},
        {"client", ABSENT, "nein", false, M2, false, nullptr},
        {"client", ABSENT, nullptr, false, M2, false, M3},
        // The texts as printed: guards and other dropped bytes do not count.
        {"client\032", 2, "\032ja", false, nullptr, true, nullptr},
        {"ser\001ver", 2, "nein", false, nullptr, false, nullptr},
    };
    vemo::data::VEmOErklSteuerFall fall;
    for (const auto& r : rows) {
        CaseRun run(&fall);
        if (r.modus != nullptr) {
            run.setGlobal("export.vemoprint.betriebsmodus", r.modus);
        }
        if (r.druckmodus != ABSENT) {
            run.setGlobalInt("vemoprint.framework.mode", r.druckmodus);
        }
        if (r.signiert != nullptr) {
            run.setGlobal("export.steuerfall.istSigniert", r.signiert);
        }
        const std::string what = std::string(r.modus ? r.modus : "-") + "/" + std::to_string(r.druckmodus) + "/" +
                                 (r.signiert ? r.signiert : "-");
        for (bool fuer : {true, false}) {
            std::unique_ptr<Basic_Bedingung> condition(
                fuer ? static_cast<Basic_Bedingung*>(new Bedingung_fuerFABestimmt())
                     : new Bedingung_nichtFuerFABestimmt());
            const char* error = fuer ? r.fuerError : r.nichtError;
            ScopedLogCapture capture(Level::Error);
            EXPECT_EQ(fuer ? r.fuer : r.nicht, eval(*condition, run.state())) << what << (fuer ? " fuer" : " nicht");
            if (error != nullptr) {
                EXPECT_TRUE(hasLine(capture.sink(), Level::Error, error)) << what << (fuer ? " fuer" : " nicht");
            }
            const size_t expected =
                error == nullptr ? 0 : 1 + (fuer && error == M1 && (r.druckmodus == ABSENT || !r.signiert));
            EXPECT_EQ(expected, countLevel(capture.sink(), Level::Error)) << what << (fuer ? " fuer" : " nicht");
        }
    }
}

TEST(DestinationConditions, UndeterminedModeWithMissingInformationLogsBoth) {
    vemo::data::VEmOErklSteuerFall fall;
    CaseRun run(&fall);
    Bedingung_fuerFABestimmt fuer;
    ScopedLogCapture capture(Level::Error);
    EXPECT_TRUE(eval(fuer, run.state()));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error, M1));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error, M2));
}

// Without the service every condition that needs it is false with its FATAL
// line; without variable stores so is every condition that reads them.
TEST(TaxConditions, MissingServiceOrVariablesAreFalse) {
    const struct {
        std::shared_ptr<Basic_Bedingung> condition;
        bool needsService;
        unsigned scope; // variables read: 0 none (for a field with everything), 1 global, 2 local
    } all[] = {
        {std::make_shared<Bedingung_hatKennzahl>(), true, 1},
        {std::make_shared<Bedingung_hatKennzahl_istErstesFeld>(), true, 1},
        {std::make_shared<Bedingung_hatKennzahl_istSachbereichswechsel>(), true, 1},
        {std::make_shared<Bedingung_hatKennzahl_keinSachbereichswechsel>(), true, 0},
        {std::make_shared<Bedingung_hatMZI_1>(), true, 0},
        {std::make_shared<Bedingung_hatMZI_1_istSachbereichswechsel>(), true, 1},
        {std::make_shared<Bedingung_hatMZI_1_keinSachbereichswechsel>(), true, 0},
        {std::make_shared<Bedingung_hatUSB>(), true, 0},
        {std::make_shared<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(), true, 1},
        {std::make_shared<Bedingung_hatHilfsspalte>(), false, 2},
        {std::make_shared<Bedingung_mitSendAuthVersendet>(), true, 1},
        {std::make_shared<Bedingung_fuerFABestimmt>(), true, 1},
        {std::make_shared<Bedingung_nichtFuerFABestimmt>(), true, 1},
    };
    const std::string noService =
        "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - Bedingung wird ignoriert";
    vemo::data::VEmOErklSteuerFall fall;
    FieldSpec spec;
    spec.kennung = "f";
    spec.kennzahl = "10";
    spec.mzi = 1;
    spec.usb = 1;
    spec.sachbereich = "SB";
    for (const auto& c : all) {
        const char* name = typeid(*c.condition).name();
        {
            CaseRun run(&fall, false, true);
            run.setCurrent(makeField(spec));
            ScopedLogCapture capture(Level::Fatal);
            EXPECT_FALSE(eval(*c.condition, run.state())) << name;
            EXPECT_EQ(c.needsService, hasLine(capture.sink(), Level::Fatal, noService)) << name;
            EXPECT_FALSE(eval(*c.condition, nullptr)) << name;
        }
        CaseRun run(&fall, true, false);
        run.setCurrent(makeField(spec));
        ScopedLogCapture capture(Level::Fatal);
        EXPECT_EQ(c.scope == 0, eval(*c.condition, run.state())) << name;
        if (c.scope != 0) {
            EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                                "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " + std::to_string(c.scope) +
                                    " nicht zugreifen - Bedingung wird ignoriert!"))
                << name;
        }
    }
}

TEST(FieldConditions, KennzahlMziAndSachbereich) {
    const struct {
        const char* what;
        bool kennzahl;
        int mzi;
        const char* sachbereich; // nullptr: none
        const char* letzter;     // nullptr: no "letzter sachbereich"
        int feldMitKz;           // ABSENT: none
        // hatKennzahl, istErstesFeld, kz_istWechsel, kz_keinWechsel, mzi1, mzi1_istWechsel, mzi1_keinWechsel
        bool expected[7];
    } rows[] = {
        {"kz, first sb", true, 0, "A", nullptr, 1, {true, true, true, false, false, false, false}},
        {"kz, same sb", true, 0, "A", "A", 2, {true, false, false, true, false, false, false}},
        {"kz, other sb", true, 1, "B", "A", 0, {true, false, true, false, true, true, false}},
        {"kz, no sb", true, 1, nullptr, "A", ABSENT, {true, false, false, true, true, false, true}},
        {"mzi 1, same sb", false, 1, "A", "A", 1, {false, false, false, false, true, false, true}},
        {"mzi 2", true, 2, "B", "A", 1, {true, true, true, false, false, false, false}},
        {"no kz, no mzi", false, 0, "B", "A", 1, {false, false, false, false, false, false, false}},
        {"empty sb stored, empty sb field", true, 1, "", "", 1, {true, true, false, true, true, false, true}},
        // Stored and current Sachbereich compared as printed.
        {"kz, same sb guarded", true, 1, "A$B", "A$\032B", 2, {true, false, false, true, true, false, true}},
        {"kz, same sb as printed", true, 1, "A\001B", "AB", 2, {true, false, false, true, true, false, true}},
    };
    std::vector<std::shared_ptr<Basic_Bedingung>> conditions = {
        std::make_shared<Bedingung_hatKennzahl>(),
        std::make_shared<Bedingung_hatKennzahl_istErstesFeld>(),
        std::make_shared<Bedingung_hatKennzahl_istSachbereichswechsel>(),
        std::make_shared<Bedingung_hatKennzahl_keinSachbereichswechsel>(),
        std::make_shared<Bedingung_hatMZI_1>(),
        std::make_shared<Bedingung_hatMZI_1_istSachbereichswechsel>(),
        std::make_shared<Bedingung_hatMZI_1_keinSachbereichswechsel>(),
    };
    vemo::data::VEmOErklSteuerFall fall;
    for (const auto& r : rows) {
        CaseRun run(&fall);
        FieldSpec spec;
        spec.kennung = "0100";
        spec.kennzahl = r.kennzahl ? "42" : "";
        spec.mzi = r.mzi;
        spec.sachbereich = r.sachbereich ? r.sachbereich : "";
        if (r.sachbereich != nullptr && *r.sachbereich == '\0') {
            spec.extra[P::PROPERTY_SACHBEREICH] = ""; // present but empty: no Sachbereich for the field view
        }
        run.setCurrent(makeField(spec));
        if (r.letzter != nullptr) {
            run.setGlobal("letzter sachbereich", r.letzter);
        }
        if (r.feldMitKz != ABSENT) {
            run.setGlobalInt("context.feldmitkz.nummer", r.feldMitKz);
        }
        for (size_t i = 0; i < conditions.size(); ++i) {
            EXPECT_EQ(r.expected[i], eval(*conditions[i], run.state())) << r.what << " #" << i;
        }
    }
}

TEST(FieldConditions, FirstFieldWithACounterOfAnotherTypeIsFalse) {
    vemo::data::VEmOErklSteuerFall fall;
    CaseRun run(&fall);
    run.setCurrent(fieldWithKennzahl("42"));
    run.setGlobal("context.feldmitkz.nummer", "1");
    Bedingung_hatKennzahl_istErstesFeld condition;
    ScopedLogCapture capture(Level::Debug);
    EXPECT_FALSE(eval(condition, run.state()));
    EXPECT_EQ(1u, capture.sink().count(Level::Error, ""));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Variable context.feldmitkz.nummer ist nicht vom Typ int - wird als nicht gesetzt behandelt"));
    // The typed getter keeps its exception.
    int nummer = 0;
    EXPECT_THROW(run.global()->getIntVariable("context.feldmitkz.nummer", nummer), IllegalArgumentException);
}

TEST(FieldConditions, NoCurrentFieldIsFalse) {
    vemo::data::VEmOErklSteuerFall fall;
    CaseRun run(&fall);
    run.setGlobalInt("context.feldmitkz.nummer", 1);
    Basic_Bedingung* conditions[] = {new Bedingung_hatKennzahl(), new Bedingung_hatKennzahl_istErstesFeld(),
                                     new Bedingung_hatMZI_1_keinSachbereichswechsel()};
    for (Basic_Bedingung* condition : conditions) {
        BaseIntrusivePtr<Basic_Bedingung> held(condition);
        ScopedLogCapture capture(Level::Debug);
        EXPECT_FALSE(eval(*condition, run.state()));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "keine Daten vorhanden"));
    }
    Bedingung_hatKennzahl base;
    EXPECT_FALSE(base.istSachbereichswechsel(run.state()));
}

TEST(FieldConditions, SachbereichChangeTraces) {
    vemo::data::VEmOErklSteuerFall fall;
    CaseRun run(&fall);
    FieldSpec spec;
    spec.kennung = "0100";
    spec.sachbereich = "NEU";
    run.setCurrent(makeField(spec));
    Bedingung_hatMZI_1 base;
    {
        ScopedLogCapture capture(Level::Debug);
        EXPECT_TRUE(base.istSachbereichswechsel(run.state()));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Kein vorangangener Sachbereich"));
    }
    run.setGlobal("letzter sachbereich", "ALT");
    ScopedLogCapture capture(Level::Debug);
    EXPECT_TRUE(base.istSachbereichswechsel(run.state()));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Letzter Sachbereich ist=ALT"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Aktueller Sachbereich ist=NEU"));
    EXPECT_EQ("ALT", run.globalText("letzter sachbereich"));
}

TEST(UsbConditions, SubAreaAndForeignFields) {
    vemo::data::VEmOErklSteuerFall fall;
    Bedingung_hatUSB usb;
    Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel usbMzi;
    const struct {
        const char* what;
        unsigned usb;
        int mzi;
        const char* letzter;
        bool hatUsb;
        bool hatUsbMzi;
    } rows[] = {{"usb, mzi 1, change", 2, 1, "A", true, true},
                {"usb, mzi 1, same sb", 2, 1, "B", true, false},
                {"usb, mzi 2", 2, 2, "A", true, false},
                {"no usb", 0, 1, "A", false, false}};
    for (const auto& r : rows) {
        CaseRun run(&fall);
        FieldSpec spec;
        spec.kennung = "0100";
        spec.usb = r.usb;
        spec.mzi = r.mzi;
        spec.sachbereich = "B";
        run.setCurrent(makeField(spec));
        run.setGlobal("letzter sachbereich", r.letzter);
        EXPECT_EQ(r.hatUsb, eval(usb, run.state())) << r.what;
        EXPECT_EQ(r.hatUsbMzi, eval(usbMzi, run.state())) << r.what;
    }
    for (bool foreign : {true, false}) {
        CaseRun run(&fall);
        run.setCurrent(foreign ? BaseIntrusivePtr<DataField>(new PlainField()) : BaseIntrusivePtr<DataField>());
        for (Basic_Bedingung* condition :
             {static_cast<Basic_Bedingung*>(&usb), static_cast<Basic_Bedingung*>(&usbMzi)}) {
            ScopedLogCapture capture(Level::Error);
            EXPECT_FALSE(eval(*condition, run.state()));
            EXPECT_TRUE(
                hasLine(capture.sink(), Level::Error, "DataField scheint nicht vom Typ DataItemDataField zu sein!"));
        }
    }
}

TEST(Hilfsspalte, OnlyExactlyJaInTheLocalScope) {
    vemo::data::VEmOErklSteuerFall fall;
    Bedingung_hatHilfsspalte condition;
    const struct {
        const char* wert; // nullptr: absent
        bool local;
        bool expected;
    } rows[] = {
        {"ja", true, true}, {"Ja", true, false}, {"nein", true, false}, {nullptr, true, false}, {"ja", false, false},
        {"j\032a", true, true}}; // as printed
    for (const auto& r : rows) {
        CaseRun run(&fall);
        if (r.wert != nullptr && !r.local) {
            run.setGlobal("mehrfachangabe.hat.hilfsspalte", r.wert);
        }
        run.pushLocal(false);
        if (r.wert != nullptr && r.local) {
            run.vars(FormatState::VARIABLE_SCOPE_LOCAL)->setStringVariable("mehrfachangabe.hat.hilfsspalte", r.wert);
        }
        EXPECT_EQ(r.expected, eval(condition, run.state())) << (r.wert ? r.wert : "-") << r.local;
    }
}

TEST(SendAuth, TransmissionDateAndSigned) {
    vemo::data::VEmOErklSteuerFall fall;
    Bedingung_mitSendAuthVersendet condition;
    const struct {
        const char* datum;
        const char* signiert;
        bool expected;
    } rows[] = {{"", "ja", true},
                {"05.03.2013", "ja", true},
                {nullptr, "ja", false},
                {"05.03.2013", "nein", false},
                {"05.03.2013", "Ja", false},
                {"05.03.2013", nullptr, false},
                {"05.03.2013", "ja\032", true}}; // as printed
    for (const auto& r : rows) {
        CaseRun run(&fall);
        if (r.datum != nullptr) {
            run.setGlobal("export.meta.datenuebermittlung.datum", r.datum);
        }
        if (r.signiert != nullptr) {
            run.setGlobal("export.steuerfall.istSigniert", r.signiert);
        }
        EXPECT_EQ(r.expected, eval(condition, run.state()))
            << (r.datum ? r.datum : "-") << "/" << (r.signiert ? r.signiert : "-");
    }
}

} // namespace
