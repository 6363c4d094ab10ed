#include "util/OutOfMemoryException.h"

OutOfMemoryException::OutOfMemoryException(const std::string& reason, const char* file, int line)
    : PrintException(reason, file, line) {}

OutOfMemoryException::OutOfMemoryException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : PrintException(reason, file, line, cause) {}

OutOfMemoryException::~OutOfMemoryException() = default;
