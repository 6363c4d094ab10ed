#include "util/IllegalStateException.h"

IllegalStateException::IllegalStateException(const std::string& reason, const char* file, int line)
    : PrintException(reason, file, line) {}

IllegalStateException::IllegalStateException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : PrintException(reason, file, line, cause) {}

IllegalStateException::~IllegalStateException() = default;
