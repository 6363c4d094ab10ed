/*
 * Adds a type to catch by and no data: reason, file, line and, in the second constructor, the
 * cause go to PrintException.
 */
#include "util/UnsupportedOperationException.h"

UnsupportedOperationException::UnsupportedOperationException(const std::string& reason, const char* file, int line)
    : PrintException(reason, file, line) {}

UnsupportedOperationException::UnsupportedOperationException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : PrintException(reason, file, line, cause) {}

UnsupportedOperationException::~UnsupportedOperationException() = default;
