/*
 * Runs BaseFixation on small made-up cases and checks the variables and log lines it leaves
 * behind. Case data, global variables and an input map go in; evaluate() writes most results to
 * the export map, read with exported(), but puts the signed flag and the running mode into the
 * globals, read with globalText(). Values in the globals outlive one evaluation, so most tables
 * build a new case and run for each row. The manufacturer register and PrintAPI::isErsteSeiteDruck
 * lie outside the run, and the tests that change them reset them at the end.
 */
#include "businesslogic/BaseFixationTestSupport.h"

#include "PrintAPI.h"
#include "util/PrintException.h"

#include <vemo/util/VemoDate.h>
#include <vemo/vemobasis/SecurityProvider.h>

#include <gtest/gtest.h>

using namespace bltest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::BaseFixation;

namespace {

// This variable and the next belong in the globals. The tests also check that they do not appear
// in the export map.
const char* const SIGNIERT = "export.steuerfall.istSigniert";
const char* const MODUS = "export.vemoprint.betriebsmodus";
// Marks a variable that is absent, as opposed to one exported as "".
const char* const UNSET = "<unset>";

// A case with a run that evaluates without complaints about its modes. The case is declared first
// because the run is given its address and must not outlive it.
class BaseFixationTest : public ::testing::Test {
protected:
    BaseFixationTest() : f(&fall) {
        fall.setUnterfallart(vemo::data::Unterfallart(10));
        // Client operation, followed by print mode 2, which is LIVE. With either one missing,
        // evaluate() would log an error of its own.
        f.run.setGlobal("vemo.betriebsmodus", "2");
        f.run.setGlobalInt("vemoprint.framework.mode", 2);
    }
    TestSteuerFall fall;
    BaseFixationRun f;
};

// A missing variable counts as mode 0 and gives UNKNOWN, while numbers outside 0 to 3, such as 7
// and -1, give UNGUELTIG. In LIVE mode the hint is a single blank and not empty.
TEST_F(BaseFixationTest, PrintModeGivesModeAndHint) {
    const struct {
        int mode; // -100: variable missing
        const char* druckmodus;
        const char* hinweis;
        const char* error;
    } cases[] = {{0, "UNKNOWN", "Unbekannter Druckmodus", "Unbekannter Druckmodus"},
                 {1, "PREVIEW", "*** Entwurf ***", nullptr},
                 {2, "LIVE", " ", nullptr},
                 {3, "DEBUG", "*** Debugversion ***", nullptr},
                 {7, "UNGUELTIG", "Ungueltiger Druckmodus", "Ungueltiger Druckmodus"},
                 {-1, "UNGUELTIG", "Ungueltiger Druckmodus", "Ungueltiger Druckmodus"},
                 {-100, "UNKNOWN", "Unbekannter Druckmodus", "Unbekannter Druckmodus"}};
    for (const auto& c : cases) {
        // The fixture's run already has a print mode, so the row with the missing variable needs
        // globals of its own.
        TestSteuerFall other;
        BaseFixationRun run(&other);
        if (c.mode != -100) {
            run.run.setGlobalInt("vemoprint.framework.mode", c.mode);
        }
        ScopedLogCapture capture(Level::Error);
        run.evaluate();
        EXPECT_EQ(c.druckmodus, run.exported("export.druckmodus")) << c.mode;
        EXPECT_EQ(c.hinweis, run.exported("export.druckmodus.hinweis")) << c.mode;
        // For a row without an error both sides are false, and the && keeps the null pointer away
        // from hasLine.
        EXPECT_EQ(c.error != nullptr, c.error != nullptr && hasLine(capture.sink(), Level::Error, c.error)) << c.mode;
        // Looks for this one text instead of asking for no errors at all: these runs do not set
        // vemo.betriebsmodus, and that alone is logged as an error.
        if (c.error == nullptr) {
            EXPECT_FALSE(hasLine(capture.sink(), Level::Error, "Unbekannter Druckmodus")) << c.mode;
        }
    }
}

// The first evaluation settles the mode. A value already in the globals wins, even a meaningless
// one like "egal": no hook is called and nothing is logged about it. A missing setting is treated
// as client operation, with an error in place of the info line, while "3" is stored as "unbekannt"
// and calls neither hook.
TEST_F(BaseFixationTest, RunningModeIsFixedInTheGlobalsWithItsHook) {
    const struct {
        const char* angabe; // nullptr: missing
        const char* preset; // nullptr: none
        const char* wert;
        const char* hook; // trace of the hook called, nullptr: none
        const char* error;
        const char* info;
    } cases[] = {
        {nullptr, nullptr, "client", "ENTER: BaseFixation::setupClientMode",
         "Betriebsmodus per Variable vemo.betriebsmodus NICHT angegeben - Annahme: Client-Betrieb", nullptr},
        {"1", nullptr, "server", "ENTER: BaseFixation::setupServerMode", nullptr, "VEmOPrint Betriebsmodus: server"},
        {"2", nullptr, "client", "ENTER: BaseFixation::setupClientMode", nullptr, "VEmOPrint Betriebsmodus: client"},
        {"3", nullptr, "unbekannt", nullptr, "Unbekannter Betriebsmodus von vemoprint: 3",
         "VEmOPrint Betriebsmodus: unbekannt"},
        {"1", "egal", "egal", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        TestSteuerFall other;
        BaseFixationRun run(&other);
        run.run.setGlobalInt("vemoprint.framework.mode", 2);
        if (c.angabe != nullptr) {
            run.run.setGlobal("vemo.betriebsmodus", c.angabe);
        }
        if (c.preset != nullptr) {
            run.run.setGlobal(MODUS, c.preset);
        }
        // Needs Debug, since the hooks can be told apart just by the trace line they write on
        // entry.
        ScopedLogCapture capture(Level::Debug);
        run.evaluate();
        const std::string what = c.angabe == nullptr ? "missing" : c.angabe;
        EXPECT_EQ(c.wert, run.run.globalText(MODUS)) << what;
        EXPECT_EQ(UNSET, run.exported(MODUS)) << what;
        // Counts both hooks together, so a total of 1 and the check for the expected one below
        // prove that the other was not called.
        size_t hooks = capture.sink().count(Level::Debug, "ENTER: BaseFixation::setupClientMode") +
                       capture.sink().count(Level::Debug, "ENTER: BaseFixation::setupServerMode");
        EXPECT_EQ(c.hook == nullptr ? 0u : 1u, hooks) << what;
        if (c.hook != nullptr) {
            EXPECT_TRUE(capture.sink().contains(Level::Debug, c.hook)) << what;
        }
        // count() matches a part of the line, so this finds any error about the running mode, also
        // one with an unexpected text.
        EXPECT_EQ(c.error != nullptr ? 1u : 0u, capture.sink().count(Level::Error, "Betriebsmodus")) << what;
        if (c.error != nullptr) {
            EXPECT_TRUE(hasLine(capture.sink(), Level::Error, c.error)) << what;
        }
        EXPECT_EQ(c.info != nullptr ? 1u : 0u, capture.sink().count(Level::Info, "VEmOPrint Betriebsmodus")) << what;
        if (c.info != nullptr) {
            EXPECT_TRUE(hasLine(capture.sink(), Level::Info, c.info)) << what;
        }
    }
}

// A case counts as signed with the flag set or with Versandart 2. The flag is tested first: when
// it is set, Versandart is not asked at all. Otherwise one evaluation asks for it twice.
TEST_F(BaseFixationTest, SignedByFlagOrVersandartTwo) {
    const struct {
        bool flag;
        int versandart;
        const char* wert;
        int abfragen; // Versandart queries in evaluate
    } cases[] = {{true, 0, "ja", 0}, {false, 2, "ja", 2}, {false, 1, "nein", 2}, {true, 2, "ja", 0}};
    for (const auto& c : cases) {
        TestSteuerFall other;
        other.setSigniert(c.flag);
        other.setVersandart(c.versandart);
        BaseFixationRun run(&other);
        ScopedLogCapture capture(Level::Info);
        run.evaluate();
        EXPECT_EQ(c.wert, run.run.globalText(SIGNIERT)) << c.flag << c.versandart;
        EXPECT_EQ(UNSET, run.exported(SIGNIERT));
        // The counter sits in the test case and covers the whole evaluation, so a further query
        // elsewhere in evaluate() changes the expected 2.
        EXPECT_EQ(c.abfragen, other.versandartAbfragen) << c.flag << c.versandart;
        EXPECT_TRUE(
            hasLine(capture.sink(), Level::Info,
                    std::string(c.wert) == "ja" ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert"));
        // This line reports the bare flag and not the outcome. For {false, 2} the log says that
        // the printout counts as signed and also "Steuerfall ist signiert: false".
        EXPECT_TRUE(hasLine(capture.sink(), Level::Info,
                            std::string("Steuerfall ist signiert: ") + (c.flag ? "true" : "false")));
    }
}

// The first evaluation stores "nein" in the globals. Setting the flag afterwards must not change
// it, so that the whole printout treats the case alike.
TEST_F(BaseFixationTest, SignedFlagOfTheFirstFixationIsKept) {
    f.evaluate();
    ASSERT_EQ("nein", f.run.globalText(SIGNIERT));
    fall.setSigniert(true);
    ScopedLogCapture capture(Level::Info);
    // A new object on the same state shows that the decision is kept in the globals and not in a
    // member of BaseFixation.
    BaseFixation second;
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
    second.evaluate(f.run.state(), {}, f.in.get(), out.get());
    EXPECT_EQ("nein", f.run.globalText(SIGNIERT));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Info, "Ausdruck gilt bereits als signiert: nein"));
    // The line for a kept decision reads "gilt bereits als", which this text does not match. A hit
    // would mean that the decision was taken again.
    EXPECT_FALSE(capture.sink().contains(Level::Info, "Ausdruck gilt als"));
}

// Marker "1" settles it without a look at the manufacturer, so "abc" causes no error there. With
// the other markers the id decides: one registered as a test manufacturer gives "ja", another
// registered id or an unknown one like 99 gives "nein". An id that is no number, "" included, is
// logged and counts as a test case.
TEST_F(BaseFixationTest, TestCaseByMarkerOrManufacturer) {
    using vemo::vemobasis::SecurityProvider;
    // Must come before the evaluations that look these ids up. The register is static and not part
    // of the run.
    SecurityProvider::registerHersteller(4711, SecurityProvider::HERSTELLER_TEST);
    SecurityProvider::registerHersteller(4712, 1);
    const struct {
        const char* merker;
        const char* hersteller;
        const char* testfall;
        bool error;
    } cases[] = {{"1", "4712", "ja", false}, {"1", "abc", "ja", false},  {"", "abc", "ja", true},
                 {"000", "", "ja", true},    {"0", "4711", "ja", false}, {"0", "4712", "nein", false},
                 {"", "99", "nein", false}};
    for (const auto& c : cases) {
        TestSteuerFall other;
        other.setTestmerker(c.merker);
        other.setHerstellerId(c.hersteller);
        BaseFixationRun run(&other);
        run.run.setGlobalInt("vemoprint.framework.mode", 2);
        ScopedLogCapture capture(Level::Error);
        run.evaluate();
        EXPECT_EQ(c.testfall, run.exported("export.steuerfall.istTestfall")) << c.merker << "/" << c.hersteller;
        // The marker is exported as it came: "000" is not shortened and "" is set as empty.
        EXPECT_EQ(c.merker, run.exported("datensatz.testmerker"));
        EXPECT_EQ(c.error, hasLine(capture.sink(), Level::Error,
                                   std::string("Hersteller ID >") + c.hersteller +
                                       "< ist keine gueltige Zahl - Auswertung nicht moeglich! Steuerfall wird zur "
                                       "Sicherheit als Testfall angesehen."))
            << c.merker << "/" << c.hersteller;
    }
    // Other tests in the same process would still see the two manufacturers. Failed EXPECT checks
    // do not leave the function, so the reset is reached after them too.
    SecurityProvider::clearHersteller();
}

TEST_F(BaseFixationTest, FooterVersionAndCopyright) {
    const struct {
        const char* fusstext; // nullptr: absent
        const char* erwartet;
    } cases[] = {{"Erstellt mit X", "Erstellt mit X"}, {"", UNSET}, {nullptr, UNSET}};
    for (const auto& c : cases) {
        TestSteuerFall other;
        other.setProgrammVersion("1, 2, 3");
        BaseFixationRun run(&other);
        if (c.fusstext != nullptr) {
            run.run.setGlobal("vemo.print.hersteller.fusstext", c.fusstext);
        }
        run.in->setStringVariable("prefix.programmversion", "Version ");
        run.evaluate();
        EXPECT_EQ(c.erwartet, run.exported("export.meta.fusstext"));
        EXPECT_EQ("Version 1.2.3", run.exported("export.meta.programmversion"));
        EXPECT_EQ("", run.exported("export.meta.copyright"));
    }
    fall.setCopyright("(c) Hersteller");
    f.evaluate();
    // This run sets neither a version nor a prefix; the variable still exists and is empty.
    EXPECT_EQ("", f.exported("export.meta.programmversion"));
    EXPECT_EQ("(c) Hersteller", f.exported("export.meta.copyright"));
    // Blanks on both sides of the commas go, not just those after them.
    EXPECT_EQ("1.2.3", f.fixation.formatiereProgrammVersion(" 1 , 2 ,3"));
}

// The list is split at the commas without trimming, so "A, B" asks for a field named " B", which
// does not exist. An empty list, or a comma at the end, yields one empty id. In the mandatory list
// each id that is not found costs one error; the optional list passes over it silently.
TEST_F(BaseFixationTest, FieldListsExportFieldsUnderThePrefix) {
    FieldSpec a;
    a.kennung = "A";
    a.wert = "wert a";
    f.run.add(a);
    FieldSpec b;
    b.kennung = "B";
    // An existing field with an empty value must still be exported; what counts is that the field
    // is there.
    b.wert = "";
    f.run.add(b);
    const struct {
        const char* liste;
        std::vector<std::string> gesetzt;
        std::vector<std::string> fehlend; // ids logged for the mandatory list
    } cases[] = {{"A,B", {"p.A", "p.B"}, {}}, {"A, B", {"p.A"}, {" B"}}, {"", {}, {""}}, {"A,", {"p.A"}, {""}}};
    for (const auto& c : cases) {
        for (bool optional : {false, true}) {
            BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
            f.in = new SimplyTypedMap();
            f.in->setStringVariable(optional ? "feldvariablen.feldids.optional" : "feldvariablen.feldids", c.liste);
            f.in->setStringVariable("prefix.feldvariablen", "p.");
            ScopedLogCapture capture(Level::Error);
            f.fixation.exportFeldVariablen(f.run.state(), f.in.get(), out.get(),
                                           optional ? "feldvariablen.feldids.optional" : "feldvariablen.feldids",
                                           optional);
            EXPECT_EQ(c.gesetzt.size(), out->getSize()) << c.liste;
            for (const std::string& name : c.gesetzt) {
                EXPECT_NE(UNSET, valueOf(*out, name)) << c.liste << " " << name;
            }
            // In the optional run the same ids are missing, but no error may be logged.
            EXPECT_EQ(optional ? 0u : c.fehlend.size(), countLevel(capture.sink(), Level::Error)) << c.liste;
            if (!optional) {
                for (const std::string& id : c.fehlend) {
                    EXPECT_TRUE(
                        hasLine(capture.sink(), Level::Error,
                                "Das Feld " + id + " konnte nicht als Variable p." + id + " exportiert werden!"))
                        << c.liste;
                }
            }
        }
    }
    // The new input map has no prefix, so the variables carry the bare field ids. This time
    // evaluate() itself has to read both lists.
    f.in = new SimplyTypedMap();
    f.in->setStringVariable("feldvariablen.feldids", "A");
    f.in->setStringVariable("feldvariablen.feldids.optional", "B,C");
    f.evaluate();
    EXPECT_EQ("wert a", f.exported("A"));
    EXPECT_EQ("", f.exported("B"));
    EXPECT_EQ(UNSET, f.exported("C"));
}

// The fields are numbered from 1, and the search ends at the first missing number: with 1, 2 and 4
// present, field 4 is not reached. The property of each field names the variable that takes its
// value.
TEST_F(BaseFixationTest, DebugFieldsOnlyInDebugModeAndOnlyUpToTheFirstGap) {
    for (int i : {1, 2, 4}) {
        FieldSpec spec;
        spec.kennung = "VemoPrintDebugVariable." + std::to_string(i);
        spec.wert = "wert " + std::to_string(i);
        spec.extra["VemoPrintDebugVariable"] = "debug.v" + std::to_string(i);
        f.run.add(spec);
    }
    // Mode 2 is LIVE, in which the debug fields must stay out of the export although they exist.
    f.run.setGlobalInt("vemoprint.framework.mode", 2);
    f.evaluate();
    EXPECT_EQ(UNSET, f.exported("debug.v1"));

    f.run.setGlobalInt("vemoprint.framework.mode", 3);
    f.evaluate();
    EXPECT_EQ("wert 1", f.exported("debug.v1"));
    EXPECT_EQ("wert 2", f.exported("debug.v2"));
    EXPECT_EQ(UNSET, f.exported("debug.v4"));
    EXPECT_EQ("DEBUG", f.exported("export.druckmodus"));

    // Closes the gap at 3 with a field that lacks the property. It is reported and skipped, but it
    // no longer ends the search, so field 4 is exported now.
    FieldSpec ohne;
    ohne.kennung = "VemoPrintDebugVariable.3";
    ohne.wert = "ohne Eigenschaft";
    f.run.add(ohne);
    ScopedLogCapture capture(Level::Error);
    f.evaluate();
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "Bei Feld mit ID >VemoPrintDebugVariable.3< ist die Eigenschaft >VemoPrintDebugVariable< nicht "
                        "gesetzt. Konnte Wert nicht laden - Feld wird ignoriert"));
    EXPECT_EQ("wert 4", f.exported("debug.v4"));
}

TEST_F(BaseFixationTest, CommonExportsOfAPlainCase) {
    // Without a transfer ticket the hash code, the date and the time of the transfer must all stay
    // unset.
    fall.setTransferTicket("");
    // A sub-case kind with a name is exported by that name; one without, like 47 below, by its
    // number.
    fall.setUnterfallart(vemo::data::Unterfallart(12, "Zw\366lf"));
    // A static switch that another test could have changed, so it is set here instead of relying
    // on its start value.
    PrintAPI::isErsteSeiteDruck = false;
    f.evaluate();
    EXPECT_EQ(UNSET, f.exported("export.hashcode"));
    EXPECT_EQ(UNSET, f.exported("export.meta.datenuebermittlung.datum"));
    EXPECT_EQ(UNSET, f.exported("export.meta.datenuebermittlung.zeit"));
    EXPECT_EQ("Zw\366lf", f.exported("export.meta.unterfallart"));
    EXPECT_EQ("0", f.exported("export.ist_erste_seite_druck"));
    EXPECT_EQ("LIVE", f.exported("export.druckmodus"));

    fall.setTransferTicket("ticket-1");
    // One-digit parts are padded: 5 March 2013, 7:08:09 gives "05.03.2013" and "07:08:09".
    fall.setUebermittlungsZeitpunkt(vemo::util::VemoDate(2013, 3, 5, 7, 8, 9));
    fall.setUnterfallart(vemo::data::Unterfallart(47));
    PrintAPI::isErsteSeiteDruck = true;
    f.evaluate();
    // Set back before the checks, so that later tests do not inherit it.
    PrintAPI::isErsteSeiteDruck = false;
    EXPECT_EQ("ticket-1", f.exported("export.hashcode"));
    EXPECT_EQ("05.03.2013", f.exported("export.meta.datenuebermittlung.datum"));
    EXPECT_EQ("07:08:09", f.exported("export.meta.datenuebermittlung.zeit"));
    EXPECT_EQ("47", f.exported("export.meta.unterfallart"));
    EXPECT_EQ("1", f.exported("export.ist_erste_seite_druck"));

    // finalize() must add nothing. The comparison needs a copy, because a second pointer to the
    // same map would show the same size afterwards.
    BaseIntrusivePtr<SimplyTypedMap> before(new SimplyTypedMap(*f.out));
    f.fixation.finalize(f.run.state());
    EXPECT_EQ(before->getSize(), f.out->getSize());
}

// The stored kind and the one the accessor returns are set to different values, then swapped, so
// the result shows which of them was read.
TEST_F(BaseFixationTest, SubCaseKindIsTheOneStoredInTheIdentity) {
    const struct {
        vemo::data::Unterfallart stored;
        vemo::data::Unterfallart accessor;
        const char* exported;
    } cases[] = {{vemo::data::Unterfallart(12, "Zw\366lf"), vemo::data::Unterfallart(47), "Zw\366lf"},
                 {vemo::data::Unterfallart(47), vemo::data::Unterfallart(12, "Zw\366lf"), "47"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exported);
        fall.setUnterfallart(c.stored);
        fall.setAccessorUnterfallart(c.accessor);
        f.evaluate();
        EXPECT_EQ(c.exported, f.exported("export.meta.unterfallart"));
    }
}

// Each row takes away one of the three things evaluate() needs. It must throw before the first
// export, leaving the map empty and exactly one Fatal line.
TEST(BaseFixationPreconditions, MissingServiceCaseOrGlobalsThrowBeforeAnyExport) {
    TestSteuerFall fall;
    const struct {
        bool service;
        bool root;
        const vemo::data::VEmOSteuerFallBase* fall;
        const char* grund;
    } cases[] = {
        {false, true, &fall, "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
        {true, true, nullptr,
         "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht funktionsfaehig - "
         "BaseFixation wird abgebrochen"},
        {true, false, &fall, "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"},
    };
    for (const auto& c : cases) {
        CaseRun run(c.fall, c.service, c.root);
        BaseFixation fixation;
        BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
        ScopedLogCapture capture(Level::Fatal);
        try {
            fixation.evaluate(run.state(), {}, nullptr, out.get());
            // Reached just when evaluate() returns without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << c.grund;
        } catch (const PrintException& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(std::string("Grund: ") + c.grund)) << e.what();
        }
        EXPECT_EQ(0u, out->getSize());
        EXPECT_EQ(1u, countLevel(capture.sink(), Level::Fatal)) << c.grund;
    }
}

// EXPECT_THROW does not hand over the exception, so the call is repeated to read its text. The
// octal \374 is the umlaut in one byte; a hex escape would also take in the "be" that follows.
TEST(BaseFixationSigned, NullCaseThrows) {
    BaseFixation fixation;
    ScopedLogCapture capture(Level::Fatal);
    EXPECT_THROW(fixation.istSteuerfallSigniert(nullptr), PrintException);
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal, "Kein Steuerfall \374bergeben!"));
    try {
        fixation.istSteuerfallSigniert(nullptr);
    } catch (const PrintException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Grund: Kein Steuerfall \374bergeben! - Abbruch."));
    }
}

// The names are keyed from 1 to 12, not from 0. The size of 4 for March proves the single-byte
// encoding, since in UTF-8 the umlaut would take two bytes and make it 5.
TEST(BaseFixationMonths, TwelveNamesInSingleBytes) {
    BaseFixation fixation;
    const auto& namen = fixation.getMonatsnamen();
    ASSERT_EQ(12u, namen.size());
    EXPECT_EQ("Januar", namen.at(1));
    EXPECT_EQ(4u, namen.at(3).size());
    EXPECT_EQ("M\344rz", namen.at(3));
    EXPECT_EQ("Dezember", namen.at(12));
}

} // namespace
