// Condition: the printout is the tax office's copy. In client mode with
// complete information: print mode LIVE and not signed. Server mode: false.
// Unknown running mode: true with an ERROR line (missing print mode or
// signed flag is logged as well). Client mode with a missing print mode or
// signed flag: false with an ERROR line.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_fuerFABestimmt : public Basic_Bedingung {
public:
    Bedingung_fuerFABestimmt();
    ~Bedingung_fuerFABestimmt() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_fuerFABestimmt : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
