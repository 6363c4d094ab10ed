// Writes the enter trace on construction and the leave trace on destruction,
// so that every exit of an operation is traced (the page-description sources
// trace all their exits).
#pragma once

#include "util/PrintLog.h"

class PageDescTraceScope {
public:
    explicit PageDescTraceScope(const char* what) : m_what(what) { VEMOPRINT_TRACE_ENTER(m_what); }
    ~PageDescTraceScope() { VEMOPRINT_TRACE_LEAVE(m_what); }

private:
    PageDescTraceScope(const PageDescTraceScope&) = delete;
    PageDescTraceScope& operator=(const PageDescTraceScope&) = delete;

    const char* m_what;
};
