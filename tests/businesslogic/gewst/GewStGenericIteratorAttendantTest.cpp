/*
 * Checks which field values the trade-tax attendants replace by a descriptive text when a field
 * begins, compared with the GewStZer and income-tax attendants. Each check sends one field through
 * beginField and reads back two local variables the attendant has set.
 */
#include "businesslogic/shared/AttendantLauf.h"

#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"
#include "businesslogic/gewstzer/attendant/GewStZerGenericIteratorAttendant.h"

#include <gtest/gtest.h>

using namespace kindtest;

namespace {

const char* const HAUSGEWERBE = "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz";
const char* const UNBEKANNT = "Schl\374ssel unbekannt";

struct Werte {
    std::string wert;
    std::string kzwert;
};

// Uses a fresh run for each call, so a value left by an earlier field cannot be mistaken for the
// result. A variable that was not set reads as "<unset>".
Werte beginField(IteratorAttendant& attendant, const BaseIntrusivePtr<DataField>& field) {
    AttendantLauf bereiche;
    attendant.beginField(bereiche.state(), nullptr, field.get());
    return {bereiche.lokal("feld.wert"), bereiche.lokal("feld.kzwert")};
}

// Only the exact id 4000501 is translated, and only by the GewSt attendant; a neighbouring or
// shorter id passes through. An unknown or empty key gives the "unbekannt" text rather than the
// raw value, in both variables.
TEST(GewStGenericIteratorAttendant, LegalFormTextForField4000501Only) {
    struct Row {
        BaseIntrusivePtr<DataField> feld;
        const char* gewst;
        const char* gewstzer;
    };
    const Row rows[] = {
        {stringFeld("4000501", "11", "50"), HAUSGEWERBE, "11"},
        {stringFeld("4000501", "AB", "50"), UNBEKANNT, "AB"},
        {stringFeld("4000501", "", "50"), UNBEKANNT, ""},
        {stringFeld("4000502", "11", "50"), "11", "11"},
        {stringFeld("400050", "11", "50"), "11", "11"},
    };
    for (const Row& row : rows) {
        // New attendants for each row, so no state from the previous field can influence the next.
        BaseIntrusivePtr<GewStGenericIteratorAttendant> gewst(new GewStGenericIteratorAttendant());
        BaseIntrusivePtr<GewStZerGenericIteratorAttendant> zer(new GewStZerGenericIteratorAttendant());
        const Werte g = beginField(*gewst, row.feld);
        EXPECT_EQ(row.gewst, g.wert) << row.feld->getId() << " " << row.feld->getWert();
        EXPECT_EQ(row.gewst, g.kzwert);
        const Werte z = beginField(*zer, row.feld);
        EXPECT_EQ(row.gewstzer, z.wert);
        EXPECT_EQ(row.gewstzer, z.kzwert);
    }
}

TEST(GewStGenericIteratorAttendant, ReligionFieldsKeepTheirFormattedValue) {
    // The income-tax attendant shows a religion text for this field; the
    // trade-tax attendants show the value as its format gives it.
    BaseIntrusivePtr<DataField> religion = stringFeld("0100402", "10", "01");
    BaseIntrusivePtr<EStGenericIteratorAttendant> est(new EStGenericIteratorAttendant());
    BaseIntrusivePtr<GewStGenericIteratorAttendant> gewst(new GewStGenericIteratorAttendant());
    BaseIntrusivePtr<GewStZerGenericIteratorAttendant> zer(new GewStZerGenericIteratorAttendant());
    // It is enough here that income tax replaces the raw value, which proves that the field is one
    // where the attendants differ.
    EXPECT_NE("10", beginField(*est, religion).wert);
    EXPECT_EQ("10", beginField(*gewst, religion).wert);
    EXPECT_EQ("10", beginField(*zer, religion).wert);
    EXPECT_EQ("10", beginField(*gewst, religion).kzwert);
    EXPECT_EQ("<unset>", beginField(*gewst, BaseIntrusivePtr<DataField>()).wert); // no field: nothing
}

} // namespace
