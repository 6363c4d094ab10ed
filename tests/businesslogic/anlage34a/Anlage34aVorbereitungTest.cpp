/*
 * Runs the Anlage34aVorbereitung fixation directly on hand-made cases and checks what it writes to
 * the output map. One test follows the order of the names through a recording map: the common
 * exports come first, then the fixation's own. The other covers the setups in which it must write
 * nothing to that map: a case of the wrong class, no case, no service and no global scope.
 */
#include "businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"

#include "businesslogic/BasicIteratorAttendantTestSupport.h"
#include "util/AbstractMapEntry.h"

#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace attendanttest;
using vemo::data::Unterfallart;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::anlage34a::fixations::Anlage34aVorbereitung;

namespace {

// Records the names written, in order (the raw-pointer form hands on to
// the counted one).
class RecordingMap : public SimplyTypedMap {
public:
    using SimplyTypedMap::addModifyEntry;
    // The name is noted before the base class stores the entry, so a name written twice is listed
    // twice although the map replaces the entry.
    void addModifyEntry(BaseIntrusivePtr<AbstractMapEntry> entry) override {
        names.push_back(entry->getName());
        SimplyTypedMap::addModifyEntry(entry);
    }
    std::vector<std::string> names;
};

void prepare(vemo::data::VEmOErklSteuerFall& fall) {
    fall.setUnterfallart(Unterfallart(10));
    fall.setVeranlagungszeitraum(Veranlagungszeitraum(2012));
    fall.setIdentifikatorArt("S");
    fall.setIdentifikator("9198012345678");
    fall.setFinanzamtNummer(9198);
    fall.setHerstellerId("4711");
}

TEST(Anlage34aVorbereitung, CommonExportsFirstThenItsOwnInOrder) {
    vemo::data::VEmOErklSteuerFall fall;
    prepare(fall);
    fall.setTelenummer("");
    fall.setVorgang("");
    FixationRun<Anlage34aVorbereitung> run(&fall);
    BaseIntrusivePtr<RecordingMap> out(new RecordingMap());
    // evaluate() is called on the fixation itself so that the recording map receives the writes;
    // run.evaluate() fills run.out.
    run.fixation.evaluate(run.run.state(), std::list<std::string>(), run.in.get(), out.get());

    const std::vector<std::string> eigene = {"export.meta.finanzamtname",
                                             "export.meta.telenummer",
                                             "export.meta.vorgang",
                                             "export.meta.veranlagungszeitraum",
                                             "export.meta.veranlagungszeitraum.kurzform",
                                             "steuernummer_oder_ordnungsbegriff_seite1",
                                             "steuernummer_oder_ordnungsbegriff_seite1_sb",
                                             "steuernummer_oder_ordnungsbegriff_seite2ff",
                                             "export.schluesselbereich.herstellerid"};
    // Strictly more names than the nine of its own, so that stepping back nine from the end is
    // valid and the head is not empty.
    ASSERT_GT(out->names.size(), eigene.size());
    const std::vector<std::string> tail(out->names.end() - eigene.size(), out->names.end());
    EXPECT_EQ(eigene, tail);
    const std::vector<std::string> head(out->names.begin(), out->names.end() - eigene.size());
    // For the common exports only the presence of two names is checked, not their order.
    EXPECT_NE(head.end(), std::find(head.begin(), head.end(), "export.meta.unterfallart"));
    EXPECT_NE(head.end(), std::find(head.begin(), head.end(), "export.druckmodus"));

    EXPECT_EQ("", valueOf(*out, "export.meta.telenummer"));
    EXPECT_EQ("", valueOf(*out, "export.meta.vorgang"));
    EXPECT_EQ("12", valueOf(*out, "export.meta.veranlagungszeitraum.kurzform"));
    EXPECT_EQ("4711", valueOf(*out, "export.schluesselbereich.herstellerid"));

    // Comparing the size shows that finalize() adds no entries; a changed value would not be
    // noticed here.
    const size_t size = out->getSize();
    run.fixation.finalize(run.run.state());
    EXPECT_EQ(size, out->getSize());
}

TEST(Anlage34aVorbereitung, BaseKindCaseExportsNothing) {
    // An object of the base class, so the check for VEmOErklSteuerFall fails although a case is
    // present.
    vemo::data::VEmOSteuerFallBase fall;
    fall.setUnterfallart(Unterfallart(10));
    FixationRun<Anlage34aVorbereitung> run(&fall);
    // Stays open for the whole test, so it also catches the message of the run without a case.
    ScopedLogCapture capture(Level::Fatal);
    run.evaluate();
    EXPECT_EQ(0u, run.out->getSize());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Steuerfall ist nicht vom Typ VEmOErklSteuerFall - Anlage34aVorbereitung wird abgebrochen"));
    // The stop comes before this global variable is set, so nothing of the case shows up there
    // either.
    EXPECT_EQ("<unset>", run.run.globalText("export.steuerfall.istSigniert"));

    FixationRun<Anlage34aVorbereitung> ohneFall(nullptr);
    ohneFall.evaluate();
    EXPECT_EQ(0u, ohneFall.out->getSize());
    EXPECT_TRUE(hasLine(capture.sink(), Level::Fatal,
                        "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht "
                        "funktionsfaehig!"));

    vemo::data::VEmOErklSteuerFall erklaerung;
    prepare(erklaerung);
    FixationRun<Anlage34aVorbereitung> ohneService(&erklaerung, false);
    ohneService.evaluate();
    EXPECT_EQ(0u, ohneService.out->getSize());
    // This run has a case but no global scope; the fixation and the output map are set up by hand
    // and the input map is null.
    CaseRun ohneGlobal(&erklaerung, true, false);
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());
    Anlage34aVorbereitung fixation;
    fixation.evaluate(ohneGlobal.state(), std::list<std::string>(), nullptr, out.get());
    EXPECT_EQ(0u, out->getSize());
}

} // namespace
