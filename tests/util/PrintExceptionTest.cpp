/*
 * Checks the message text that PrintException and its subclasses build from reason, source file,
 * line and an optional cause. Some subclasses carry codes as well: OutputChannelException adds its
 * code to the text, HaruException offers its codes only through getters.
 */
#include "util/HaruException.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/IncorrectXMLException.h"
#include "util/OutOfMemoryException.h"
#include "util/OutputChannelException.h"
#include "util/UnloadablePrintXmlException.h"
#include "util/UnsupportedOperationException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The expected messages contain only "Quelle", which shows that the directories are cut off.
const char* const SOURCE = "/some/dir/Quelle";

TEST(PrintExceptionTest, MessageNamesFileLineAndReason) {
    PrintException e("kaputt", SOURCE, 7);
    EXPECT_STREQ("Exception in: Quelle:7, Grund: kaputt", e.what());
    EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt", e.getMessage());
    EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt", e.getExceptionStack());
    EXPECT_FALSE(e.hasCause());
}

TEST(PrintExceptionTest, CauseIsAppended) {
    std::runtime_error cause("innen");
    IllegalStateException e("kaputt", SOURCE, 7, cause);
    EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt ---- innen", e.getMessage());
    EXPECT_TRUE(e.hasCause());
}

TEST(PrintExceptionTest, CauseTextIsCutAtBound) {
    std::runtime_error cause(std::string(3000, 'x'));
    PrintException e("r", "Q", 1, cause);
    const std::string prefix = "Exception in: Q:1, Grund: ";
    // The limit covers reason, separator and cause together: "r" takes 1 character, " ---- " takes
    // 6, and 1016 of the 3000 x remain, which makes 1023. The prefix with file and line is not
    // counted.
    EXPECT_EQ(prefix.size() + 1023, e.getMessage().size());
}

TEST(PrintExceptionTest, BackslashPathsAreReducedToFileName) {
    PrintException e("r", "C:\\src\\Datei.cpp", 3);
    EXPECT_EQ("Exception in: Datei.cpp:3, Grund: r", e.getMessage());
}

TEST(PrintExceptionTest, SubclassesAreCaughtAsPrintException) {
    // Takes a callable so that each exception is thrown with its own type. Catching by reference
    // keeps the object whole, and the return skips the failure below, which is reached only if
    // nothing was thrown. An exception of another type would leave the lambda and fail the test.
    auto expectCaught = [](auto thrower) {
        try {
            thrower();
        } catch (const PrintException& e) {
            EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt", e.getMessage());
            return;
        }
        ADD_FAILURE() << "not caught";
    };
    expectCaught([] { throw IllegalArgumentException("kaputt", SOURCE, 7); });
    expectCaught([] { throw IllegalStateException("kaputt", SOURCE, 7); });
    expectCaught([] { throw UnsupportedOperationException("kaputt", SOURCE, 7); });
    expectCaught([] { throw IncorrectXMLException("kaputt", SOURCE, 7); });
    expectCaught([] { throw OutOfMemoryException("kaputt", SOURCE, 7); });
    expectCaught([] { throw UnloadablePrintXmlException("kaputt", SOURCE, 7); });
    expectCaught([] { throw HaruException("kaputt", SOURCE, 7, 4128, 2); });
}

TEST(PrintExceptionTest, OutputChannelExceptionEndsWithErrorCode) {
    OutputChannelException e("kaputt", SOURCE, 7, 6);
    EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt, Fehlercode: 6", e.getMessage());
    // The code has to appear in both texts, so what() must not return the message as it was before
    // the code was added.
    EXPECT_STREQ(e.getMessage().c_str(), e.what());
    EXPECT_EQ(6, e.getErrorCode());

    std::runtime_error cause("innen");
    OutputChannelException withCause("kaputt", SOURCE, 7, cause, -3);
    // The code comes after the cause, at the very end of the message.
    EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt ---- innen, Fehlercode: -3", withCause.getMessage());
    const PrintException& base = withCause;
    // Read through the base class, the text still includes the error code.
    EXPECT_EQ(withCause.getMessage(), base.getExceptionStack());
}

TEST(PrintExceptionTest, HaruExceptionKeepsCodes) {
    HaruException e("kaputt", SOURCE, 7, 0x1021, 5);
    EXPECT_EQ(0x1021, e.getErrorCode());
    EXPECT_EQ(5, e.getDetailCode());
    // Neither code appears in the message, so a handler that wants them has to catch HaruException
    // itself.
    EXPECT_EQ("Exception in: Quelle:7, Grund: kaputt", e.getMessage());
}

} // namespace
