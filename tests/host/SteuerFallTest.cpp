/*
 * Checks the tax case container, its keys and iterators, and the small value types that identify a
 * case. Values are stored by field key, read back by lookup or by an iterator in insertion order,
 * and keys are normalised when they are compared. The derived classes add the kind of case and,
 * for registrations, a type number. Identity and comparison of case ids, case kinds and dates are
 * checked on their own at the end.
 */
#include "vemo/data/SteuerFallId.h"
#include "vemo/data/VEmOAnmeldeSteuerFall.h"
#include "vemo/data/VEmOErklSteuerFall.h"
#include "vemo/util/VemoDate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vemo::data;
using vemo::util::VemoDate;

namespace {

// Turns the remaining entries into "key=value" strings. The iterator is used up afterwards, so a
// second pass needs a new getFeldWerteIterator() call.
std::vector<std::string> walk(SteuerFallFeldWerteIterator* it) {
    std::vector<std::string> seen;
    for (; it->isValid(); it->next())
        seen.push_back(it->getFeldSchluessel().toString() + "=" + it->getWert());
    return seen;
}

} // namespace

TEST(SteuerFall, IteratorWalksInInsertionOrder) {
    VEmOErklSteuerFall fall;
    fall.setFeldWert(FeldSchluessel("0200"), "b");
    fall.setFeldWert(FeldSchluessel("0100", 2, 3, 7), "a");
    fall.setFeldWert(FeldSchluessel("0300", 0, 0, FeldSchluessel::KEIN_UNTERSACHBEREICH), "c");
    // The entry keeps its first position and takes the new value, so the walk starts with "B" and
    // yields three entries, not four.
    fall.setFeldWert(FeldSchluessel("0200", 1, 1, 0), "B"); // same key: replaced in place

    SteuerFallFeldWerteIterator* it = fall.getFeldWerteIterator();
    ASSERT_TRUE(it->isValid());
    EXPECT_EQ(it->getFeldkennung(), "0200");
    // toString() prints the key part KEIN_UNTERSACHBEREICH as USB=0, although the stored key still
    // holds the constant, as the getter below shows.
    EXPECT_EQ(walk(it), (std::vector<std::string>{"FK=0200, LfdNrV=1, MZI=1, USB=0=B",
                                                  "FK=0100, LfdNrV=2, MZI=3, USB=7=a",
                                                  "FK=0300, LfdNrV=0, MZI=0, USB=0=c"}));
    // Keys come back as they were stored.
    SteuerFallFeldWerteIterator* again = fall.getFeldWerteIterator();
    // Two steps lead from "0200" over "0100" to "0300", the entry stored with the special
    // constant.
    again->next();
    again->next();
    EXPECT_EQ(again->getFeldSchluessel().getUntersachbereich(), FeldSchluessel::KEIN_UNTERSACHBEREICH);
}

TEST(SteuerFall, NextPastTheEndDoesNothing) {
    VEmOSteuerFallBase leer;
    SteuerFallFeldWerteIterator* it = leer.getFeldWerteIterator();
    EXPECT_FALSE(it->isValid());
    it->next();
    EXPECT_FALSE(it->isValid());
    // At the end the getters return empty strings instead of failing.
    EXPECT_EQ(it->getWert(), "");
    EXPECT_EQ(it->getFeldkennung(), "");

    VEmOSteuerFallBase fall;
    fall.setFeldWert(FeldSchluessel("x"), "1");
    SteuerFallFeldWerteIterator* one = fall.getFeldWerteIterator();
    one->next();
    // The second call must not move the position. With one entry it stays at index 1, where the
    // value added next lands; at index 2 that value would be skipped.
    one->next();
    EXPECT_FALSE(one->isValid());
    fall.setFeldWert(FeldSchluessel("y"), "2"); // a value added later is reached
    EXPECT_TRUE(one->isValid());
    EXPECT_EQ(one->getWert(), "2");
}

TEST(SteuerFall, LookupComparesNormalisedKeys) {
    VEmOSteuerFallBase fall;
    // For comparison, 0 and 1 are equal in both running numbers, and KEIN_UNTERSACHBEREICH equals
    // 0. The key (0, 0, none) is therefore found by a lookup with 1, 1 and 0.
    fall.setFeldWert(FeldSchluessel("0100", 0, 0, FeldSchluessel::KEIN_UNTERSACHBEREICH), "v");
    fall.setFeldWert(FeldSchluessel("0100", 2, 1, 0), "w");
    bool found = false;
    EXPECT_EQ(fall.getFeldWert(found, 0, "0100", 1, 1), "v");
    EXPECT_TRUE(found);
    // This overload leaves out the leading Untersachbereich argument and matches the entry stored
    // with 0.
    EXPECT_EQ(fall.getFeldWert(found, "0100", 2, 1), "w");
    EXPECT_TRUE(found);
    // A miss returns an empty string, so the flag is what tells it apart from a stored empty
    // value. It is reset on each miss, as the earlier true shows.
    EXPECT_EQ(fall.getFeldWert(found, 0, "0100", 3, 1), "");
    EXPECT_FALSE(found);
    EXPECT_TRUE(fall.hasFeldWert(FeldSchluessel::KEIN_UNTERSACHBEREICH, "0100", 0, 0));
    EXPECT_FALSE(fall.hasFeldWert(5, "0100", 1, 1));

    // Ignoring is set for the one normalised key: the defaults after 2 match (2, 1, 0), while the
    // same field with default numbers stays unaffected.
    fall.setKennzahlIgnoriert(FeldSchluessel("0100", 2), true);
    EXPECT_TRUE(fall.isKennzahlIgnoriert(FeldSchluessel("0100", 2, 1, 0)));
    EXPECT_FALSE(fall.isKennzahlIgnoriert(FeldSchluessel("0100")));
    fall.setKennzahlIgnoriert(FeldSchluessel("0100", 2), false);
    EXPECT_FALSE(fall.isKennzahlIgnoriert(FeldSchluessel("0100", 2)));
}

TEST(SteuerFall, QueriesAndKinds) {
    VEmOErklSteuerFall erkl;
    EXPECT_EQ(erkl.getSteuerTyp(), VEmOSteuerFallBase::STEUERTYP_ERKLAERUNG);
    // A non-null dummy, never dereferenced; it proves that the call sets the pointer to null
    // itself when no time is stored.
    VemoDate* date = reinterpret_cast<VemoDate*>(1);
    EXPECT_FALSE(erkl.getUebermittlungsZeitpunkt(date));
    EXPECT_EQ(date, nullptr);
    erkl.setUebermittlungsZeitpunkt(VemoDate(2013, 3, 5, 7, 8, 9));
    ASSERT_TRUE(erkl.getUebermittlungsZeitpunkt(date));
    // On success the caller receives a date object of its own and has to delete it.
    std::unique_ptr<VemoDate> owned(date);
    EXPECT_EQ(owned->getFormatted("%d.%m.%Y"), "05.03.2013");
    EXPECT_EQ(owned->getFormatted("%H:%M:%S"), "07:08:09");

    erkl.getParameter().insert("vemo.print.ersteSeiteDruck", "1");
    erkl.getParameter().insert<int>("zahl", 1);
    std::string text;
    EXPECT_TRUE(erkl.getStringParameter("vemo.print.ersteSeiteDruck", text));
    EXPECT_EQ(text, "1");
    // The parameter exists but holds an int; reading it as a string fails instead of converting
    // it.
    EXPECT_FALSE(erkl.getStringParameter("zahl", text));

    VEmOAnmeldeSteuerFall anmeldung;
    EXPECT_EQ(anmeldung.getSteuerTyp(), VEmOSteuerFallBase::STEUERTYP_ANMELDUNG);
    EXPECT_EQ(anmeldung.getAnmeldeTyp(), -1);
    anmeldung.setAnmeldeTyp(58);
    const VEmOSteuerFallBase* base = &anmeldung;
    ASSERT_NE(dynamic_cast<const VEmOAnmeldeSteuerFall*>(base), nullptr);
    // The two kinds are siblings, so a dynamic_cast on the base pointer tells them apart.
    EXPECT_EQ(dynamic_cast<const VEmOErklSteuerFall*>(base), nullptr);
}

TEST(SteuerFallId, ToStringAndEquality) {
    SteuerFallId id("9198012345678", "", "B", Unterfallart(10), Veranlagungszeitraum(2012));
    // The expected text is exact, including the absence of a space before "sid1". Empty strings
    // appear as "na", whereas an unset kind or year is printed as nothing.
    EXPECT_EQ(id.toString(), "SteuerFallId: stnr=9198012345678sid1=na sid2= B ua=10 vz=2012");
    EXPECT_EQ(SteuerFallId().toString(), "SteuerFallId: stnr=nasid1=na sid2= na ua= vz=");

    SteuerFallId otherIds("9198012345678", "1", "2", Unterfallart(10, "ESt"), Veranlagungszeitraum(2012));
    EXPECT_TRUE(id == otherIds); // ids and texts take no part
    // The next three checks change one part at a time, kind, year and number, and each alone
    // breaks equality.
    EXPECT_FALSE(id == SteuerFallId("9198012345678", "", "B", Unterfallart(11), Veranlagungszeitraum(2012)));
    EXPECT_FALSE(id == SteuerFallId("9198012345678", "", "B", Unterfallart(10), Veranlagungszeitraum(2013)));
    EXPECT_FALSE(id == SteuerFallId("1", "", "B", Unterfallart(10), Veranlagungszeitraum(2012)));

    VEmOSteuerFallBase fall;
    fall.setSteuerFallId(id);
    fall.setIdentifikator("12345");
    EXPECT_EQ(fall.getIdentifikator(), "12345");
    EXPECT_EQ(fall.getUnterfallart().getCode(), 10);
    EXPECT_EQ(fall.getVeranlagungszeitraum().getText(), "2012");
}

TEST(Unterfallart, CompareByCodeOrText) {
    // With both codes set the codes decide and the text is ignored.
    EXPECT_EQ(Unterfallart(30).compare(Unterfallart(30, "KSt")), 0);
    EXPECT_LT(Unterfallart(30).compare(Unterfallart(31)), 0);
    EXPECT_EQ(Unterfallart("KSt").compare(Unterfallart(30, "kst")), 0); // one code unset: texts
    // Without its own text, 30 reads as "30", so the comparison by text with "KSt" fails.
    EXPECT_NE(Unterfallart("KSt").compare(Unterfallart(30)), 0);
    EXPECT_EQ(Unterfallart().compare(Unterfallart()), 0);
    EXPECT_EQ(Unterfallart(90).getText(), "90");
    EXPECT_FALSE(Unterfallart("x").isGesetzt());
    EXPECT_EQ(Unterfallart(-99).getText(), "-99");
}

TEST(VemoDate, FormattedPatterns) {
    VemoDate d(2007, 12, 24, 18, 0, 5);
    EXPECT_EQ(d.getFormatted("%Y-%m-%d %H:%M:%S"), "2007-12-24 18:00:05");
    // "%%" gives one percent sign, while an unknown letter and a lone "%" at the end are copied
    // unchanged.
    EXPECT_EQ(d.getFormatted("%y|%%|%q|%"), "07|%|%q|%");
    EXPECT_EQ(VemoDate().getFormatted("%d.%m.%Y"), "01.01.1970");
}
