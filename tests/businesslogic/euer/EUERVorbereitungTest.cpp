/*
 * Checks that the EUER fixation exports the same as the income-tax fixation and that it traces its
 * own calls. The first test runs both on one case with identical input and compares the complete
 * export maps. The second removes the data service and checks which log lines evaluate and
 * finalize still write.
 */
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/est/fixations/EStVorbereitung.h"
#include "businesslogic/euer/fixations/EUERVorbereitung.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::euer::fixations::EUERVorbereitung;

namespace {

TEST(EUERVorbereitung, ExportsExactlyWhatTheIncomeTaxFixationExports) {
    // Signed and unsigned cases take different export paths, so both are compared.
    for (bool signiert : {false, true}) {
        TestFall fall;
        fall.setUnterfallart(vemo::data::Unterfallart(10));
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2011));
        fall.setSigniert(signiert);
        setzeFelder(fall,
                    {{"0100201", "Erika"}, {"0100301", "Muster"}, {"0102605", "01.02.2012"}, {"0109999", "Bonn"}});
        const texte_t eingabe = {{"feldid.stpfl1.vorname", "0100201"},
                                 {"feldid.stpfl1.nachname", "0100301"},
                                 {"mitwirkung.ort.feldid", "0109999"}};
        const texte_t est = exporteVon<EStVorbereitung>(fall, eingabe);
        // Two empty maps would also be equal; this makes sure there is something to compare.
        EXPECT_FALSE(est.empty());
        EXPECT_EQ(est, exporteVon<EUERVorbereitung>(fall, eingabe)) << "signiert=" << signiert;
    }
}

// The evaluation ends at the failed service lookup, which is why ENTER is traced without a
// matching LEAVE.
TEST(EUERVorbereitung, WithoutServiceOnlyTheEnterTraceAndTheLookupLine) {
    TestFall fall;
    FallLauf lauf(&fall, false);
    EUERVorbereitung fixation;
    ScopedLogCapture capture(Level::Debug);
    lauf.evaluate(fixation);
    EXPECT_EQ(0u, lauf.out->getSize());
    EXPECT_TRUE(hasTrace(capture.sink(), "ENTER", "EUERVorbereitung::evaluate"));
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "EUERVorbereitung::evaluate"));
    EXPECT_EQ(1u, countExact(capture.sink(), Level::Fatal,
                             "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - "
                             "Fixierung wird ignoriert"));
    // The total at Fatal equals the count of the expected line, so no second fatal message may
    // appear.
    EXPECT_EQ(1u, findertest::countLines(capture.sink(), Level::Fatal));

    // Cleared so that the count of two covers finalize alone, which traces both ENTER and LEAVE
    // even after the aborted evaluation.
    capture.sink().clear();
    fixation.finalize(lauf.state());
    ASSERT_EQ(2u, capture.sink().records().size());
    EXPECT_TRUE(hasTrace(capture.sink(), "ENTER", "EUERVorbereitung::finalize"));
    EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "EUERVorbereitung::finalize"));
}

} // namespace
