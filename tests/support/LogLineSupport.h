// Test helper: the lines a MemoryLogSink caught, by level and message.
//
// A log line reads "<file>:<line> - <message>"; a line matches a message when
// it ends with exactly " - " + message. countLevel counts every line of the
// level (traces included at debug level).
#pragma once

#include <vemo/logger/Logger.h>

#include <cstddef>
#include <string>

namespace vemo {
namespace test {

inline bool endsWithMessage(const vemo::logger::MemoryLogSink::Record& record, const std::string& message) {
    const std::string tail = " - " + message;
    return record.line.size() >= tail.size() &&
           record.line.compare(record.line.size() - tail.size(), tail.size(), tail) == 0;
}

// Number of lines of that level carrying exactly the message.
inline size_t countLines(const vemo::logger::MemoryLogSink& sink, vemo::logger::Level level,
                         const std::string& message) {
    size_t count = 0;
    for (const auto& record : sink.records()) {
        if (record.level == level && endsWithMessage(record, message)) {
            ++count;
        }
    }
    return count;
}

inline bool hasLine(const vemo::logger::MemoryLogSink& sink, vemo::logger::Level level, const std::string& message) {
    return countLines(sink, level, message) > 0;
}

inline size_t countLevel(const vemo::logger::MemoryLogSink& sink, vemo::logger::Level level) {
    size_t count = 0;
    for (const auto& record : sink.records()) {
        if (record.level == level) {
            ++count;
        }
    }
    return count;
}

// Number of lines of any level that hold the text anywhere.
inline size_t countWithText(const vemo::logger::MemoryLogSink& sink, const std::string& text) {
    size_t count = 0;
    for (const auto& record : sink.records()) {
        if (record.line.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

} // namespace test
} // namespace vemo
