/*
 * Checks that a DebugLevelSnapshot freezes the answer to whether debug output is on, whatever
 * happens to the log level during its lifetime. One test nests snapshots by hand, the other
 * observes the effect through a parse that changes the level midway.
 */
#include "util/DebugLevelSnapshot.h"
#include "util/XMLConfig.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using vemo::logger::Level;
using vemo::logger::Logger;
using vemo::logger::ScopedLogCapture;

TEST(DebugLevelSnapshotTest, FixesTheAnswerUntilItEndsAndNests) {
    ScopedLogCapture capture(Level::Debug);
    ASSERT_NE(nullptr, VEMOPRINT_DEBUG_LOGGER());
    {
        DebugLevelSnapshot outer;
        Logger::setLevel(Level::Error);
        EXPECT_NE(nullptr, VEMOPRINT_DEBUG_LOGGER());
        {
            DebugLevelSnapshot inner;
            // inner was taken at level Error, so it answers null although outer still says debug.
            // When inner ends, the answer of outer applies again.
            EXPECT_EQ(nullptr, VEMOPRINT_DEBUG_LOGGER());
        }
        EXPECT_NE(nullptr, VEMOPRINT_DEBUG_LOGGER());
    }
    // With no snapshot alive, the current level decides, and that is still Error.
    EXPECT_EQ(nullptr, VEMOPRINT_DEBUG_LOGGER());
}

class Talkative : public XMLConfigObject {
public:
    explicit Talkative(const std::string& tag) : XMLConfigObject(tag) {}
    // Turns debug on while the document is still being read.
    static XMLConfigObject* allocate(std::string& tag, void*) {
        // Runs in the middle of parseString(), and the level stays raised after the parse has
        // ended.
        Logger::setLevel(Level::Debug);
        return new Talkative(tag);
    }
};

// Debug turned on during a parse traces from the next parse on.
TEST(DebugLevelSnapshotTest, AParseTracesAtTheLevelItStartedWith) {
    ScopedLogCapture capture(Level::Error);
    const std::string entered = "ENTER: XMLConfig::pushNewObjectFor";
    // Both rounds share one capture and one log level. Round one starts at Error and records 0
    // entries, although allocate() turns debug on. Round two starts at Debug and records 3, one
    // for the outer element and one for each of the two inner ones.
    for (const size_t expected : {0u, 3u}) {
        XMLConfig reader;
        reader.registerClass("a", &Talkative::allocate, 1, nullptr);
        reader.parseString("<a><a/><a/></a>", "ISO-8859-15");
        EXPECT_EQ(expected, capture.sink().count(Level::Debug, entered));
    }
}

} // namespace
