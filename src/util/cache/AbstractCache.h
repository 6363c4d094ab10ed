// Key/value cache with an exchangeable eviction strategy (header only).
//
// Contract: put stores (replacing an older value, which is released) and
// then evicts what the strategy names; get answers a hit with a copy of the
// stored value (a shared reference for pointer values) and counts it as a use.
// The cache owns its values and releases them when it is destroyed. The
// strategy is copied in and always knows exactly the stored keys.
#pragma once

#include <map>
#include <set>
#include <utility>

namespace vemo {
namespace print {
namespace util {
namespace cache {

template <class Key, class Value, class Strategy>
class AbstractCache {
public:
    explicit AbstractCache(const Strategy& strategy) : m_strategy(strategy) {}
    virtual ~AbstractCache() {}

    void put(const Key& key, const Value& value) {
        typename entries_t::iterator it = m_entries.find(key);
        if (it != m_entries.end()) {
            m_strategy.onRemove(m_entries, key);
            m_entries.erase(it);
        }
        m_strategy.onInsert(m_entries, typename Strategy::entry_t(key, value));
        try {
            m_entries.insert(typename entries_t::value_type(key, value));
        } catch (...) {
            m_strategy.onRemove(m_entries, key);
            throw;
        }
        evict();
    }

    bool get(const Key& key, Value& out) {
        typename entries_t::iterator it = m_entries.find(key);
        if (it == m_entries.end()) {
            return false;
        }
        m_strategy.onAccess(m_entries, key);
        typename Strategy::check_t check = {key, true};
        m_strategy.validate(m_entries, check);
        if (!check.valid) {
            m_strategy.onRemove(m_entries, key);
            m_entries.erase(it);
            return false;
        }
        out = it->second;
        return true;
    }

    // Observers that do not count as a use.
    size_t size() const { return m_entries.size(); }
    bool contains(const Key& key) const { return m_entries.find(key) != m_entries.end(); }

protected:
    typedef std::map<Key, Value> entries_t;

    void evict() {
        typename Strategy::victims_t victims;
        m_strategy.collectVictims(m_entries, victims);
        for (typename Strategy::victims_t::const_iterator v = victims.begin(); v != victims.end(); ++v) {
            typename entries_t::iterator it = m_entries.find(*v);
            if (it != m_entries.end()) {
                m_strategy.onRemove(m_entries, *v);
                m_entries.erase(it);
            }
        }
    }

    Strategy m_strategy;
    entries_t m_entries;
};

} // namespace cache
} // namespace util
} // namespace print
} // namespace vemo
