// Condition: the field being printed has a Kennzahl and starts a new
// Sachbereich.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_hatKennzahl_istSachbereichswechsel : public Basic_Bedingung {
public:
    Bedingung_hatKennzahl_istSachbereichswechsel();
    ~Bedingung_hatKennzahl_istSachbereichswechsel() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatKennzahl_istSachbereichswechsel : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
