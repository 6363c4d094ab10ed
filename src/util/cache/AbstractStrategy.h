// Eviction strategy of a cache (header only).
//
// Contract: the cache tells its strategy of every key it stores (onInsert,
// only for keys it does not hold), drops (onRemove) and hits (onAccess); it
// asks validate before handing a hit out and collectVictims after each put.
// Each callback receives the cache's entries as first argument. A strategy
// never changes the cache itself; it only names keys.
#pragma once

#include <map>
#include <set>
#include <utility>

namespace vemo {
namespace print {
namespace util {
namespace cache {

template <class Key, class Value>
class AbstractStrategy {
public:
    typedef std::map<Key, Value> entries_t;
    // The key and the value just stored.
    typedef std::pair<Key, Value> entry_t;
    // A hit under test: valid is true on entry; the strategy may clear it.
    struct check_t {
        Key key;
        bool valid;
    };
    typedef std::set<Key> victims_t;

    virtual ~AbstractStrategy() {}

    virtual void onInsert(const entries_t& cache, const entry_t& entry) = 0;
    virtual void onRemove(const entries_t& cache, const Key& key) = 0;
    virtual void onAccess(const entries_t& cache, const Key& key) = 0;
    virtual void clear() = 0;
    virtual void validate(const entries_t& cache, check_t& check) = 0;
    virtual void collectVictims(const entries_t& cache, victims_t& victims) = 0;
};

} // namespace cache
} // namespace util
} // namespace print
} // namespace vemo
