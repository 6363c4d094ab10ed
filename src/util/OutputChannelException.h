// An output channel that cannot produce its output.
//
// Contract: the error code is given at construction; the message is that of
// PrintException followed by ", Fehlercode: <code>". The request level maps
// the code to its result code: AUSGABE_UNVOLLSTAENDIG to 610501010,
// OHNE_SEITEN by whether the data held an item.
#pragma once

#include "util/PrintException.h"

#include <cstdint>

class OutputChannelException : public PrintException {
public:
    // The output was not written whole (target refused it, page limit reached).
    static constexpr int32_t AUSGABE_UNVOLLSTAENDIG = 6;
    // The PDF would hold no page.
    static constexpr int32_t OHNE_SEITEN = 7;

    OutputChannelException(const std::string& reason, const char* file, int line, int32_t errorCode = 0);
    OutputChannelException(const std::string& reason, const char* file, int line, const std::exception& cause,
                           int32_t errorCode = 0);
    ~OutputChannelException() override;

    void initMessage(const std::string& reason, const char* file, int line) override;
    virtual int32_t getErrorCode() const;

private:
    int32_t m_errorCode;
};
