// Least-recently-used eviction (header only).
//
// Contract: constructed with a capacity of at least 1 (0 throws
// PrintException "size must be > 0"). Keeps the known keys in recency order,
// most recently stored or hit first; once more keys are known than the
// capacity allows, collectVictims names the surplus from the least recently
// used end. Copying gives an independent strategy with the same order.
#pragma once

#include "util/PrintException.h"
#include "util/cache/AbstractStrategy.h"

#include <cstdint>
#include <list>
#include <map>

namespace vemo {
namespace print {
namespace util {
namespace cache {

template <class Key, class Value>
class LRUStrategy : public AbstractStrategy<Key, Value> {
public:
    typedef AbstractStrategy<Key, Value> base_t;
    typedef typename base_t::entries_t entries_t;
    typedef typename base_t::entry_t entry_t;
    typedef typename base_t::check_t check_t;
    typedef typename base_t::victims_t victims_t;

    explicit LRUStrategy(uint32_t capacity) : m_capacity(capacity) {
        if (capacity == 0) {
            throw PrintException("size must be > 0", __FILE__, __LINE__);
        }
    }
    // The positions point into the own list, so a copy rebuilds them.
    LRUStrategy(const LRUStrategy& other) : base_t(other), m_capacity(other.m_capacity), m_recency(other.m_recency) {
        rebuildPositions();
    }
    LRUStrategy& operator=(const LRUStrategy& other) {
        if (this != &other) {
            m_capacity = other.m_capacity;
            m_recency = other.m_recency;
            rebuildPositions();
        }
        return *this;
    }
    ~LRUStrategy() override {}

    void onInsert(const entries_t&, const entry_t& entry) override {
        m_recency.push_front(entry.first);
        m_positions[entry.first] = m_recency.begin();
    }

    void onRemove(const entries_t&, const Key& key) override {
        typename positions_t::iterator it = m_positions.find(key);
        if (it == m_positions.end()) {
            return;
        }
        m_recency.erase(it->second);
        m_positions.erase(it);
    }

    void onAccess(const entries_t&, const Key& key) override {
        typename positions_t::iterator it = m_positions.find(key);
        if (it == m_positions.end() || it->second == m_recency.begin()) {
            return;
        }
        m_recency.splice(m_recency.begin(), m_recency, it->second);
    }

    void clear() override {
        m_recency.clear();
        m_positions.clear();
    }

    void validate(const entries_t&, check_t& check) override {
        if (m_positions.find(check.key) == m_positions.end()) {
            check.valid = false;
        }
    }

    void collectVictims(const entries_t&, victims_t& victims) override {
        size_t count = m_positions.size();
        if (count < m_capacity) {
            return;
        }
        size_t surplus = count - m_capacity;
        typename recency_t::reverse_iterator it = m_recency.rbegin();
        for (; surplus > 0 && it != m_recency.rend(); --surplus, ++it) {
            victims.insert(*it);
        }
    }

    uint32_t getCapacity() const { return m_capacity; }

private:
    typedef std::list<Key> recency_t;
    typedef std::map<Key, typename recency_t::iterator> positions_t;

    void rebuildPositions() {
        m_positions.clear();
        for (typename recency_t::iterator it = m_recency.begin(); it != m_recency.end(); ++it) {
            m_positions[*it] = it;
        }
    }

    uint32_t m_capacity;
    recency_t m_recency;
    positions_t m_positions;
};

} // namespace cache
} // namespace util
} // namespace print
} // namespace vemo
