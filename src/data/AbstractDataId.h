// Interface of every id of the data layer (item ids and set ids).
//
// Contract: ids are immutable after construction and held by
// BaseIntrusivePtr. toString() returns a text owned by the id.
#pragma once

#include "util/BaseObject.h"

#include <cstdint>
#include <string>

class AbstractDataId : public BaseObject {
public:
    ~AbstractDataId() override {}
    virtual bool isEqual(const AbstractDataId* other) const = 0;
    virtual uint32_t hashCode() const = 0;
    virtual const std::string& toString() const = 0;
};
