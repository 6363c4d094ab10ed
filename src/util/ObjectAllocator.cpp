#include "util/ObjectAllocator.h"

ObjectAllocator::ObjectAllocator() {}

ObjectAllocator::~ObjectAllocator() {}

BaseObject* ObjectAllocator::postAllocate(BaseObject* object) {
    return object;
}
