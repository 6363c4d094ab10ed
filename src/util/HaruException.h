// An error reported by the PDF library, with its error and detail codes.
//
// Contract: message as PrintException; the codes are given at construction
// (0 when the two-argument forms of PrintException are used).
#pragma once

#include "util/PrintException.h"

#include <cstdint>

class HaruException : public PrintException {
public:
    HaruException(const std::string& reason, const char* file, int line,
                  int32_t errorCode = 0, int32_t detailCode = 0);
    HaruException(const std::string& reason, const char* file, int line, const std::exception& cause,
                  int32_t errorCode = 0, int32_t detailCode = 0);
    ~HaruException() override;

    virtual int32_t getErrorCode() const;
    virtual int32_t getDetailCode() const;

private:
    int32_t m_errorCode;
    int32_t m_detailCode;
};
