#include "util/IncorrectXMLException.h"

IncorrectXMLException::IncorrectXMLException(const std::string& reason, const char* file, int line)
    : PrintException(reason, file, line) {}

IncorrectXMLException::IncorrectXMLException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : PrintException(reason, file, line, cause) {}

IncorrectXMLException::~IncorrectXMLException() = default;
