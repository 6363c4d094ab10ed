// Intrusive smart pointer over BaseObject's reference count (header only).
//
// Contract:
// - Construction from a raw pointer and copying add one reference; the first
//   pointer that takes a count-0 object owns it.
// - Assignment adds the new reference first, then releases the old one, so
//   self-assignment never deletes.
// - Release decrements; at 0 the object is deleted through its virtual
//   destructor.
// - adopt(p): takes over a pointer that already carries one reference for
//   its new holder, without adding one (the counterpart of release()).
// - release(): lets go of the object without deleting it: the count goes
//   down by one (possibly to 0), the pointer becomes null and the raw pointer
//   is returned; the caller is responsible for the object from then on.
// Never hold an XMLConfigObject in it (those live in boost::shared_ptr).
#pragma once

#include "util/BaseObject.h"

template <class T>
class BaseIntrusivePtr {
public:
    typedef T element_type;

    BaseIntrusivePtr() : m_ptr(nullptr) {}
    BaseIntrusivePtr(T* ptr) : m_ptr(ptr) { addRef(m_ptr); }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) : m_ptr(other.m_ptr) { addRef(m_ptr); }
    template <class U>
    BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) : m_ptr(other.get()) { addRef(m_ptr); }
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }

    ~BaseIntrusivePtr() { releaseRef(m_ptr); }

    BaseIntrusivePtr& operator=(const BaseIntrusivePtr& other) { return assign(other.m_ptr); }
    template <class U>
    BaseIntrusivePtr& operator=(const BaseIntrusivePtr<U>& other) { return assign(other.get()); }
    BaseIntrusivePtr& operator=(T* ptr) { return assign(ptr); }
    BaseIntrusivePtr& operator=(BaseIntrusivePtr&& other) noexcept {
        if (this != &other) {
            T* old = m_ptr;
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
            releaseRef(old);
        }
        return *this;
    }

    // Takes over ptr, which already carries the reference of its new holder:
    // the count is not incremented. The previous object is released.
    void adopt(T* ptr) {
        T* old = m_ptr;
        m_ptr = ptr;
        releaseRef(old);
    }

    // Gives up this pointer's reference without deleting the object and
    // returns it (null when empty). The pointer is empty afterwards.
    T* release() {
        T* ptr = m_ptr;
        m_ptr = nullptr;
        if (ptr != nullptr) {
            static_cast<BaseObject*>(ptr)->decrementReferenceCount();
        }
        return ptr;
    }

    // Releases the held object (if any); the pointer becomes empty.
    void reset() { assign(nullptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    bool isNull() const { return m_ptr == nullptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    static void addRef(T* ptr) {
        if (ptr != nullptr) {
            static_cast<BaseObject*>(ptr)->incrementReferenceCount();
        }
    }
    static void releaseRef(T* ptr) {
        if (ptr != nullptr && static_cast<BaseObject*>(ptr)->decrementReferenceCount() == 0) {
            delete static_cast<BaseObject*>(ptr);
        }
    }
    BaseIntrusivePtr& assign(T* ptr) {
        addRef(ptr);
        T* old = m_ptr;
        m_ptr = ptr;
        releaseRef(old);
        return *this;
    }

    T* m_ptr;
};

template <class T, class U>
inline bool operator==(const BaseIntrusivePtr<T>& a, const BaseIntrusivePtr<U>& b) { return a.get() == b.get(); }
template <class T, class U>
inline bool operator!=(const BaseIntrusivePtr<T>& a, const BaseIntrusivePtr<U>& b) { return a.get() != b.get(); }
template <class T, class U>
inline bool operator<(const BaseIntrusivePtr<T>& a, const BaseIntrusivePtr<U>& b) { return a.get() < b.get(); }
