// Malformed XML, an IDREF without its ID, a page description without a required parameter.
//
// Contract: as PrintException (message "Exception in: <file>:<line>, Grund: <reason>").
#pragma once

#include "util/PrintException.h"

class IncorrectXMLException : public PrintException {
public:
    IncorrectXMLException(const std::string& reason, const char* file, int line);
    IncorrectXMLException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~IncorrectXMLException() override;
};
