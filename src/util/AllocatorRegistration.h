// Registers a new allocator of class A under name; the factory owns it from
// then on. The allocator is freed if the registration throws.
#pragma once

#include "util/ObjectFactory.h"

#include <memory>

template <class A>
void registerNewAllocator(ObjectFactory* factory, const char* name) {
    std::unique_ptr<ObjectAllocator> allocator(new A());
    factory->registerAllocator(name, allocator.get());
    allocator.release();
}
