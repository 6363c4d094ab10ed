// An operation that the receiving class does not support.
//
// Contract: as PrintException (message "Exception in: <file>:<line>, Grund: <reason>").
#pragma once

#include "util/PrintException.h"

class UnsupportedOperationException : public PrintException {
public:
    UnsupportedOperationException(const std::string& reason, const char* file, int line);
    UnsupportedOperationException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~UnsupportedOperationException() override;
};
