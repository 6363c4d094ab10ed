/*
 * Checks the formatting and formal test of tax numbers, the decision whether a case is real, the
 * manufacturer registry and the exception type. Most helpers work on their arguments alone; the
 * manufacturer registry is static and has to be cleared after use.
 */
#include "vemo/exception/VemoException.h"
#include "vemo/vemobasis/Echtfall.h"
#include "vemo/vemobasis/Format_StNr.h"
#include "vemo/vemobasis/SecurityProvider.h"
#include "vemo/vemobasis/VorsatzPruefer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace vemo::vemobasis;

TEST(FormatStNr, DisplayFormFitsTheBuffer) {
    // In the 13-digit form the fifth digit must be 0 and is left out: 9198 0 123 45678 becomes
    // "9198/123/45678". Other input is copied as it stands, cut to 14 characters.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"9198012345678", "9198/123/45678"},
                 {"12345", "12345"},
                 {"9198112345678", "9198112345678"}, // fifth digit not 0
                 {"abcdefghijklmnopq", "abcdefghijklmn"},
                 {"", ""}};
    for (const Case& c : cases) {
        // One byte more than the function may use. It is filled with 'Z' and must still hold it
        // after the call.
        char buffer[STNR_FORMAT_BUFFER_SIZE + 1];
        std::memset(buffer, 'Z', sizeof(buffer));
        Format_StNr(c.in, buffer);
        EXPECT_STREQ(buffer, c.out) << c.in;
        EXPECT_EQ(buffer[STNR_FORMAT_BUFFER_SIZE], 'Z') << "wrote past the buffer for " << c.in;
    }
    char buffer[STNR_FORMAT_BUFFER_SIZE] = "x";
    // A null number empties the buffer, replacing the old "x".
    Format_StNr(nullptr, buffer);
    EXPECT_STREQ(buffer, "");
}

TEST(FormatStNr, FormalCheck) {
    VorsatzPruefer pruefer;
    EXPECT_TRUE(pruefer.checkSteuernummerFormal("9198012345678"));
    // The rejected numbers fail for one reason each: 12 digits, a fifth digit other than 0, and a
    // letter within the right length.
    EXPECT_FALSE(pruefer.checkSteuernummerFormal("919801234567"));
    EXPECT_FALSE(pruefer.checkSteuernummerFormal("9198112345678"));
    EXPECT_FALSE(pruefer.checkSteuernummerFormal("91980123456a8"));
}

TEST(Testfall, MarkerAndManufacturer) {
    EXPECT_TRUE(vemo::istEchtfall("", true));
    EXPECT_FALSE(vemo::istEchtfall(" ", false));
    // A marker of zeros counts like an empty one, so the case is still real; the next marker makes
    // it a test case despite the same flag.
    EXPECT_TRUE(vemo::istEchtfall("000000000", true));
    EXPECT_FALSE(vemo::istEchtfall("700000004", true));

    SecurityProvider provider;
    EXPECT_FALSE(provider.isHersteller(74931, SecurityProvider::HERSTELLER_TEST));
    // Registration is static, so the provider created earlier sees it at once. Number and second
    // value have to match together.
    SecurityProvider::registerHersteller(74931, SecurityProvider::HERSTELLER_TEST);
    EXPECT_TRUE(provider.isHersteller(74931, SecurityProvider::HERSTELLER_TEST));
    EXPECT_FALSE(provider.isHersteller(74931, 1));
    SecurityProvider::clearHersteller();
    EXPECT_FALSE(provider.isHersteller(74931, SecurityProvider::HERSTELLER_TEST));
}

TEST(VemoException, CarriesMessageAndCodes) {
    try {
        throw vemo::exception::VemoException("kaputt", 42, 3);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "kaputt");
        // Catching by reference keeps the dynamic type, so the codes remain reachable from a
        // handler for std::exception.
        const auto* v = dynamic_cast<const vemo::exception::VemoException*>(&e);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getMessage(), "kaputt");
        EXPECT_EQ(v->getErrorcode(), 42);
        EXPECT_EQ(v->getSubsystem(), 3);
    }
}
