#include "util/HaruException.h"

HaruException::HaruException(const std::string& reason, const char* file, int line,
                             int32_t errorCode, int32_t detailCode)
    : PrintException(reason, file, line), m_errorCode(errorCode), m_detailCode(detailCode) {}

HaruException::HaruException(const std::string& reason, const char* file, int line,
                             const std::exception& cause, int32_t errorCode, int32_t detailCode)
    : PrintException(reason, file, line, cause), m_errorCode(errorCode), m_detailCode(detailCode) {}

HaruException::~HaruException() = default;

int32_t HaruException::getErrorCode() const { return m_errorCode; }

int32_t HaruException::getDetailCode() const { return m_detailCode; }
