/*
 * Checks that the field format classes report the right type id and code character, hand back
 * their constructor values and survive cloning. The formats are used through the common base
 * pointer where the polymorphic behaviour matters, and through the concrete type where the getters
 * differ. No test here formats a value; the objects are examined purely as descriptions.
 */
#include "vemo/vemobasis/FeldFormatDatum.h"
#include "vemo/vemobasis/FeldFormatEnumeration.h"
#include "vemo/vemobasis/FeldFormatJa.h"
#include "vemo/vemobasis/FeldFormatJaNein.h"
#include "vemo/vemobasis/FeldFormatString.h"
#include "vemo/vemobasis/FeldFormatVordefiniert.h"
#include "vemo/vemobasis/FeldFormatZahl.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vemo::vemobasis;

// The date class covers two ids: the single date reports ID_DATUM and the range pattern
// ID_DATUM_BEREICH.
TEST(FeldFormat, IdsAndCodeCharacters) {
    struct Case {
        std::shared_ptr<FeldFormat> format;
        int id;
        char code;
    } cases[] = {
        {std::make_shared<FeldFormatDatum>("TT.MM.JJJJ", 'D'), FeldFormat::ID_DATUM, 'D'},
        {std::make_shared<FeldFormatDatum>("TT.MM-TT.MM", 'B'), FeldFormat::ID_DATUM_BEREICH, 'B'},
        {std::make_shared<FeldFormatZahl>(-1, "", 2, -1, -1, 1, 0, '%'), FeldFormat::ID_ZAHL, '%'},
        {std::make_shared<FeldFormatString>(-1, "", 'Y'), FeldFormat::ID_STRING, 'Y'},
        {std::make_shared<FeldFormatVordefiniert>(-1, "IDNr", 'I'), FeldFormat::ID_VORDEFINIERT, 'I'},
        {std::make_shared<FeldFormatJa>("X", 'X'), FeldFormat::ID_JA, 'X'},
        {std::make_shared<FeldFormatJaNein>("1", "2", 'Y'), FeldFormat::ID_JA_NEIN, 'Y'},
        {std::make_shared<FeldFormatEnumeration>(std::set<std::string>{"a"}, 'H'), FeldFormat::ID_ENUMERATION, 'H'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format->getIDTyp(), c.id);
        EXPECT_EQ(c.format->getFormatZeichen(), c.code);
        // clone() returns a raw pointer that the caller has to delete, hence the unique_ptr.
        std::unique_ptr<FeldFormat> copy(c.format->clone());
        // typeid looks at the dereferenced objects and so compares dynamic types; a subclass that
        // inherited clone() from another class would show up here.
        EXPECT_EQ(typeid(*copy), typeid(*c.format));
        EXPECT_EQ(copy->getIDTyp(), c.id);
        EXPECT_EQ(copy->getFormatZeichen(), c.code);
    }
}

TEST(FeldFormat, KeepsConstructorValues) {
    // The getters run on the clone, so one pass covers both the constructor and the copying. The
    // fixed 2 and the maximum 0 for decimal places are kept side by side, neither adjusting the
    // other.
    FeldFormatZahl zahl(-1, "MitVorzeichen", 2, 0, -1, 0, 0, 'S');
    std::unique_ptr<FeldFormat> copy(zahl.clone());
    const auto* z = dynamic_cast<const FeldFormatZahl*>(copy.get());
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->getMaxLaenge(), -1);
    EXPECT_EQ(z->getVorzeichenModus(), "MitVorzeichen");
    EXPECT_TRUE(z->istMitVorzeichen());
    EXPECT_EQ(z->getAnzahlNachkommastellen(), 2);
    EXPECT_EQ(z->getMaxNachkommastellen(), 0);
    EXPECT_EQ(z->getMaxVorkommastellen(), -1);
    EXPECT_EQ(z->getTausenderTrennung(), 0);
    EXPECT_EQ(z->getFuehrendeNullen(), 0);

    // The quotes and commas belong to the value: the pattern is kept as one string and not split
    // into alternatives.
    FeldFormatString s(13, "\\d+','[1-9][0-9]*','[0-9]{5}", 'O');
    EXPECT_EQ(s.getMaxLaenge(), 13);
    EXPECT_EQ(s.getPattern(), "\\d+','[1-9][0-9]*','[0-9]{5}");
    EXPECT_EQ(FeldFormatDatum("MM", 'K').getFormat(), "MM");
    EXPECT_EQ(FeldFormatVordefiniert(-1, "DATUM_MMJJ", 'd').getVordefiniert(), "DATUM_MMJJ");
    FeldFormatJaNein jn("1", "2", 'Y');
    EXPECT_EQ(jn.getJaText() + jn.getNeinText(), "12");
    FeldFormatEnumeration e({"Hallo", "Pallo"}, 'H');
    EXPECT_TRUE(e.enthaelt("Pallo"));
    // Membership is case-sensitive, so "hallo" does not match the stored "Hallo".
    EXPECT_FALSE(e.enthaelt("hallo"));
}
