// Host logger (stand-in).
//
// Contract: Logger::getInstance(name) returns a logger that lives until the
// process ends (never delete it). All loggers share one process-wide level and
// one sink. The level is Off by default; setLevel/setSink change it, or the
// settings VEMO_LOG_LEVEL (DEBUG, INFO, WARN, ERROR, FATAL, OFF) and
// VEMO_LOG_FILE (a path; stderr otherwise) are read once, at the first use of
// any logger operation (at the latest the first getInstance).
// A sink handed to setSink is not owned; pass nullptr to restore the default.
// Not thread-safe: the host calls in from one thread at a time.
#pragma once

#include "vemo/HostExport.h"

#include <string>
#include <vector>

namespace vemo {
namespace logger {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3, Fatal = 4, Off = 5 };

VEMOHOST_API const char* levelName(Level level);

// Receives every finished line that passes the level.
class VEMOHOST_API LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(Level level, const std::string& loggerName, const std::string& line) = 0;
};

// Keeps every line in memory, for tests.
class VEMOHOST_API MemoryLogSink : public LogSink {
public:
    struct Record {
        Level level;
        std::string logger;
        std::string line;
    };
    void write(Level level, const std::string& loggerName, const std::string& line) override;
    const std::vector<Record>& records() const { return records_; }
    void clear() { records_.clear(); }
    // True when a record of that level contains the text.
    bool contains(Level level, const std::string& text) const;
    // Number of records of that level containing the text.
    size_t count(Level level, const std::string& text) const;

private:
    std::vector<Record> records_;
};

class VEMOHOST_API Logger {
public:
    static Logger* getInstance(const std::string& name);

    static void setLevel(Level level);
    static Level getLevel();
    static void setSink(LogSink* sink);

    const std::string& getName() const { return name_; }

    bool isDebugEnabled() const;
    bool isInfoEnabled() const;
    bool isWarnEnabled() const;
    bool isErrorEnabled() const;
    bool isFatalEnabled() const;

    void debug(const std::string& line);
    void info(const std::string& line);
    void warn(const std::string& line);
    void error(const std::string& line);
    void fatal(const std::string& line);

    // Trace lines at debug level: "ENTER: <what>" and "LEAVE: <what>".
    void methodEnter(const std::string& what);
    void methodLeave(const std::string& what);

private:
    explicit Logger(const std::string& name) : name_(name) {}
    void write(Level level, const std::string& line);
    std::string name_;
};

// Captures all log output at a level for the lifetime of the guard, then
// restores the previous level and sink.
class VEMOHOST_API ScopedLogCapture {
public:
    explicit ScopedLogCapture(Level level = Level::Debug);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    MemoryLogSink& sink() { return sink_; }

private:
    MemoryLogSink sink_;
    Level previousLevel_;
    LogSink* previousSink_;
};

} // namespace logger
} // namespace vemo
