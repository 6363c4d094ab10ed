// Condition: the field being printed has a Kennzahl and starts no new
// Sachbereich.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_hatKennzahl_keinSachbereichswechsel : public Basic_Bedingung {
public:
    Bedingung_hatKennzahl_keinSachbereichswechsel();
    ~Bedingung_hatKennzahl_keinSachbereichswechsel() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatKennzahl_keinSachbereichswechsel : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
