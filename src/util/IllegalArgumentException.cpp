#include "util/IllegalArgumentException.h"

IllegalArgumentException::IllegalArgumentException(const std::string& reason, const char* file, int line)
    : PrintException(reason, file, line) {}

IllegalArgumentException::IllegalArgumentException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : PrintException(reason, file, line, cause) {}

IllegalArgumentException::~IllegalArgumentException() = default;
