// A page description that cannot be loaded.
//
// Contract: as PrintException (message "Exception in: <file>:<line>, Grund: <reason>").
#pragma once

#include "util/PrintException.h"

class UnloadablePrintXmlException : public PrintException {
public:
    UnloadablePrintXmlException(const std::string& reason, const char* file, int line);
    UnloadablePrintXmlException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~UnloadablePrintXmlException() override;
};
