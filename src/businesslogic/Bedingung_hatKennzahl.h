// Condition: the field being printed has a Kennzahl (the global variables
// must be reachable).
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_hatKennzahl : public Basic_Bedingung {
public:
    Bedingung_hatKennzahl();
    ~Bedingung_hatKennzahl() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatKennzahl : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
