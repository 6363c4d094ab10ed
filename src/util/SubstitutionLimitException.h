// A variable substitution that would run past one of its bounds: a value
// longer than StringFormat::MAX_LAENGE, or more added to the artefact than
// its SubstitutionBudget allows.
//
// Contract: as IllegalStateException, whose handlers it reaches where no
// handler of its own stands; the request level ends the artefact with it
// (result 610501010, nothing handed over).
#pragma once

#include "util/IllegalStateException.h"

class SubstitutionLimitException : public IllegalStateException {
public:
    SubstitutionLimitException(const std::string& reason, const char* file, int line);
    ~SubstitutionLimitException() override;
};
