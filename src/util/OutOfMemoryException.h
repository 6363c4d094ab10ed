// The PDF library reports exhausted memory.
//
// Contract: as PrintException (message "Exception in: <file>:<line>, Grund: <reason>").
#pragma once

#include "util/PrintException.h"

class OutOfMemoryException : public PrintException {
public:
    OutOfMemoryException(const std::string& reason, const char* file, int line);
    OutOfMemoryException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~OutOfMemoryException() override;
};
