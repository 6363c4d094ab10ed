// Macros for log lines and method traces through the host logger "vemoprint".
//
// Contract:
// - VEMOPRINT_LOG_<LEVEL>(bound, format, ...): when the logger exists and the
//   level is enabled, formats the message with getFormattedString(bound, ...)
//   and writes "<file name>:<line> - <message>" at that level. Nothing is
//   built when the level is off.
// - VEMOPRINT_LOGTEXT_<LEVEL>(text): the same with a finished std::string.
// - VEMOPRINT_TRACE_ENTER(what) / VEMOPRINT_TRACE_LEAVE(what): methodEnter /
//   methodLeave with "Class::operation" at debug level. Write the leave trace
//   only at the normal end (not on early returns or exceptions); an
//   operation that traces every exit holds a PrintTraceScope instead.
// - The *_WITH forms take a logger from VEMOPRINT_DEBUG_LOGGER() (null when
//   debug is off), so a hot function asks for the level only once. While a
//   DebugLevelSnapshot lives, VEMOPRINT_DEBUG_LOGGER() answers the level taken
//   when the snapshot was made.
#pragma once

#include "util/PrintUtil.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/StringUtils.h>

#include <sstream>
#include <string>

// For hot paths: ask the logger once per call and reuse the answer.
//   vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();  // null when debug is off
//   VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "X::y"); ... VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 256, "...", ...);
// While a DebugLevelSnapshot lives (the XML reader holds one per parse), the
// answer is the one taken when it was made.
struct VemoprintDebugState_ {
    bool fixed;
    ::vemo::logger::Logger* logger;
};
extern VemoprintDebugState_ vemoprintDebugState_;
inline ::vemo::logger::Logger* vemoprintCurrentDebugLogger_() {
    ::vemo::logger::Logger* logger = PrintUtil_getLogger();
    return logger != nullptr && logger->isDebugEnabled() ? logger : nullptr;
}
inline ::vemo::logger::Logger* vemoprintDebugLogger_() {
    return vemoprintDebugState_.fixed ? vemoprintDebugState_.logger : vemoprintCurrentDebugLogger_();
}
#define VEMOPRINT_DEBUG_LOGGER() vemoprintDebugLogger_()

#define VEMOPRINT_LOG_IMPL_(enabledFn, writeFn, word, text)                                            \
    do {                                                                                               \
        ::vemo::logger::Logger* vemoprintLogger_ = PrintUtil_getLogger();                              \
        if (vemoprintLogger_ != nullptr && vemoprintLogger_->enabledFn()) {                            \
            std::ostringstream vemoprintLogStream_;                                                    \
            vemoprintLogStream_ << PrintUtil_getLogString(word, __FILE__, __LINE__, (text));           \
            vemoprintLogger_->writeFn(vemoprintLogStream_.str());                                      \
        }                                                                                              \
    } while (0)

#define VEMOPRINT_LOG_DEBUG(bound, ...) VEMOPRINT_LOG_DEBUG_WITH(vemoprintDebugLogger_(), bound, __VA_ARGS__)
#define VEMOPRINT_LOG_INFO(bound, ...)                                                                 \
    VEMOPRINT_LOG_IMPL_(isInfoEnabled, info, PRINTUTIL_LEVEL_INFO,                                     \
                        ::vemo::util::getFormattedString((bound), __VA_ARGS__))
#define VEMOPRINT_LOG_WARN(bound, ...)                                                                 \
    VEMOPRINT_LOG_IMPL_(isWarnEnabled, warn, PRINTUTIL_LEVEL_WARN,                                     \
                        ::vemo::util::getFormattedString((bound), __VA_ARGS__))
#define VEMOPRINT_LOG_ERROR(bound, ...)                                                                \
    VEMOPRINT_LOG_IMPL_(isErrorEnabled, error, PRINTUTIL_LEVEL_ERROR,                                  \
                        ::vemo::util::getFormattedString((bound), __VA_ARGS__))
#define VEMOPRINT_LOG_FATAL(bound, ...)                                                                \
    VEMOPRINT_LOG_IMPL_(isFatalEnabled, fatal, PRINTUTIL_LEVEL_FATAL,                                  \
                        ::vemo::util::getFormattedString((bound), __VA_ARGS__))

#define VEMOPRINT_LOGTEXT_DEBUG(text)                                                                  \
    do {                                                                                               \
        ::vemo::logger::Logger* vemoprintLogger_ = vemoprintDebugLogger_();                            \
        if (vemoprintLogger_ != nullptr) {                                                             \
            vemoprintLogger_->debug(PrintUtil_getLogString(PRINTUTIL_LEVEL_DEBUG, __FILE__, __LINE__, (text))); \
        }                                                                                              \
    } while (0)
#define VEMOPRINT_LOGTEXT_INFO(text) VEMOPRINT_LOG_IMPL_(isInfoEnabled, info, PRINTUTIL_LEVEL_INFO, (text))
#define VEMOPRINT_LOGTEXT_WARN(text) VEMOPRINT_LOG_IMPL_(isWarnEnabled, warn, PRINTUTIL_LEVEL_WARN, (text))
#define VEMOPRINT_LOGTEXT_ERROR(text) VEMOPRINT_LOG_IMPL_(isErrorEnabled, error, PRINTUTIL_LEVEL_ERROR, (text))
#define VEMOPRINT_LOGTEXT_FATAL(text) VEMOPRINT_LOG_IMPL_(isFatalEnabled, fatal, PRINTUTIL_LEVEL_FATAL, (text))

#define VEMOPRINT_TRACE_IMPL_(traceFn, what)                                                           \
    do {                                                                                               \
        ::vemo::logger::Logger* vemoprintLogger_ = vemoprintDebugLogger_();                            \
        if (vemoprintLogger_ != nullptr) {                                                             \
            traceFn(vemoprintLogger_, what);                                                           \
        }                                                                                              \
    } while (0)

#define VEMOPRINT_TRACE_ENTER(what) VEMOPRINT_TRACE_IMPL_(PrintUtil_traceEnter, what)
#define VEMOPRINT_TRACE_LEAVE(what) VEMOPRINT_TRACE_IMPL_(PrintUtil_traceLeave, what)

#define VEMOPRINT_TRACE_ENTER_WITH(debugLogger, what)                                                  \
    do {                                                                                               \
        if ((debugLogger) != nullptr) {                                                                \
            PrintUtil_traceEnter((debugLogger), what);                                                 \
        }                                                                                              \
    } while (0)
#define VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, what)                                                  \
    do {                                                                                               \
        if ((debugLogger) != nullptr) {                                                                \
            PrintUtil_traceLeave((debugLogger), what);                                                 \
        }                                                                                              \
    } while (0)
#define VEMOPRINT_LOG_DEBUG_WITH(debugLogger, bound, ...)                                              \
    do {                                                                                               \
        if ((debugLogger) != nullptr) {                                                                \
            std::ostringstream vemoprintLogStream_;                                                    \
            vemoprintLogStream_ << PrintUtil_getLogString(PRINTUTIL_LEVEL_DEBUG, __FILE__, __LINE__,   \
                                                          ::vemo::util::getFormattedString((bound), __VA_ARGS__)); \
            (debugLogger)->debug(vemoprintLogStream_.str());                                           \
        }                                                                                              \
    } while (0)
