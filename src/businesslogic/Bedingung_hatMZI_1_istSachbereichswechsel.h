// Condition: the field being printed has the MZI 1 and starts a new
// Sachbereich.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_hatMZI_1_istSachbereichswechsel : public Basic_Bedingung {
public:
    Bedingung_hatMZI_1_istSachbereichswechsel();
    ~Bedingung_hatMZI_1_istSachbereichswechsel() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatMZI_1_istSachbereichswechsel : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
