// Bad arguments (unknown allocator name, variable of another type, empty markers).
//
// Contract: as PrintException (message "Exception in: <file>:<line>, Grund: <reason>").
#pragma once

#include "util/PrintException.h"

class IllegalArgumentException : public PrintException {
public:
    IllegalArgumentException(const std::string& reason, const char* file, int line);
    IllegalArgumentException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~IllegalArgumentException() override;
};
