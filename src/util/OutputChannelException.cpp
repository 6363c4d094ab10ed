#include "util/OutputChannelException.h"

#include <vemo/util/StringUtils.h>

OutputChannelException::OutputChannelException(const std::string& reason, const char* file, int line,
                                               int32_t errorCode)
    : PrintException(NoMessage(), false), m_errorCode(errorCode) {
    OutputChannelException::initMessage(reason, file, line);
}

OutputChannelException::OutputChannelException(const std::string& reason, const char* file, int line,
                                               const std::exception& cause, int32_t errorCode)
    : PrintException(NoMessage(), true), m_errorCode(errorCode) {
    OutputChannelException::initMessage(reasonWithCause(reason, cause), file, line);
}

OutputChannelException::~OutputChannelException() {}

void OutputChannelException::initMessage(const std::string& reason, const char* file, int line) {
    PrintException::initMessage(reason, file, line);
    setMessage(getMessage() + ", Fehlercode: " + vemo::util::int2String(m_errorCode));
}

int32_t OutputChannelException::getErrorCode() const {
    return m_errorCode;
}
