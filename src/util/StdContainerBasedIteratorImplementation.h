// Iterator over its own copy of a standard container, from the beginning.
//
// Contract: hasNext() tells whether elements are left; getNext() returns a
// copy of the next one and advances; at the end it returns T().
#pragma once

#include "util/BasicIterator.h"

template <class T, class Container>
class VEMOPRINT_API StdContainerBasedIteratorImplementation : public BasicIterator<T> {
public:
    explicit StdContainerBasedIteratorImplementation(const Container& container)
        : m_container(container), m_position(m_container.begin()) {}
    ~StdContainerBasedIteratorImplementation() override {}
    StdContainerBasedIteratorImplementation(const StdContainerBasedIteratorImplementation&) = delete;
    StdContainerBasedIteratorImplementation& operator=(const StdContainerBasedIteratorImplementation&) = delete;

    bool hasNext() override { return m_position != m_container.end(); }
    T getNext() override {
        if (m_position == m_container.end()) {
            return T();
        }
        T value = *m_position;
        ++m_position;
        return value;
    }

private:
    Container m_container;
    typename Container::const_iterator m_position;
};
