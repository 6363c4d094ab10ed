// Creates instances of one class for the ObjectFactory.
//
// Contract: allocate() returns a new instance with count 0 (the caller owns
// it; hold it in a BaseIntrusivePtr before any type test). postAllocate() is
// called with every non-null instance and returns it. One subclass per
// creatable class, named "Allocator" + class name, overriding allocate().
#pragma once

#include "util/BaseObject.h"
#include "util/Export.h"

class VEMOPRINT_API ObjectAllocator {
public:
    ObjectAllocator();
    virtual ~ObjectAllocator();
    virtual BaseObject* allocate() = 0;
    virtual BaseObject* postAllocate(BaseObject* object);

private:
    ObjectAllocator(const ObjectAllocator&) = delete;
    ObjectAllocator& operator=(const ObjectAllocator&) = delete;
};
