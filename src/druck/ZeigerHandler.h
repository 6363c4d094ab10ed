// Handle of a child in a print element list: shared ownership through a
// shared use count, or a mere reference without count.
//
// Contract: ZeigerHandler(p, true) owns p with a new count of 1 (should the
// count itself fail to allocate, p is deleted and bad_alloc passes on, so an
// owned hand-over never leaks); ZeigerHandler(p, false) only refers to p.
// Copies share the count; the last owning handle deletes the object (with
// delete[] for an array). A referencing handle never deletes. Not
// thread-safe: the counts are plain integers.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

template <class T>
class ZeigerHandler {
public:
    ZeigerHandler() : m_ptr(nullptr), m_array(false), m_count(nullptr) {}

    ZeigerHandler(T* ptr, bool owned, bool array = false) : m_ptr(ptr), m_array(array), m_count(nullptr) {
        if (owned && ptr != nullptr) {
            try {
                m_count = new int32_t(1);
            } catch (...) {
                deleteObject();
                throw;
            }
        }
    }

    ZeigerHandler(const ZeigerHandler& other) : m_ptr(other.m_ptr), m_array(other.m_array), m_count(other.m_count) {
        if (m_count != nullptr) {
            ++*m_count;
        }
    }

    ZeigerHandler(ZeigerHandler&& other) noexcept
        : m_ptr(other.m_ptr), m_array(other.m_array), m_count(other.m_count) {
        other.m_ptr = nullptr;
        other.m_count = nullptr;
    }

    ZeigerHandler& operator=(ZeigerHandler other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        std::swap(m_array, other.m_array);
        std::swap(m_count, other.m_count);
        return *this;
    }

    ~ZeigerHandler() {
        if (m_count != nullptr) {
            --*m_count;
        }
        release();
        if (m_count != nullptr && *m_count <= 0) {
            delete m_count;
        }
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    bool isNull() const { return m_ptr == nullptr; }
    bool isOwned() const { return m_count != nullptr; }
    // Number of owning handles (0 for a referencing handle).
    int32_t useCount() const { return m_count != nullptr ? *m_count : 0; }

private:
    void release() {
        if (m_ptr != nullptr && m_count != nullptr && *m_count <= 0) {
            deleteObject();
        }
    }
    void deleteObject() {
        if (m_array) {
            delete[] m_ptr;
        } else {
            delete m_ptr;
        }
        m_ptr = nullptr;
    }

    T* m_ptr;
    bool m_array;
    int32_t* m_count;
};
