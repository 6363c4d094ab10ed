// Condition: the field being printed has the MZI 1.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_hatMZI_1 : public Basic_Bedingung {
public:
    Bedingung_hatMZI_1();
    ~Bedingung_hatMZI_1() override;

    // Uses the state alone and ignores the map. Without the data service the result is false,
    // after a FATAL line from the base class.
    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatMZI_1 : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
