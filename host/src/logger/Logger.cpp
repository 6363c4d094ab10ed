/*
 * Sends log lines from named loggers to one shared sink, filtered by one shared level. The public
 * methods for each level end in Logger::write, which drops lines below the threshold and passes
 * the rest to the installed sink, or to the default sink if there is none. Level, sink and loggers
 * live in a single LoggerState, so setLevel and setSink affect every logger at once.
 * ScopedLogCapture swaps both for a while and collects the lines in memory.
 */
#include "vemo/logger/Logger.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <map>
#include <memory>

namespace vemo {
namespace logger {

namespace {

// Writes lines to stderr or to the file named by VEMO_LOG_FILE.
class StreamLogSink : public LogSink {
public:
    StreamLogSink() : file_(nullptr) {
        const char* path = std::getenv("VEMO_LOG_FILE");
        if (path != nullptr && *path != '\0')
            file_ = std::fopen(path, "a");
    }
    void write(Level level, const std::string& loggerName, const std::string& line) override {
        // If the log file could not be opened, file_ is null and output goes to stderr.
        FILE* out = file_ != nullptr ? file_ : stderr;
        std::fprintf(out, "%s [%s] %s\n", levelName(level), loggerName.c_str(), line.c_str());
        // Flushed after each line, so that the lines written so far are not lost in the stdio
        // buffer if the process dies.
        std::fflush(out);
    }

private:
    FILE* file_; // kept open for the process's life
};

// Ignores case, so "warn" and "WARN" both give Level::Warn; a missing or unknown name gives the
// fallback.
Level levelFromText(const char* text, Level fallback) {
    if (text == nullptr)
        return fallback;
    static const struct {
        const char* name;
        Level level;
    } names[] = {{"DEBUG", Level::Debug}, {"INFO", Level::Info},   {"WARN", Level::Warn},
                 {"ERROR", Level::Error}, {"FATAL", Level::Fatal}, {"OFF", Level::Off}};
    for (const auto& entry : names) {
        if (strcasecmp(text, entry.name) == 0)
            return entry.level;
    }
    return fallback;
}

struct LoggerState {
    Level level = Level::Off;
    LogSink* sink = nullptr; // nullptr: the default sink
    StreamLogSink defaultSink;
    std::map<std::string, std::unique_ptr<Logger>> loggers;

    // The environment is read once, on the first use of the state; without a usable
    // VEMO_LOG_LEVEL, logging stays off.
    LoggerState() { level = levelFromText(std::getenv("VEMO_LOG_LEVEL"), Level::Off); }
};

// Never destroyed: loggers stay valid while static objects of other
// libraries are torn down. Reachable from this pointer, so not a leak.
LoggerState& state() {
    static LoggerState* instance = new LoggerState();
    return *instance;
}

} // namespace

const char* levelName(Level level) {
    switch (level) {
    case Level::Debug: return "DEBUG";
    case Level::Info: return "INFO";
    case Level::Warn: return "WARN";
    case Level::Error: return "ERROR";
    case Level::Fatal: return "FATAL";
    case Level::Off: return "OFF";
    }
    return "?";
}

void MemoryLogSink::write(Level level, const std::string& loggerName, const std::string& line) {
    records_.push_back(Record{level, loggerName, line});
}

bool MemoryLogSink::contains(Level level, const std::string& text) const {
    return count(level, text) != 0;
}

// Counts matching records, not occurrences: a line that contains text twice adds 1. The level must
// match exactly, and an empty text matches every line of that level.
size_t MemoryLogSink::count(Level level, const std::string& text) const {
    size_t n = 0;
    for (const Record& record : records_) {
        if (record.level == level && record.line.find(text) != std::string::npos)
            ++n;
    }
    return n;
}

// The same name gives the same object on each call. The map owns it, so callers must not delete
// it.
Logger* Logger::getInstance(const std::string& name) {
    LoggerState& s = state();
    auto it = s.loggers.find(name);
    if (it == s.loggers.end())
        it = s.loggers.emplace(name, std::unique_ptr<Logger>(new Logger(name))).first;
    return it->second.get();
}

void Logger::setLevel(Level level) { state().level = level; }

Level Logger::getLevel() { return state().level; }

// The sink is not owned and must live as long as it is installed; null brings back the default
// sink.
void Logger::setSink(LogSink* sink) { state().sink = sink; }

static bool enabled(Level level) {
    // The comparison relies on Level values rising with severity. Off is excluded as a line's own
    // level, because it serves only as a threshold.
    return level != Level::Off && static_cast<int>(level) >= static_cast<int>(state().level);
}

bool Logger::isDebugEnabled() const { return enabled(Level::Debug); }
bool Logger::isInfoEnabled() const { return enabled(Level::Info); }
bool Logger::isWarnEnabled() const { return enabled(Level::Warn); }
bool Logger::isErrorEnabled() const { return enabled(Level::Error); }
bool Logger::isFatalEnabled() const { return enabled(Level::Fatal); }

void Logger::debug(const std::string& line) { write(Level::Debug, line); }
void Logger::info(const std::string& line) { write(Level::Info, line); }
void Logger::warn(const std::string& line) { write(Level::Warn, line); }
void Logger::error(const std::string& line) { write(Level::Error, line); }
void Logger::fatal(const std::string& line) { write(Level::Fatal, line); }

void Logger::methodEnter(const std::string& what) { write(Level::Debug, "ENTER: " + what); }
void Logger::methodLeave(const std::string& what) { write(Level::Debug, "LEAVE: " + what); }

void Logger::write(Level level, const std::string& line) {
    if (!enabled(level))
        return;
    LoggerState& s = state();
    LogSink* sink = s.sink != nullptr ? s.sink : &s.defaultSink;
    sink->write(level, name_, line);
}

// The old level and sink are saved before the body replaces them.
ScopedLogCapture::ScopedLogCapture(Level level)
    : previousLevel_(state().level), previousSink_(state().sink) {
    state().level = level;
    state().sink = &sink_;
}

// Restores what was saved, so nested captures must end in reverse order; otherwise an older sink
// could be reinstalled after its owner is gone.
ScopedLogCapture::~ScopedLogCapture() {
    state().level = previousLevel_;
    state().sink = previousSink_;
}

} // namespace logger
} // namespace vemo
