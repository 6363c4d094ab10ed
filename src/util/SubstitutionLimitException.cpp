/*
 * Passes reason, file and line on to IllegalStateException and adds no state.
 */
#include "util/SubstitutionLimitException.h"

SubstitutionLimitException::SubstitutionLimitException(const std::string& reason, const char* file, int line)
    : IllegalStateException(reason, file, line) {}

SubstitutionLimitException::~SubstitutionLimitException() = default;
