// Condition: the case was sent with authentication: the global variables
// hold a transmission date (any value) and the signed flag "ja".
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

class Bedingung_mitSendAuthVersendet : public Basic_Bedingung {
public:
    Bedingung_mitSendAuthVersendet();
    ~Bedingung_mitSendAuthVersendet() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_mitSendAuthVersendet : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
