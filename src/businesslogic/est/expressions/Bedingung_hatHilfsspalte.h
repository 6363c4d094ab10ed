// Condition: the local variable "mehrfachangabe.hat.hilfsspalte" is exactly
// "ja" (set by the corporate-tax attendant).
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace est {
namespace expressions {

class Bedingung_hatHilfsspalte : public Basic_Bedingung {
public:
    Bedingung_hatHilfsspalte();
    ~Bedingung_hatHilfsspalte() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatHilfsspalte : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace est
} // namespace businesslogic
} // namespace print
} // namespace vemo
