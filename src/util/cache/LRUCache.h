// Cache that drops the least recently used entry once it is full (header only).
//
// Contract: constructed with its capacity (0 throws PrintException
// "size must be > 0"); after every put it holds at most capacity entries, and
// the key just stored is never dropped. See AbstractCache for put and get.
#pragma once

#include "util/cache/AbstractCache.h"
#include "util/cache/LRUStrategy.h"

#include <cstdint>

namespace vemo {
namespace print {
namespace util {
namespace cache {

template <class Key, class Value>
class LRUCache : public AbstractCache<Key, Value, LRUStrategy<Key, Value> > {
public:
    explicit LRUCache(uint32_t capacity)
        : AbstractCache<Key, Value, LRUStrategy<Key, Value> >(LRUStrategy<Key, Value>(capacity)) {}
    ~LRUCache() override {}
};

} // namespace cache
} // namespace util
} // namespace print
} // namespace vemo
