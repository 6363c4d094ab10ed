// Writes the enter trace on construction and the leave trace on destruction,
// so that every exit of an operation (early returns and exceptions too) is
// traced. The debug logger is asked once, on entry.
#pragma once

#include "util/PrintLog.h"

class PrintTraceScope {
public:
    explicit PrintTraceScope(const char* what) : m_what(what), m_logger(VEMOPRINT_DEBUG_LOGGER()) {
        VEMOPRINT_TRACE_ENTER_WITH(m_logger, m_what);
    }
    ~PrintTraceScope() { VEMOPRINT_TRACE_LEAVE_WITH(m_logger, m_what); }
    PrintTraceScope(const PrintTraceScope&) = delete;
    PrintTraceScope& operator=(const PrintTraceScope&) = delete;

private:
    const char* m_what;
    ::vemo::logger::Logger* m_logger;
};
