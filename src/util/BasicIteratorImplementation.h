// Iterator that delegates to its owner: hasNext() is
// owner->hasNextInIteration(state, this), getNext() is
// owner->getNextOfIteration(state, this), which also advances the state.
//
// Contract: when the owner is held by BaseIntrusivePtr (count > 0) at
// creation, the iterator holds one more reference for its lifetime, so the
// owner outlives it. An owner with count 0 (on the stack, a member, or not yet
// taken) is not counted: it must outlive the iterator. The owner must not be
// changed while the iterator is used.
#pragma once

#include "util/BasicIterator.h"
#include "util/BaseIntrusivePtr.h"

template <class T, class State, class Owner>
class VEMOPRINT_API BasicIteratorImplementation : public BasicIterator<T> {
public:
    BasicIteratorImplementation(const State& state, Owner* owner)
        : m_state(state), m_owner(owner), m_counted(owner != nullptr && owner->getReferenceCount() > 0) {
        if (m_counted) {
            owner->incrementReferenceCount();
        }
    }
    ~BasicIteratorImplementation() override {
        if (m_counted && m_owner->decrementReferenceCount() == 0) {
            delete static_cast<BaseObject*>(m_owner);
        }
    }
    BasicIteratorImplementation(const BasicIteratorImplementation&) = delete;
    BasicIteratorImplementation& operator=(const BasicIteratorImplementation&) = delete;

    bool hasNext() override { return m_owner->hasNextInIteration(m_state, this); }
    T getNext() override { return m_owner->getNextOfIteration(m_state, this); }

private:
    State m_state;
    Owner* m_owner;
    bool m_counted;
};
