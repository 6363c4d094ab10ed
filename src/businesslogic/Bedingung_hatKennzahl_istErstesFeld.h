// Condition: the field being printed is the first with a Kennzahl: the global
// int "context.feldmitkz.nummer" is 1 and the field has a Kennzahl.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_hatKennzahl_istErstesFeld : public Basic_Bedingung {
public:
    Bedingung_hatKennzahl_istErstesFeld();
    ~Bedingung_hatKennzahl_istErstesFeld() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatKennzahl_istErstesFeld : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
