// An operation in the wrong state, or a lookup that finds something of the wrong kind.
//
// Contract: as PrintException (message "Exception in: <file>:<line>, Grund: <reason>").
#pragma once

#include "util/PrintException.h"

class IllegalStateException : public PrintException {
public:
    IllegalStateException(const std::string& reason, const char* file, int line);
    IllegalStateException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~IllegalStateException() override;
};
