/*
 * Checks the named loggers, the level threshold and the sink that receives the records. Level and
 * sink are static and apply to all loggers, so tests normally use ScopedLogCapture, which installs
 * its own sink and level and puts the previous ones back on destruction. The last test sets them
 * by hand to prove that restoring.
 */
#include "vemo/logger/Logger.h"

#include <gtest/gtest.h>

using namespace vemo::logger;

TEST(Logger, InstancesAreKeptByName) {
    Logger* a = Logger::getInstance("vemoprint");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Logger::getInstance("vemoprint"), a);
    // A dotted name is a separate instance, not an alias of its prefix.
    EXPECT_NE(Logger::getInstance("vemoprint.Quelle.cpp"), a);
    EXPECT_EQ(a->getName(), "vemoprint");
}

TEST(Logger, LevelGatesEnabledAndOutput) {
    ScopedLogCapture capture(Level::Warn);
    Logger* log = Logger::getInstance("vemoprint");
    EXPECT_FALSE(log->isDebugEnabled());
    EXPECT_FALSE(log->isInfoEnabled());
    EXPECT_TRUE(log->isWarnEnabled());
    EXPECT_TRUE(log->isErrorEnabled());
    EXPECT_TRUE(log->isFatalEnabled());
    log->debug("d");
    log->info("i");
    log->warn("w");
    log->fatal("f");
    log->methodEnter("X::y");
    // Of the five calls two get through: debug and info lie below Warn, and the method trace is
    // written at debug level, so it is dropped as well.
    ASSERT_EQ(capture.sink().records().size(), 2u);
    EXPECT_TRUE(capture.sink().contains(Level::Warn, "w"));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "f"));
    EXPECT_EQ(capture.sink().records()[0].logger, "vemoprint");
}

TEST(Logger, TracesAtDebugLevel) {
    ScopedLogCapture capture;
    Logger* log = Logger::getInstance("vemoprint");
    log->methodEnter("StringFormat::substitute");
    log->methodLeave("StringFormat::substitute");
    EXPECT_EQ(capture.sink().count(Level::Debug, "ENTER: StringFormat::substitute"), 1u);
    EXPECT_EQ(capture.sink().count(Level::Debug, "LEAVE: StringFormat::substitute"), 1u);
}

TEST(Logger, CaptureRestoresLevelAndSink) {
    Logger::setLevel(Level::Error);
    MemoryLogSink outer;
    // The logger keeps a plain pointer to this local sink, so it has to be taken out again before
    // the test returns.
    Logger::setSink(&outer);
    {
        ScopedLogCapture inner(Level::Debug);
        Logger::getInstance("x")->debug("inner");
        EXPECT_EQ(Logger::getLevel(), Level::Debug);
        EXPECT_EQ(inner.sink().records().size(), 1u);
    }
    EXPECT_EQ(Logger::getLevel(), Level::Error);
    Logger::getInstance("x")->info("dropped");
    Logger::getInstance("x")->error("kept");
    // One record proves two things: "inner" went to the capture's sink alone, and "dropped" was
    // stopped by the restored Error level.
    ASSERT_EQ(outer.records().size(), 1u);
    EXPECT_EQ(outer.records()[0].line, "kept");
    Logger::setSink(nullptr);
    Logger::setLevel(Level::Off);
    // Off lies above Fatal, so even fatal messages are disabled.
    EXPECT_FALSE(Logger::getInstance("x")->isFatalEnabled());
}
