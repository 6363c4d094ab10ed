// Condition: the field being printed has an Untersachbereich. A missing
// field or one that is no DataItemDataField logs an ERROR and is false.
#pragma once

#include "businesslogic/Basic_Bedingung.h"
#include "util/ObjectAllocator.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace est {
namespace expressions {

class Bedingung_hatUSB : public Basic_Bedingung {
public:
    Bedingung_hatUSB();
    ~Bedingung_hatUSB() override;

    bool evaluate(FormatState* state, std::map<std::string, std::string>* map) override;
};

class AllocatorBedingung_hatUSB : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace expressions
} // namespace est
} // namespace businesslogic
} // namespace print
} // namespace vemo
