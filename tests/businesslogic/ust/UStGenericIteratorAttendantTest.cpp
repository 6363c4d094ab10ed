/*
 * Drives beginField of UStGenericIteratorAttendant directly and watches the int variable
 * context.feldmitkz.nummer. AttendantLauf supplies the state with its scopes, and stringFeld
 * builds the fields. The counter lives in the global scope and not in the attendant, so it goes on
 * across calls and across attendants. A counter of the wrong type, a missing global scope and a
 * null field are told apart by what gets logged and what stays unset.
 */
#include "businesslogic/shared/FallLauf.h"
#include "businesslogic/shared/AttendantLauf.h"

#include "businesslogic/ust/attendant/UStGenericIteratorAttendant.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

const std::string ZAEHLER = "context.feldmitkz.nummer";

// One attendant sees the rows in order, so each expected value builds on the row before: unset for
// the first field, 1 after "81", unchanged for the next two, then 2 and 3.
TEST(UStGenericIteratorAttendant, CountsTheFieldsWithAKennzahlInTheGlobalScope) {
    AttendantLauf bereiche;
    BaseIntrusivePtr<UStGenericIteratorAttendant> attendant(new UStGenericIteratorAttendant());
    struct Row {
        BaseIntrusivePtr<DataField> feld;
        int zaehler; // afterwards; -1: not set
    };
    // The third argument of stringFeld decides about counting. A "12" in the fourth place alone
    // leaves the counter at 1, while "83" together with "12" raises it to 2.
    const Row rows[] = {
        {stringFeld("3000101", "a"), -1},
        {stringFeld("3000102", "b", "81"), 1},
        {stringFeld("3000103", "c", "", "", true), 1}, // empty Kennzahl
        {stringFeld("3000104", "d", "", "12"), 1},
        {stringFeld("3000105", "e", "83", "12"), 2},
        {stringFeld("3000106", "f", "86"), 3},
    };
    for (const Row& row : rows) {
        // A new capture for each row keeps the lines of earlier fields out of the counts below.
        ScopedLogCapture capture(Level::Debug);
        attendant->beginField(bereiche.state(), nullptr, row.feld.get());
        EXPECT_EQ(row.zaehler, bereiche.globalInt(ZAEHLER)) << row.feld->getId();
        EXPECT_EQ(row.feld->getWert(), bereiche.lokal("feld.wert")); // the base hook ran
        // Several rows expect 1, but the line is due when the counter is written; asking for the
        // Kennzahl leaves out fields that merely find the counter at 1.
        if (row.zaehler == 1 && row.feld->hasKennzahl()) {
            EXPECT_EQ(1u, countExact(capture.sink(), Level::Debug, "Setze context.feldmitkz.nummer auf: 1"));
        }
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "UStGenericIteratorAttendant::beginField"));
    }
    EXPECT_EQ("<unset>", bereiche.lokal(ZAEHLER)); // only the global scope counts
}

TEST(UStGenericIteratorAttendant, CounterGoesOnFromAnEarlierValueAndIsSharedByAttendants) {
    AttendantLauf bereiche;
    bereiche.setGlobalInt(ZAEHLER, 41);
    BaseIntrusivePtr<UStGenericIteratorAttendant> erster(new UStGenericIteratorAttendant());
    BaseIntrusivePtr<UStGenericIteratorAttendant> zweiter(new UStGenericIteratorAttendant());
    BaseIntrusivePtr<DataField> mitKz = stringFeld("3000102", "b", "81");
    // The first call raises 41 to 42 and the second, through the other attendant, to 43. The same
    // field is passed twice and counts twice.
    erster->beginField(bereiche.state(), nullptr, mitKz.get());
    zweiter->beginField(bereiche.state(), nullptr, mitKz.get());
    EXPECT_EQ(43, bereiche.globalInt(ZAEHLER));
}

TEST(UStGenericIteratorAttendant, ACounterOfAnotherTypeCountsAsNoneWithOneErrorLine) {
    AttendantLauf bereiche;
    bereiche.setGlobal(ZAEHLER, "Text aus der Seitenbeschreibung");
    BaseIntrusivePtr<UStGenericIteratorAttendant> attendant(new UStGenericIteratorAttendant());
    BaseIntrusivePtr<DataField> mitKz = stringFeld("3000102", "b", "81");
    // One capture spans both calls. The first finds a text, reports it and stores 1 as an int; the
    // second reads that 1 and stores 2, so no further error line may appear.
    ScopedLogCapture capture(Level::Debug);
    attendant->beginField(bereiche.state(), nullptr, mitKz.get());
    attendant->beginField(bereiche.state(), nullptr, mitKz.get());
    EXPECT_EQ(2, bereiche.globalInt(ZAEHLER)); // counted from none, then as an int
    EXPECT_EQ(1u, findertest::countLines(capture.sink(), Level::Error));
    EXPECT_EQ(1u, countExact(capture.sink(), Level::Error,
                             "Variable context.feldmitkz.nummer ist nicht vom Typ int - wird als nicht gesetzt "
                             "behandelt"));
}

TEST(UStGenericIteratorAttendant, WithoutGlobalScopeOnlyTheFatalLine) {
    AttendantLauf bereiche(false);
    BaseIntrusivePtr<UStGenericIteratorAttendant> attendant(new UStGenericIteratorAttendant());
    BaseIntrusivePtr<DataField> mitKz = stringFeld("3000102", "b", "81");
    ScopedLogCapture capture(Level::Debug);
    attendant->beginField(bereiche.state(), nullptr, mitKz.get());
    EXPECT_EQ(1u, findertest::countLines(capture.sink(), Level::Fatal));
    EXPECT_TRUE(findertest::hasLine(capture.sink(), Level::Fatal,
                                    "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - wird "
                                    "ignoriert!"));
    // The missing LEAVE trace shows that beginField gave up early instead of running to its end.
    EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "UStGenericIteratorAttendant::beginField"));
}

TEST(UStGenericIteratorAttendant, NullFieldIsIgnored) {
    AttendantLauf bereiche;
    BaseIntrusivePtr<UStGenericIteratorAttendant> attendant(new UStGenericIteratorAttendant());
    ScopedLogCapture capture(Level::Debug);
    attendant->beginField(bereiche.state(), nullptr, nullptr);
    EXPECT_EQ(-1, bereiche.globalInt(ZAEHLER));
    // The value is not stored either, so a null field leaves both scopes as they were, and without
    // the fatal line that a missing scope causes.
    EXPECT_EQ("<unset>", bereiche.lokal("feld.wert"));
    EXPECT_EQ(0u, findertest::countLines(capture.sink(), Level::Fatal));
}

} // namespace
