// Condition: the printout is not the tax office's copy. In client mode: a
// print mode other than LIVE, or signed. Server mode: false. Unknown
// running mode: false with an ERROR line. A missing signed flag where it
// is needed: false with an ERROR line.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    Bedingung_nichtFuerFABestimmt();
    ~Bedingung_nichtFuerFABestimmt() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_nichtFuerFABestimmt : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
